#include "desktop/window/game_window.h"

#include "base/build_info.h"
#include "base/log.h"
#include "desktop/system/quit_signals.h"
#include "desktop/window/sub_buffer.h"
#include "engine/input/input.h"
#include "engine/screen.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_syswm.h>

#include <algorithm>

namespace corvanta {
namespace {

constexpr int USUAL_HEIGHT = 960;
constexpr int LEAST_HEIGHT = 400;
constexpr int TITLE_BAR_ALLOWANCE = 48;

/// How long a window manager may take to make the window full screen, or to give it back.
constexpr std::uint64_t MODE_CHANGE_MILLISECONDS = 500;

int WidthFor(int height) { return height * int(Screen::WIDTH) / int(Screen::HEIGHT); }

SDL_Window* OpenWindow() {
    int height = USUAL_HEIGHT;
    if (SDL_Rect room; SDL_GetDisplayUsableBounds(0, &room) == 0)
        height = std::clamp(room.h - TITLE_BAR_ALLOWANCE, LEAST_HEIGHT, USUAL_HEIGHT);

    SDL_Window* const window =
        SDL_CreateWindow("Corvanta", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, WidthFor(height), height,
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window == nullptr)
        throw std::runtime_error(fmt::format("cannot open a window: {}", SDL_GetError()));
    SDL_SetWindowMinimumSize(window, WidthFor(LEAST_HEIGHT), LEAST_HEIGHT);

    if (SDL_Surface* icon = IMG_Load((BuildInfo::builtAssetFolder() / "icon.png").c_str())) {
        SDL_SetWindowIcon(window, icon);
        SDL_FreeSurface(icon);
    } else {
        Log::Error("The window's icon cannot be read: {}", SDL_GetError());
    }
    return window;
}

Key KeyOf(SDL_Keycode code) {
    switch (code) {
    case SDLK_f: return Key::F;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_ESCAPE: return Key::Escape;
    default: return Key::Other;
    }
}

/// The size that the display gives the window, which is not always the one SDL believes in: asked for full screen
/// with no window manager to grant it, SDL takes the display's size while the window keeps its own.
glm::ivec2 RealSizeOf(SDL_Window* window) {
    glm::ivec2 size{0};
    SDL_GetWindowSize(window, &size.x, &size.y);
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (XWindowAttributes attributes; SDL_GetWindowWMInfo(window, &info) == SDL_TRUE &&
                                      info.subsystem == SDL_SYSWM_X11 &&
                                      XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes))
        size = {attributes.width, attributes.height};
#endif
    return size;
}

} // namespace

GameWindow::Video::Video() {
    // The engine treats fingers and the mouse alike, so each must arrive once.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");

    // An idle game stays open for hours: the desktop's screen saver and compositor are left to work.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

    // SIGTERM and SIGINT are the program's own from its start, not only from here on.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");

    // Left to itself SDL falls back on drivers that show nothing. The variable SDL_VIDEODRIVER still overrides this.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(fmt::format("there is no display to open a window on ({})", SDL_GetError()));
}

GameWindow::Video::~Video() { SDL_Quit(); }

GameWindow::GameWindow() : window_(OpenWindow(), SDL_DestroyWindow), renderer_(*window_) {
    renderer_.ShowPartsWith(FindSubBufferCopy(*window_, renderer_));
}
GameWindow::~GameWindow() = default;

bool GameWindow::isClosing() const { return isClosing_ || QuitSignals::HaveArrived(); }

void GameWindow::PumpEvents(int waitMilliseconds) {
    SDL_Event event;
    for (int found = SDL_WaitEventTimeout(&event, waitMilliseconds); found; found = SDL_PollEvent(&event))
        Take(event);
    FollowScreen();
}

void GameWindow::Take(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: isClosing_ = true; break;
    case SDL_WINDOWEVENT: TakeWindowEvent(event.window.event); break;
    case SDL_RENDER_TARGETS_RESET: renderer_.ForgetKeptPictures(); break;
    case SDL_MOUSEMOTION: Input::Post(Input::Move{MouseToScreen(event.motion.x, event.motion.y)}); break;
    case SDL_MOUSEWHEEL: Input::Post(Input::Wheel{{event.wheel.preciseX, event.wheel.preciseY}}); break;
    case SDL_TEXTINPUT: Input::Post(Input::Text{event.text.text}); break;

    case SDL_KEYDOWN:
        if (!event.key.repeat || Input::hasKeyboardFocus())
            Input::Post(KeyOf(event.key.keysym.sym));
        break;

    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (event.button.button != SDL_BUTTON_LEFT && event.button.button != SDL_BUTTON_RIGHT)
            break;
        const Vec2 position = MouseToScreen(event.button.x, event.button.y);
        const MouseButton button = event.button.button == SDL_BUTTON_LEFT ? MouseButton::Left : MouseButton::Right;
        if (event.type == SDL_MOUSEBUTTONDOWN)
            Input::Post(Input::Press{position, MOUSE_POINTER, button});
        else
            Input::Post(Input::Release{position, MOUSE_POINTER, button});
        break;
    }

    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: TakeFinger(event.tfinger); break;
    }
}

