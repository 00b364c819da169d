// How the level editor looks: the level's fields above the map, the templates below it, and the selected station's
// number and price in a card over the map's lower edge.

#include "devtools/levels/editing.h"
#include "devtools/levels/map_editor_state.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/layout_groups.h"
#include "engine/widgets/scroll_view.h"
#include "ui/widgets/theme.h"

namespace corvanta {
namespace {

constexpr float ROW = Theme::TOUCH;
constexpr float ROW_INSET = (Editing::BAR_HEIGHT - ROW) / 2;
constexpr float GAP = 16;
constexpr float NAME_WIDTH = 360;
constexpr float NUMBER_WIDTH = 170;
constexpr float PRICE_WIDTH = 220;
constexpr Vec2 STATION_CARD{716, 176};

/// Places controls from the left of a bar, one after another.
struct Cursor {
    float x = Theme::MARGIN;

    Placement Next(float width, float inset = ROW_INSET) {
        const Placement placement = Place::TopLeft({x, inset}, {width, ROW});
        x += width + GAP;
        return placement;
    }
};

} // namespace

MapEditorWindow::MapEditorWindow() : world_(EditorWorld::Create("LevelEditor")) {
    AddTopBar();
    AddTemplateBar();
    AddStationPanel();
}

void MapEditorWindow::AddTopBar() {
    Widget& bar = Editing::AddBar(*this, true);
    Cursor at;
    Editing::AddIconButton(bar, "back", at.Next(ROW), "ui/icons/back").OnClick(MapEditorState::OnBackClick);
    nameText_ = &Editing::AddField(bar, "name", at.Next(NAME_WIDTH), "Level name");
    nameText_->editEnded.Subscribe(*this, [this](const std::string& text) { OnNameChanged(text); });
    widthInput_ = &Editing::AddField(bar, "width", at.Next(NUMBER_WIDTH), "Width", FieldContent::Integer);
    heightInput_ = &Editing::AddField(bar, "height", at.Next(NUMBER_WIDTH), "Height", FieldContent::Integer);
    for (InputField* field : {widthInput_, heightInput_})
        field->editEnded.Subscribe(*this, [this](const std::string&) { OnSizeChanged(); });
    Editing::AddIconButton(bar, "save", Place::TopRight({Theme::MARGIN, ROW_INSET}, Vec2(ROW)), "ui/icons/save", "blue")
        .OnClick(Editing::SaveDesign);
}

void MapEditorWindow::AddTemplateBar() {
    Widget& bar = Editing::AddBar(*this, false);
    const auto button = [&bar](std::string name, float fromRight, std::string_view icon, std::string_view color) {
        const Placement placement = Place::BottomRight({Theme::MARGIN + fromRight * (ROW + GAP), ROW_INSET}, Vec2(ROW));
        return &Editing::AddIconButton(bar, std::move(name), placement, icon, color);
    };
    removeButton_ = button("deleteTemplate", 0, "ui/icons/trash", "red");
    removeButton_->OnClick([this] { OnDeleteTemplateClick(); });
    editButton_ = button("editTemplate", 1, "ui/icons/edit", "blue");
    editButton_->OnClick([this] { OnEditTemplateClick(); });
    button("addTemplate", 2, "ui/icons/plus", "green")->OnClick([this] { OnAddTemplateClick(); });

    const float listRight = Theme::MARGIN + 3 * (ROW + GAP);
    auto& well = bar.Add<Image>("templatesWell", Place::Fill(Theme::MARGIN, 14, listRight, 14), "ui/frames/well");
    scrollRect_ = &well.Add<ScrollView>("templates", Place::Fill(10, 4, 10, 4), Axis::Horizontal);
    scrollRect_->clipsChildren = true;
    templatesContent_ = &scrollRect_->SetContent<Row>(12.f);
    templatesContent_->hugsContent = true;
    templatesContent_->alignment = 0;
}

void MapEditorWindow::AddStationPanel() {
    auto& card = Add<Image>("station", Place::BottomRight({Theme::MARGIN, Editing::BAR_HEIGHT + GAP}, STATION_CARD),
                            "ui/frames/panel");
    card.blocksPointer = true;
    stationCostContent_ = &card;
    Cursor at{.x = 36};
    const float inset = (STATION_CARD.y - ROW) / 2;
    idInput_ = &Editing::AddField(card, "number", at.Next(NUMBER_WIDTH - 30, inset), "Station", FieldContent::Integer);
    idInput_->editEnded.Subscribe(*this, [this](const std::string& text) { OnStationNumberChanged(text); });
    stationCostM_ = &Editing::AddField(card, "price", at.Next(PRICE_WIDTH, inset), "Price", FieldContent::Decimal);
    stationCostM_->editEnded.Subscribe(*this, [this](const std::string& text) { OnStationCostMChanged(text); });
    stationCostO_ =
        &Editing::AddField(card, "exponent", at.Next(NUMBER_WIDTH - 30, inset), "Exponent", FieldContent::Integer);
    stationCostO_->editEnded.Subscribe(*this, [this](const std::string& text) { OnStationCostOChanged(text); });
    noPrice_ = &card.Add<Label>("noPrice", Place::Fill(36 + NUMBER_WIDTH - 30 + GAP, 24, 36 + ROW + GAP, 24),
                                Theme::DESCRIPTION.Literal(), "No price in the list for this slot");
    Editing::AddIconButton(card, "removeStation", at.Next(ROW, inset), "ui/icons/trash", "red").OnClick([this] {
        OnRemoveStationClick();
    });
}

} // namespace corvanta
