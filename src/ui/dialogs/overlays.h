// Two overlays that the services ask for. They stand outside the state machine and take every tap while they are up.
#pragma once

#include "base/service.h"
#include "ui/widgets/popup_window.h"

namespace corvanta {

class UpdateGameWindow final : public PopupWindow {
public:
    UpdateGameWindow();

private:
    static void OnUpdateClick();
};

/// Sends the player of a version that is too old to the store. Once shown, it stays.
class UpdateGameSimpleUI final : public Widget, public Service<UpdateGameSimpleUI> {
public:
    UpdateGameSimpleUI();

    static void Show() { Instance().window_.SetActive(true); }

private:
    UpdateGameWindow& window_;
};

/// Covers the game while the store is at work.
class BlockingLoading final : public Widget, public Service<BlockingLoading> {
public:
    BlockingLoading();

    /// Does nothing until an earlier showing has faded away.
    void show();
    void hide();

private:
    Widget& AddCanvas();

    Widget& canvas_;
    TweenHandle fade_;
};

} // namespace corvanta
