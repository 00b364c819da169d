// How the level list looks: the levels as cards, three to a row, and the buttons that act on the selected one.

#include "devtools/levels/editing.h"
#include "devtools/levels/level_list_state.h"
#include "engine/widgets/layout_groups.h"
#include "engine/widgets/scroll_view.h"

namespace corvanta {
namespace {

constexpr int COLUMNS = 3;
constexpr float BUTTONS_HEIGHT = Theme::TOUCH;

} // namespace

LevelUIControl::LevelUIControl()
    : image_(Add<Image>("image", {}, "ui/frames/card")),
      name_(Add<Label>("name", Place::Top(26, 52, 20), Theme::NAME.Sized(38).Literal())),
      size_(Add<Label>("size", Place::Center({260, 40}, {0, -8}), Theme::DESCRIPTION.Literal())),
      stations_(Add<Label>("stations", Place::Bottom(26, 40, 20), Theme::DESCRIPTION.Literal())),
      selection_(Add("selection", {})) {
    SetSize(SIZE);
    selection_.Add<Image>("outline", "ui/frames/outline", Theme::ENERGY);
    // Passes a press on as the card's own event with the card as argument, so that one handler in
    // the window can tell which was chosen.
    pointer().clicked.Subscribe(*this, [this](const PointerEvent&) { OnClick(*this); });
}

DroneEditorSelectLevelWindow::DroneEditorSelectLevelWindow()
    : PopupWindow({.placement = Place::Fill(16, 120, 16, 40)}) {
    backdrop().color = Theme::SPACE;
    title().SetText("Levels");
    closeButton().Icon("ui/icons/back").setColor("steel");

    // The list ends a gap above the row of buttons: its bottom inset is their height plus GAP.
    ScrollView& list = AddScrollView(body(), "levels", Place::Fill(0, 0, 0, BUTTONS_HEIGHT + Theme::GAP));
    levelsUIContent_ = &list.SetContent<GridLayout>(COLUMNS, LevelUIControl::SIZE, Vec2(14, 16));

    auto& buttons = body().Add<Row>("buttons", Place::Bottom(0, BUTTONS_HEIGHT), Theme::GAP);
    // Returns a pointer so that the buttons which act on a selected level can be kept; SelectLevel
    // enables and disables them.
    const auto add = [&buttons](std::string name, std::string_view icon, std::string_view color) {
        return &Editing::AddIconButton(buttons, std::move(name), Place::Center(Vec2(Theme::TOUCH)), icon, color);
    };
    // Adding needs no selection, so this button is not kept and SelectLevel leaves it alone.
    add("add", "ui/icons/plus", "green")->OnClick([this] { OnAddClick(); });
    deleteButton_ = add("delete", "ui/icons/trash", "red");
    deleteButton_->OnClick([this] { OnRemoveClick(); });
    moveLeftButton_ = add("moveLeft", "ui/icons/arrow_left", "steel");
    // -1 and 1 go unchanged to LevelsDB::MoveLevel as the direction.
    moveLeftButton_->OnClick([this] { OnMoveClick(-1); });
    moveRightButton_ = add("moveRight", "ui/icons/arrow_right", "steel");
    moveRightButton_->OnClick([this] { OnMoveClick(1); });
    editButton_ = add("edit", "ui/icons/edit", "blue");
    editButton_->OnClick([this] { OnEditClick(); });
    add("save", "ui/icons/save", "blue")->OnClick(Editing::SaveDesign);
}

// The close button carries a back arrow, and closing leaves the whole state for the start screen
// rather than only hiding this window.
void DroneEditorSelectLevelWindow::OnCloseClick() { DroneEditorSelectLevelState::OnBackClick(); }

} // namespace corvanta
