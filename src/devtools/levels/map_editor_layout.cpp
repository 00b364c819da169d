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

using Editing::Cursor;
using Editing::GAP;
using Editing::NUMBER_WIDTH;
using Editing::ROW;
using Editing::ROW_INSET;

constexpr float PRICE_WIDTH = 220;
// Across: 36 + 140 + 16 for the number, 220 + 16 for the price and 140 + 16 for the exponent put
// the remove button at 584, which leaves 132 for it and the right margin.
constexpr Vec2 STATION_CARD{716, 176};

} // namespace

// The window only refers to the world, which lives in the scene and stays hidden until Show.
MapEditorWindow::MapEditorWindow() : world_(EditorWorld::Create("LevelEditor")) {
    AddTopBar();
    AddTemplateBar();
    AddStationPanel();
}

void MapEditorWindow::AddTopBar() {
    // Back and save need nothing from this window, so plain functions are passed; the fields
    // report to it.
    const Editing::TopBar bar =
        Editing::AddTopBar(*this, "Level name", MapEditorState::OnBackClick, Editing::SaveDesign);
    nameText_ = &bar.name;
    nameText_->editEnded.Subscribe(*this, [this](const std::string& text) { OnNameChanged(text); });
    widthInput_ = &bar.width;
    heightInput_ = &bar.height;
    // One handler serves both, as it reads both texts itself whichever was edited.
    for (InputField* field : {widthInput_, heightInput_})
        field->editEnded.Subscribe(*this, [this](const std::string&) { OnSizeChanged(); });
}

void MapEditorWindow::AddTemplateBar() {
    Widget& bar = Editing::AddBar(*this, false);
    // fromRight counts whole button slots from the right edge: 0 stands at MARGIN, 2 at MARGIN + 2
    // * (ROW + 16).
    const auto button = [&bar](std::string name, float fromRight, std::string_view icon, std::string_view color) {
        const Placement placement = Place::BottomRight({Theme::MARGIN + fromRight * (ROW + GAP), ROW_INSET}, Vec2(ROW));
        return &Editing::AddIconButton(bar, std::move(name), placement, icon, color);
    };
    removeButton_ = button("deleteTemplate", 0, "ui/icons/trash", "red");
    removeButton_->OnClick([this] { OnDeleteTemplateClick(); });
    editButton_ = button("editTemplate", 1, "ui/icons/edit", "blue");
    editButton_->OnClick([this] { OnEditTemplateClick(); });
    button("addTemplate", 2, "ui/icons/plus", "green")->OnClick([this] { OnAddTemplateClick(); });

    // Leaves room for the three button slots, so the list ends a GAP short of the leftmost button.
    const float listRight = Theme::MARGIN + 3 * (ROW + GAP);
    auto& well = bar.Add<Image>("templatesWell", Place::Fill(Theme::MARGIN, 14, listRight, 14), "ui/frames/well");
    scrollRect_ = &well.Add<ScrollView>("templates", Place::Fill(10, 4, 10, 4), Axis::Horizontal);
    scrollRect_->clipsChildren = true;
    templatesContent_ = &scrollRect_->SetContent<Row>(12.f);
    templatesContent_->hugsContent = true;
    templatesContent_->alignment = 0;
}

void MapEditorWindow::AddStationPanel() {
    // Stands 192 + 16 = 208 above the bottom edge, clear of the template bar.
    auto& card = Add<Image>("station", Place::BottomRight({Theme::MARGIN, Editing::BAR_HEIGHT + GAP}, STATION_CARD),
                            "ui/frames/panel");
    card.blocksPointer = true;
    // ShowStation switches the whole card through this pointer, not only the price.
    stationCostContent_ = &card;
    Cursor at{.x = 36};
    // Centres the row in the card, in place of the bar's ROW_INSET.
    const float inset = (STATION_CARD.y - ROW) / 2;
    idInput_ = &Editing::AddField(card, "number", at.Next(NUMBER_WIDTH - 30, inset), "Station", FieldContent::Integer);
    idInput_->editEnded.Subscribe(*this, [this](const std::string& text) { OnStationNumberChanged(text); });
    // Mantissa and exponent have a field each, and the handler of one keeps the stored value of
    // the other.
    stationCostM_ = &Editing::AddField(card, "price", at.Next(PRICE_WIDTH, inset), "Price", FieldContent::Decimal);
    stationCostM_->editEnded.Subscribe(*this, [this](const std::string& text) { OnStationCostMChanged(text); });
    stationCostO_ =
        &Editing::AddField(card, "exponent", at.Next(NUMBER_WIDTH - 30, inset), "Exponent", FieldContent::Integer);
    stationCostO_->editEnded.Subscribe(*this, [this](const std::string& text) { OnStationCostOChanged(text); });
    // Its left edge, 36 + 140 + 16 = 192, is where the price field starts, so it takes the place
    // of the price and exponent; ShowStation shows one or the other.
    noPrice_ = &card.Add<Label>("noPrice", Place::Fill(36 + NUMBER_WIDTH - 30 + GAP, 24, 36 + ROW + GAP, 24),
                                Theme::DESCRIPTION.Literal(), "No price in the list for this slot");
    Editing::AddIconButton(card, "removeStation", at.Next(ROW, inset), "ui/icons/trash", "red").OnClick([this] {
        OnRemoveStationClick();
    });
}

} // namespace corvanta
