// A screen's place in the scene. The UI is always there, fills the screen and is invisible; its window is active only
// from the state's entry to its exit, and stays visible under a screen that is pushed over it.
//
// The screens' UIs lie in layers, the HUD's bars between two of them. A screen is drawn, and tapped, in front of every
// screen below it on the stack: it enters at the front of its own layer, or of a later one that holds a screen below.
#pragma once

#include "engine/widgets/widget.h"
#include "ui/states/states.h"

#include <span>

namespace corvanta {

/// The widgets of a screen, with their click handlers.
class Window : public Widget {
public:
    /// After it has become active.
    virtual void Show() {}

    /// While it still looks as the player last saw it.
    virtual void AboutToHide() {}

    /// After it has become inactive.
    virtual void Hide() {}

protected:
    /// Closes the screen that this window belongs to, whichever is on top.
    void CloseScreen();
};

class StateUI : public Widget {
public:
    /// Shown, and not covered by another screen.
    bool isOnTop() const { return isOnTop_; }

    /// From the state's entry to its exit, also while it is covered.
    bool isOpen() const { return isOpen_; }

    /// Closes the state that shows this UI, if one does.
    void CloseScreen() const {
        if (shownBy_)
            shownBy_->Close();
    }

    virtual void Show() { isOnTop_ = isOpen_ = true; }
    virtual void AboutToHide() {}
    virtual void Hide() { isOnTop_ = isOpen_ = false; }
    virtual void Pause() { isOnTop_ = false; }
    virtual void Resume() { isOnTop_ = true; }

    /// Moves it in front of the UIs of the screens below it. The layers are the siblings of the widget that held it
    /// first; a UI that lies in another screen's window stays in that window.
    void BringOver(std::span<const StateUI* const> below);

private:
    friend class GameStateBase;

    bool isOnTop_ = false;
    bool isOpen_ = false;
    FSMState* shownBy_ = nullptr;
    SceneObject* home_ = nullptr; ///< Its own layer.
};

inline void Window::CloseScreen() {
    for (SceneObject* holder = parent(); holder; holder = holder->parent())
        if (const auto* ui = dynamic_cast<StateUI*>(holder))
            return ui->CloseScreen();
}

template <class T>
class IStateGUIWithWindow : public StateUI {
public:
    template <class... Args>
    explicit IStateGUIWithWindow(Args&&... windowArgs) : window_(Add<T>("window", std::forward<Args>(windowArgs)...)) {
        window_.SetActive(false);
    }

    T& window() const { return window_; }

    void Show() override {
        StateUI::Show();
        window_.SetActive(true);
        window_.Show();
    }

    void AboutToHide() override { window_.AboutToHide(); }

    void Hide() override {
        StateUI::Hide();
        window_.SetActive(false);
        window_.Hide();
    }

private:
    T& window_;
};

/// The usual UI: it holds a window, and registers a state when it wakes.
template <class State, class WindowType>
class ScreenUI : public IStateGUIWithWindow<WindowType> {
public:
    using IStateGUIWithWindow<WindowType>::IStateGUIWithWindow;

protected:
    void Awake() override { States::Instance().RegisterState(std::make_unique<State>(States::Instance())); }
};

/// A UI whose window exists only while it is shown.
template <class T>
class ProxyGUI : public StateUI {
public:
    using Prefab = std::function<std::unique_ptr<T>()>;

    explicit ProxyGUI(Prefab windowPrefab) : windowPrefab_(std::move(windowPrefab)), content_(Add<Widget>("content")) {}

    T& window() const { return *window_; }

    void Show() override {
        StateUI::Show();
        window_ = content_.Adopt("window", windowPrefab_());
    }

    void Hide() override {
        StateUI::Hide();
        content_.DestroyChildren();
    }

private:
    Prefab windowPrefab_;
    Widget& content_;
    Handle<T> window_;
};

} // namespace corvanta
