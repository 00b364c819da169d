// Something to tap. Its look is its children; while it is held they shrink and darken a little. A button that is
// not interactable still stops the pointer.
#pragma once

#include "base/event.h"
#include "engine/widgets/widget.h"

namespace corvanta {

class Button : public Widget {
public:
    Button();

    Event<> clicked;

    /// For a listener that lives at least as long as the button, such as the window that holds it.
    Button& OnClick(std::function<void()> action);

    bool isInteractable() const { return interactable_; }
    void SetInteractable(bool interactable);

protected:
    /// `depth` goes from 0 at rest to 1 when held, and swings a little below 0 on the way back.
    virtual void ShowPress(float depth);

    void OnDisable() override;

private:
    void SetHeld(bool held);

    bool interactable_ = true;
    float depth_ = 0;
    TweenHandle pressing_;
};

} // namespace corvanta
