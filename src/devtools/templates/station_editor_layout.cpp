// How the station template editor looks: the template's name and size above the map, the tools below it.

#include "devtools/levels/editing.h"
#include "devtools/templates/station_editor_state.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/layout_groups.h"
#include "ui/widgets/theme.h"

namespace corvanta {
namespace {

constexpr float ROW = Theme::TOUCH;
constexpr float ROW_INSET = (Editing::BAR_HEIGHT - ROW) / 2;
constexpr float GAP = 16;
constexpr float NAME_WIDTH = 360;
constexpr float NUMBER_WIDTH = 170;

} // namespace

StationEditorWindow::StationEditorWindow() : world_(EditorWorld::Create("TemplateEditor")) {
    AddTopBar();
    Widget& tools = Editing::AddBar(*this, false);
    itemsUIContent_ = &tools.Add<Row>("tools", Place::Fill(Theme::MARGIN, 0, Theme::MARGIN, 0), GAP);
}

void StationEditorWindow::AddTopBar() {
    Widget& bar = Editing::AddBar(*this, true);
    float x = Theme::MARGIN;
    const auto next = [&x](float width) {
        const Placement placement = Place::TopLeft({x, ROW_INSET}, {width, ROW});
        x += width + GAP;
        return placement;
    };
    Editing::AddIconButton(bar, "back", next(ROW), "ui/icons/back").OnClick(StationEditorState::OnBackClick);
    nameText_ = &Editing::AddField(bar, "name", next(NAME_WIDTH), "Template name");
    nameText_->editEnded.Subscribe(*this, [this](const std::string& text) {
        if (state_)
            state_->ChangeName(text);
    });
    widthInput_ = &Editing::AddField(bar, "width", next(NUMBER_WIDTH), "Width", FieldContent::Integer);
    widthInput_->editEnded.Subscribe(*this, [this](const std::string& text) { OnWidthChanged(text); });
    heightInput_ = &Editing::AddField(bar, "height", next(NUMBER_WIDTH), "Height", FieldContent::Integer);
    heightInput_->editEnded.Subscribe(*this, [this](const std::string& text) { OnHeightChanged(text); });
    Editing::AddIconButton(bar, "save", Place::TopRight({Theme::MARGIN, ROW_INSET}, Vec2(ROW)), "ui/icons/save", "blue")
        .OnClick(StationEditorState::Save);
}

} // namespace corvanta
