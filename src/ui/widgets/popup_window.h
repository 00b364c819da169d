// The frame that panels, shops and dialogs share: a dimmed backdrop, a steel frame with a title plate and a close
// button, and the way they come and go. A window derives from it and fills body().
//
// While it opens or closes, a window takes every tap on its frame and on its backdrop, if it shows one, and does
// nothing with it: such a tap is the second of a double tap on what opened or closed it, not a choice, and nothing
// under the window is to hear it either. For the same reason it takes the next press at the place of the click that
// opened or closed it, wherever that lies, for as long as the two would make a double click.
#pragma once

#include "engine/widgets/scroll_view.h"
#include "ui/states/state_ui.h"
#include "ui/widgets/simple_button.h"
#include "ui/widgets/theme.h"

namespace corvanta {

struct PopupLook {
    std::string titleKey; ///< Empty for a title that the window writes itself.
    Placement placement;  ///< Of the frame. The body is 2 x 48 narrower and 96 + 52 lower.

    /// Whether the backdrop stops taps. The map closes some screens when a tap reaches it.
    bool isModal = true;

    std::string_view titlePlate = "ui/frames/title";
};

class PopupWindow : public Window {
public:
    /// Between the HUD's bars, resting on the lower one.
    static Placement Sheet(float height) { return Place::Bottom(220, height, 16); }

    /// In the middle of the screen.
    static Placement Dialog(float height, float width = 960) { return Place::Center({width, height}, {0, -20}); }

    explicit PopupWindow(const PopupLook& look);

    Solid& backdrop() const { return backdrop_; }
    Widget& frame() const { return frame_; }
    Widget& body() const { return body_; }
    Label& title() const { return title_; }
    SimpleButton& closeButton() const { return closeButton_; }

    /// Leaves a picture of the frame behind to fade, so that the window itself can be gone at once.
    void AboutToHide() override;

protected:
    /// Closes the window's own screen.
    virtual void OnCloseClick() { CloseScreen(); }

    /// Plays the opening.
    void OnEnable() override;
    void OnDisable() override { HoldTaps(false); }

private:
    void HoldTaps(bool hold);

    Solid& backdrop_;
    Widget& stage_; ///< What moves when the window opens, so that the frame's own placement is free to change.
    Widget& frame_;
    Widget& body_;
    Label& title_;
    SimpleButton& closeButton_;
    TweenHandle opening_;
    bool isModal_;
};

/// A vertical scroll view with the theme's scroll bar in a strip at its right. Give it its content with SetContent.
ScrollView& AddScrollView(Widget& parent, std::string name, Placement placement);

} // namespace corvanta
