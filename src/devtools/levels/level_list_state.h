// The list of the current profile's levels, in the order they are played. It adds, removes and reorders them, and
// opens one in the level editor. Also the two screens that are registered but never opened.
#pragma once

#include "data/design/levels.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "ui/states/game_state.h"
#include "ui/widgets/popup_window.h"

namespace corvanta {

class GridLayout;

class LevelUIControl final : public Widget {
public:
    // Shared with the grid, which takes it as the size of its cells.
    static constexpr Vec2 SIZE{296, 200};

    Event<LevelUIControl&> OnClick;

    LevelUIControl();

    // Reads the level's name, size and station count once; a later change to the level is not
    // shown until Init runs again.
    void Init(std::shared_ptr<LevelData> level);
    void Select(bool select);
    const std::shared_ptr<LevelData>& levelData() const { return levelData_; }

private:
    Image& image_;
    Label& name_;
    Label& size_;
    Label& stations_;
    // Holds the outline, and is switched on and off as a whole.
    Widget& selection_;
    // The same object that the database lists, not a copy, so an edit made through it reaches the
    // design.
    std::shared_ptr<LevelData> levelData_;
    bool selected_ = false;
};

// The UI and the state name each other as template arguments, so the state has to be declared
// first.
class DroneEditorSelectLevelState;

class DroneEditorSelectLevelWindow final : public PopupWindow {
public:
    DroneEditorSelectLevelWindow();

    void Show() override;
    void Hide() override;

    // Keeps a pointer to the database, which has to outlive the window's use of it.
    void Init(LevelsDB& db);
    void Clear();

    /// Null when nothing is selected.
    LevelUIControl* currentLevel() const { return currentLevel_.get(); }

    void OnAddClick();
    void OnEditClick();
    void OnRemoveClick();
    void OnMoveClick(int dir);

private:
    void OnCloseClick() override;
    LevelUIControl& AddItem(std::shared_ptr<LevelData> level);
    // Null deselects, and disables the buttons that need a level.
    void SelectLevel(LevelUIControl* item);
    Routine SelectFirst();

    GridLayout* levelsUIContent_ = nullptr;
    SimpleButton* deleteButton_ = nullptr;
    SimpleButton* moveLeftButton_ = nullptr;
    SimpleButton* moveRightButton_ = nullptr;
    SimpleButton* editButton_ = nullptr;
    // A handle, so it is tested before use in case the card has been destroyed.
    Handle<LevelUIControl> currentLevel_;
    std::vector<Handle<LevelUIControl>> controls_;
    // Null until the first Init; adding, removing and moving do nothing before then.
    LevelsDB* db_ = nullptr;
    // Held so that a pending first selection can be stopped when the list is hidden, cleared or
    // reordered.
    RoutineHandle selecting_;
};

class DroneEditorSelectLevelUI final : public ScreenUI<DroneEditorSelectLevelState, DroneEditorSelectLevelWindow> {};

class DroneEditorSelectLevelState final : public GameState<DroneEditorSelectLevelUI> {
public:
    using GameState::GameState;

    static void OnBackClick();

private:
    void OnEntered() override;
    void Exit() override;
};

// ---- Screens without content

class EmptyWindow final : public Window {};

class LevelEditorSelectLevelState;
class LevelEditorSelectLevelUI final : public ScreenUI<LevelEditorSelectLevelState, EmptyWindow> {};
class LevelEditorSelectLevelState final : public GameState<LevelEditorSelectLevelUI> {
public:
    using GameState::GameState;
};

class LevelEditorEditLevelState;
class LevelEditorEditLevelUI final : public ScreenUI<LevelEditorEditLevelState, EmptyWindow> {};
class LevelEditorEditLevelState final : public GameState<LevelEditorEditLevelUI> {
public:
    using GameState::GameState;
};

} // namespace corvanta
