// The bases of a screen's logic. A screen is three classes: a state, a window with the widgets, and a UI that holds the
// window in the scene and registers the state (state_ui.h):
//
//     class MenuState;
//     class MenuUI final : public ScreenUI<MenuState, MenuWindow> {};
//     class MenuState final : public MapDerivedState<MenuUI> { using MapDerivedState::MapDerivedState; ... };
//
// An override of OnEntered calls the base first and one of Exit calls it last; the base logs the entry and the exit.
#pragma once

#include "ui/states/state_ui.h"

namespace corvanta {

class MapLogic;

class GameStateBase : public FSMState {
public:
    using FSMState::FSMState;

    void Enter() final { OnEntered(); }
    void AboutToExit() final;
    void Exit() override;
    void Pause() override;
    void Resume() override;

    /// The simulation runs on under whichever screen is on top.
    void Tick() override;

    /// The running session. Throws when there is none.
    static MapLogic& Logic();

    /// From its entry until it is closed or exits.
    bool isOpen() const { return ui_ && !isLeaving(); }

protected:
    virtual void OnEntered();
    virtual std::string logName() const;

    /// Owns subscriptions, routines and tweens until the state exits.
    const Owner& thisVisit() const { return visit_; }

    StateUI& shownUI() const { return *ui_; }

private:
    virtual const std::type_info& uiType() const = 0;

    Handle<StateUI> ui_;
    Owner visit_;
};

template <class UITYPE>
class GameState : public GameStateBase {
public:
    using GameStateBase::GameStateBase;

protected:
    // Both throw outside a visit.
    UITYPE& ui() const { return static_cast<UITYPE&>(shownUI()); }
    auto& window() const { return ui().window(); }

private:
    const std::type_info& uiType() const final { return typeid(UITYPE); }
};

/// A screen that opens over the map.
template <class T>
class MapDerivedState : public GameState<T> {
public:
    using GameState<T>::GameState;

protected:
    static void SetTutorialArrow(SceneObject& arrow, Vec2 position, bool show) {
        if (show)
            arrow.SetWorldPosition(position);
        arrow.SetActive(show);
    }
};

} // namespace corvanta
