/*
 * Fills the list with one card for each level of a LevelsDB and keeps at most one card selected.
 * Entering the state calls Init, which rebuilds the cards and starts a routine that selects the
 * first on the next frame; leaving it calls Clear. The edit, remove and move handlers act on the
 * selected card, and a new level is selected and opened at once.
 */
#include "devtools/levels/level_list_state.h"

#include "devtools/levels/map_editor_state.h"
#include "devtools/start/startup_state.h"
#include "engine/widgets/layout_groups.h"

#include <fmt/format.h>

namespace corvanta {
namespace {

/// What a new level measures, before the designer sizes it.
constexpr Point NEW_LEVEL{8, 1};

} // namespace

void LevelUIControl::Init(std::shared_ptr<LevelData> level) {
    levelData_ = std::move(level);
    name_.SetText(levelData_->name);
    const std::size_t stations = levelData_->stations.size();
    size_.SetText(fmt::format("{} x {} cells", levelData_->width, levelData_->height));
    stations_.SetText(fmt::format("{} station{}", stations, stations == 1 ? "" : "s"));
    selection_.SetActive(false);
}

void LevelUIControl::Select(bool select) {
    // Touches the outline only when the state really changes, so selecting a selected card again
    // does nothing.
    if (std::exchange(selected_, select) != select)
        selection_.SetActive(select);
}

void DroneEditorSelectLevelWindow::Show() {}

void DroneEditorSelectLevelWindow::Hide() { selecting_.Stop(); }

void DroneEditorSelectLevelWindow::Init(LevelsDB& db) {
    Clear();
    db_ = &db;
    for (const auto& level : db.Maps())
        AddItem(level);
    // Until the routine runs, nothing is selected and the buttons that need a level stay disabled.
    selecting_ = StartRoutine(SelectFirst());
}

void DroneEditorSelectLevelWindow::Clear() {
    // Stopped first, so that the routine cannot select from a list being emptied. The selection is
    // then dropped while its card still exists.
    selecting_.Stop();
    SelectLevel(nullptr);
    for (const Handle<LevelUIControl>& control : std::exchange(controls_, {}))
        if (control)
            control->Destroy();
}

Routine DroneEditorSelectLevelWindow::SelectFirst() {
    co_await NextFrame();
    if (!controls_.empty())
        SelectLevel(controls_.front().get());
}

LevelUIControl& DroneEditorSelectLevelWindow::AddItem(std::shared_ptr<LevelData> level) {
    auto& item = levelsUIContent_->Add<LevelUIControl>(fmt::format("level{}", level->id), {});
    item.Init(std::move(level));
    item.OnClick.Subscribe(item, [this](LevelUIControl& clicked) { SelectLevel(&clicked); });
    controls_.emplace_back(item);
    return item;
}

void DroneEditorSelectLevelWindow::SelectLevel(LevelUIControl* item) {
    if (currentLevel_ && currentLevel_.get() != item)
        currentLevel_->Select(false);
    currentLevel_ = item;
    if (item)
        item->Select(true);
    for (SimpleButton* button : {deleteButton_, moveLeftButton_, moveRightButton_, editButton_})
        button->SetEnabled1(item != nullptr);
}

void DroneEditorSelectLevelWindow::OnAddClick() {
    if (!db_)
        return;
    LevelUIControl& item = AddItem(db_->AddLevel(NEW_LEVEL.x, NEW_LEVEL.y));
    SelectLevel(&item);
    OnEditClick();
}

void DroneEditorSelectLevelWindow::OnEditClick() {
    if (!currentLevel_)
        return;
    // MapEditorState::OnEntered reads this level, so it is set before the change.
    States::State<MapEditorState>()->level = currentLevel_->levelData();
    States::Change<MapEditorState>();
}

void DroneEditorSelectLevelWindow::OnRemoveClick() {
    if (!currentLevel_ || !db_)
        return;
    // Held by reference, since SelectLevel(nullptr) clears currentLevel_ before the card is
    // destroyed.
    LevelUIControl& removed = *currentLevel_;
    db_->RemoveLevel(*removed.levelData());
    std::erase(controls_, Handle<LevelUIControl>(removed));
    SelectLevel(nullptr);
    removed.Destroy();
}

void DroneEditorSelectLevelWindow::OnMoveClick(int dir) {
    if (!currentLevel_ || !db_)
        return;
    // The rebuild destroys the cards, so the level itself is remembered and its new card found by
    // comparing pointers.
    const std::shared_ptr<LevelData> moved = currentLevel_->levelData();
    db_->MoveLevel(*moved, dir);
    LevelsDB& db = *db_;
    Init(db);
    // Without this, the routine that Init started would move the selection to the first level on
    // the next frame.
    selecting_.Stop();
    for (const Handle<LevelUIControl>& control : controls_)
        if (control->levelData() == moved)
            SelectLevel(control.get());
}

void DroneEditorSelectLevelState::OnEntered() {
    GameState::OnEntered();
    window().Init(States::Instance().db()->maps);
}

void DroneEditorSelectLevelState::Exit() {
    window().Clear();
    GameState::Exit();
}

void DroneEditorSelectLevelState::OnBackClick() { States::Change<StartupState>(); }

} // namespace corvanta
