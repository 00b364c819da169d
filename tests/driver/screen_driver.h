// Runs the engine on a virtual clock and works it as a person would: every tap, drag and pinch is posted at a place
// on the screen and goes through the real hit-testing. What cannot be done throws, saying why.
//
// A path names a widget by its own name, with as many of its ancestors' in front as it takes: "Menu/close".
#pragma once

#include "engine/engine.h"
#include "engine/widgets/label.h"

namespace corvanta {

class Renderer;

/// A renderer on an unseen window of that size, made at the first call for each width and kept to the end. It needs
/// no display, and no graphics driver.
Renderer& OffscreenRenderer(glm::ivec2 size);

class ScreenDriver {
public:
    static constexpr double FRAME = 1.0 / 30;

    virtual ~ScreenDriver() = default;

    virtual void Frame(double seconds = FRAME) { Engine::Instance().RunFrame(seconds); }

    /// Lets time pass, in frames of the given length.
    void Wait(double seconds, double frame = FRAME);
    void WaitUntil(const std::function<bool()>& condition, double atMostSeconds = 20);

    /// The foremost enabled widget at the path, or null.
    Widget* Find(std::string_view path) const;
    bool Sees(std::string_view path) const { return Find(path) != nullptr; }

    template <class T = Widget>
    T& Get(std::string_view path) const {
        auto* const widget = dynamic_cast<T*>(Find(path));
        if (widget == nullptr)
            throw std::runtime_error("Nothing of that kind is on the screen at \"" + std::string(path) + '"');
        return *widget;
    }

    /// The texts of the enabled labels at or below a path, joined by blanks.
    std::string TextOf(std::string_view path) const;

    /// All enabled labels that have a text.
    std::vector<Label*> labels() const;
    bool SeesText(std::string_view part) const;

    /// The names of the interface's pictures that cover a point of the screen, such as a bar over the map.
    std::vector<std::string> PicturesAt(Vec2 screenPoint) const;

    /// Waits for the widget to stand still and to be uncovered, scrolls it into view, and taps its centre. Throws if
    /// it stays covered.
    void Tap(std::string_view path);
    void TapAt(Vec2 position);

    /// Clicks quickly at one place, each press `gapSeconds` after the one before, as a fidgety finger does.
    void Burst(Vec2 position, int clicks, double gapSeconds);

    /// Scrolls the list that holds the widget until its middle is in sight, as a player's swipe would.
    void ScrollIntoView(std::string_view path);

    void Press(Vec2 position, int pointer = MOUSE_POINTER);
    void MoveTo(Vec2 position, int pointer = MOUSE_POINTER);
    void Release(Vec2 position, int pointer = MOUSE_POINTER);

    /// Presses, holds still for a while, moves in a few frames and releases.
    void Drag(Vec2 from, Vec2 to, double holdSeconds = 0);

    /// Two fingers, on either side of a point, go from one distance apart to another.
    void Pinch(Vec2 center, float fromSpread, float toSpread);
    void Wheel(Vec2 position, float notches);

    void Type(std::string text);
    void PressKey(Key key);

    /// Writes the screen as a PNG, 540 pixels wide unless told otherwise. It needs no display.
    void SaveScreenshot(const std::filesystem::path& file, int width = 540);

private:
    void Post(Input::Message message);
};

} // namespace corvanta
