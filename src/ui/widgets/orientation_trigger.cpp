/*
 * Compares the window's size with the last one seen in each update and raises an event on a
 * difference; a set isHorizontal is cleared and reported once.
 */
#include "ui/widgets/orientation_trigger.h"

#include "engine/screen.h"

namespace corvanta {

void OrientationTrigger::Start() {
    resolution_ = Screen::Instance().pixelSize;
    isHorizontal = false;
}

void OrientationTrigger::Update() {
    const glm::ivec2 size = Screen::Instance().pixelSize;
    if (std::exchange(resolution_, size) != size)
        OnResolutionChange();
    if (std::exchange(isHorizontal, false))
        OnOrientationChanged({.isHorizontal = false});
}

} // namespace corvanta
