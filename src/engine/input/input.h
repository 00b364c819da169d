// The player's mouse, fingers and keys. The platform (or a test) posts what happens; at the start of the next frame
// it is routed to the scene's objects, and for the rest of that frame it can be asked about.
#pragma once

#include "base/service.h"
#include "engine/input/pointer_router.h"

#include <variant>

namespace corvanta {

enum class MouseButton { Left, Right };
enum class Key { Other, F, Backspace, Delete, Left, Right, Home, End, Enter, Escape };

/// What takes the keyboard while the player types.
class KeyboardFocus {
public:
    virtual void OnText(std::string_view text) = 0;
    virtual void OnKey(Key key) = 0;
    virtual void OnFocusLost() = 0;

protected:
    ~KeyboardFocus() = default;
};

class Input : public Service<Input> {
public:
    // What can be posted. A finger counts as the left button.
    struct Press {
        Vec2 position;
        int id = MOUSE_POINTER;
        MouseButton button = MouseButton::Left;
    };
    struct Release {
        Vec2 position;
        int id = MOUSE_POINTER;
        MouseButton button = MouseButton::Left;
    };
    struct Move {
        Vec2 position;
        int id = MOUSE_POINTER;
    };
    struct Wheel {
        Vec2 notches;
    };
    struct Text {
        std::string text;
    };
    struct Cancel {};
    using Message = std::variant<Press, Release, Move, Wheel, Key, Text, Cancel>;

    static void Post(Message message);

    /// Where the pointer that moved last is, on the screen.
    static Vec2 pointerPosition() { return Instance().position_; }

    static bool WentDown(MouseButton button);
    static bool WentUp(MouseButton button);

    /// False for keys that went to the keyboard focus.
    static bool WentDown(Key key);
    /// A key, or a press where nothing takes it or `area` does: a button over `area` keeps its press.
    static bool anyKeyOrButtonWentDownOn(const SceneObject& area);

    /// Where the left button or a finger was first released in this frame.
    static std::optional<Vec2> releasePosition();

    /// The latest press of the left button or a finger, while one more near it would make a double click.
    struct RecentPress {
        Vec2 position;
        double secondsLeft; ///< Real seconds, until a second press no longer doubles it.
    };
    static std::optional<RecentPress> recentPress();

    /// Where the player has just pressed, a press goes to nothing for as long as it would make a double click of the
    /// two, so that whatever the first click opened, closed or brought under the pointer keeps the second. A press
    /// that it takes is the latest then and renews it, so a burst goes on falling into it however long it lasts.
    /// Without a recent press it does nothing.
    static void HoldTheSecondClick();
    /// Whether a press at that place on the screen would go to nothing now.
    static bool isHeld(Vec2 screenPoint);

    /// Gives the keyboard to an object until it is disabled, a press lands elsewhere, or ClearFocus.
    static void SetFocus(SceneObject& object, KeyboardFocus& focus);
    static void ClearFocus();
    static bool hasKeyboardFocus() { return static_cast<bool>(Instance().focusObject_); }

    void Dispatch();

private:
    void Route(const Press& press);
    void Route(const Release& release);
    void Route(const Move& move);
    void Route(const Wheel& wheel);
    void Route(Key key);
    void Route(const Text& text);
    void Route(Cancel);

    /// Takes a press that falls on a hold, and renews the hold.
    bool TakeHeld(const Press& press);

    // Whether a press is held is a matter of when it came, on the clock of the frame that routes it: a hold does not
    // wear out in frames that draw slowly.
    struct Hold {
        Vec2 place;
        double until = 0;
    };

    std::vector<Message> queue_;
    struct Routed {
        Press press;
        bool isHeld = false; ///< A hold took it: it went to nothing.
    };
    std::vector<Routed> presses_;
    std::vector<Release> releases_;
    std::vector<Key> keys_;
    Vec2 position_{0};
    Vec2 latestPress_{0};
    std::optional<double> latestPressTime_; ///< Unscaled.
    std::vector<Hold> holds_;
    std::vector<int> heldPointers_; ///< Whose release goes where their press went: nowhere.
    PointerRouter router_;
    Handle<SceneObject> focusObject_;
    KeyboardFocus* focus_ = nullptr;
};

} // namespace corvanta
