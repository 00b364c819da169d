// The part of the window that the game draws in. It always measures 1080 x 1920 canvas units, from the lower left,
// however many pixels it covers; pointer positions and the positions of widgets are in those units.
#pragma once

#include "base/service.h"
#include "base/vectors.h"

namespace corvanta {

class Screen : public Service<Screen> {
public:
    static constexpr float WIDTH = 1080;
    static constexpr float HEIGHT = 1920;

    static Vec2 size() { return {WIDTH, HEIGHT}; }
    static Rect rect() { return {Vec2(0), size()}; }

    float pixelsPerUnit() const { return static_cast<float>(pixelSize.y) / HEIGHT; }

    // Set by the platform.
    glm::ivec2 pixelSize{540, 960};
    Rect safeArea = rect(); ///< What notches and rounded corners leave free.
    int refreshRate = 60;

    // Set by the game; the platform follows.
    int targetFrameRate = -1; ///< Below zero: the platform's default.
    bool fullScreen = false;
};

} // namespace corvanta
