// The game's window on a desktop. It passes the mouse, fingers and keys on to the engine's Input, keeps the engine's
// Screen in step with its own size, and shows painted frames.
#pragma once

#include "engine/draw/renderer.h"

#include <cstdint>
#include <optional>
#include <vector>

union SDL_Event;
struct SDL_TouchFingerEvent;

namespace corvanta {

class GameWindow {
public:
    /// Throws, with a reason for the player, when there is no display to open it on.
    GameWindow();
    ~GameWindow();

    /// The player has closed it, or the program was told to end.
    bool isClosing() const;
    bool isMinimised() const { return isMinimised_; }

    /// The player is looking elsewhere: another window has the keyboard, or this one is hidden.
    bool isInBackground() const { return !hasFocus_ || isHidden_; }

    /// Takes in all that has happened since the last call. With nothing to take, waits that long for something.
    void PumpEvents(int waitMilliseconds = 0);

    void Show(const Painter& frame);

private:
    struct Video {
        Video();
        ~Video();
    };

    void Take(const SDL_Event& event);
    void TakeWindowEvent(int kind);
    void TakeFinger(const SDL_TouchFingerEvent& finger);
    void FollowScreen();
    void HoldToRealSize();

    /// From fractions of the window's size, measured from its top left.
    Vec2 ToScreen(Vec2 fraction) const;
    Vec2 MouseToScreen(int x, int y) const;

    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    Renderer renderer_;
    std::vector<std::optional<std::int64_t>> fingers_; ///< The system's id of each of the engine's pointers.
    bool isClosing_ = false;
    bool isMinimised_ = false;
    bool isFullScreen_ = false;
    std::optional<std::uint64_t> modeChangedAt_; ///< SDL's milliseconds, until the size has been checked after it.
    bool hasFocus_ = false;
    bool isHidden_ = false;
};

} // namespace corvanta