void GameWindow::TakeWindowEvent(int kind) {
    switch (kind) {
    case SDL_WINDOWEVENT_MINIMIZED: isMinimised_ = true; break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: isMinimised_ = false; break;
    }
    switch (kind) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: hasFocus_ = true; break;
    case SDL_WINDOWEVENT_FOCUS_LOST: hasFocus_ = false; break;
    case SDL_WINDOWEVENT_HIDDEN: isHidden_ = true; break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED:
        isHidden_ = false;
        renderer_.ForgetKeptPictures(); // What covered the window may have spoilt it.
        break;
    }
}

void GameWindow::TakeFinger(const SDL_TouchFingerEvent& finger) {
    // A touchpad reports fingers too, but they are not on the picture.
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return;

    const bool isNew = finger.type == SDL_FINGERDOWN;
    auto slot = std::ranges::find(fingers_, isNew ? std::nullopt : std::optional(finger.fingerId));
    if (slot == fingers_.end() && !isNew)
        return;
    if (slot == fingers_.end())
        slot = fingers_.emplace(slot);
    *slot = finger.type == SDL_FINGERUP ? std::nullopt : std::optional(finger.fingerId);

    const Vec2 position = ToScreen({finger.x, finger.y});
    const int id = static_cast<int>(slot - fingers_.begin());
    if (isNew)
        Input::Post(Input::Press{position, id});
    else if (finger.type == SDL_FINGERUP)
        Input::Post(Input::Release{position, id});
    else
        Input::Post(Input::Move{position, id});
}

Vec2 GameWindow::ToScreen(Vec2 fraction) const {
    const Rect viewport = renderer_.viewport();
    const Vec2 within = (fraction * renderer_.outputSize() - viewport.min) / viewport.size();
    return Vec2(within.x, 1 - within.y) * Screen::size();
}

Vec2 GameWindow::MouseToScreen(int x, int y) const {
    glm::ivec2 size{1};
    SDL_GetWindowSize(window_.get(), &size.x, &size.y);
    return ToScreen((Vec2(x, y) + 0.5f) / Vec2(size));
}

void GameWindow::FollowScreen() {
    Screen& screen = Screen::Instance();
    if (std::exchange(isFullScreen_, screen.fullScreen) != screen.fullScreen) {
        SDL_SetWindowFullscreen(window_.get(), isFullScreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        modeChangedAt_ = SDL_GetTicks64();
    }
    HoldToRealSize();

    screen.pixelSize = renderer_.viewport().size();
    SDL_DisplayMode mode{};
    if (SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode) == 0 && mode.refresh_rate > 0)
        screen.refreshRate = mode.refresh_rate;

    const bool isTyping = Input::hasKeyboardFocus();
    if (isTyping != static_cast<bool>(SDL_IsTextInputActive()))
        isTyping ? SDL_StartTextInput() : SDL_StopTextInput();
}

// The renderer draws for the size SDL believes in, so that size must be the window's own: else the picture lies
// beyond the window, which shows a dark field and a strip of the game. Only a change of mode parts the two, and asking
// the display is a round trip to it: so it is asked once, when the window manager has had its time, and not in every
// frame.
void GameWindow::HoldToRealSize() {
    if (!modeChangedAt_ || SDL_GetTicks64() - *modeChangedAt_ < MODE_CHANGE_MILLISECONDS)
        return;
    modeChangedAt_.reset();
    glm::ivec2 believed{0};
    SDL_GetWindowSize(window_.get(), &believed.x, &believed.y);
    const glm::ivec2 real = RealSizeOf(window_.get());
    if (real == believed)
        return;
    if (isFullScreen_) {
        Log::Warning("Full screen was not granted: the window stays {} x {}", real.x, real.y);
        SDL_SetWindowFullscreen(window_.get(), 0);
        isFullScreen_ = Screen::Instance().fullScreen = false;
    }
    SDL_SetWindowSize(window_.get(), real.x, real.y);
}

void GameWindow::Show(const Painter& frame) {
    renderer_.Draw(frame);
    renderer_.Present();
}

} // namespace corvanta
