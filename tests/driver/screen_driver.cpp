/*
 * Lets a test use the game as a player does: it finds enabled widgets by path, reads their labels
 * and sends input. Post queues one message and runs a frame, so the game has reacted before the
 * next message is sent. Gestures are built from such steps, and Tap first makes sure that its
 * target rests, is scrolled into view and can be reached. Screenshots are painted apart from this,
 * by a software renderer kept for each width.
 */
#include "driver/screen_driver.h"

#include "engine/draw/renderer.h"
#include "engine/input/input.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <map>

namespace corvanta {
namespace {

constexpr int GESTURE_STEPS = 8;

// The last part of the path must be the object's own name, while the rest may match any ancestor,
// so levels in between can be left out: "MapLoading/window" also fits a window in a panel below
// MapLoading.
bool Matches(const SceneObject& object, std::string_view path) {
    const std::size_t slash = path.rfind('/');
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path is compared.
    if (object.name() != path.substr(slash + 1))
        return false;
    if (slash == std::string_view::npos)
        return true;
    for (const SceneObject* ancestor = object.parent(); ancestor; ancestor = ancestor->parent())
        if (Matches(*ancestor, path.substr(0, slash)))
            return true;
    return false;
}

// An object counts as within itself. The walk up the parents ends at null, and so a null object is
// within nothing.
bool IsWithin(const SceneObject* object, const SceneObject& ancestor) {
    return object != nullptr && (object == &ancestor || IsWithin(object->parent(), ancestor));
}

// Visits a widget before its children. A disabled object hides everything below it, even children
// that are enabled themselves.
template <class Visit>
void ForEachEnabledWidget(SceneObject& object, const Visit& visit) {
    if (!object.isEnabled())
        return;
    if (Widget* widget = object.asWidget())
        visit(*widget);
    for (const auto& child : object.children())
        ForEachEnabledWidget(*child, visit);
}

std::vector<Label*> LabelsBelow(SceneObject& root) {
    std::vector<Label*> labels;
    ForEachEnabledWidget(root, [&](Widget& widget) {
        if (auto* label = dynamic_cast<Label*>(&widget); label && !label->text().empty())
            labels.push_back(label);
    });
    return labels;
}

} // namespace

// It draws in software, on a window whose pixels are plain memory. A graphics driver would be loaded only at the first
// picture, with libraries that hold thread-local storage of their own, and the leak checker at the program's end now
// and then dies reading one of their blocks: so only stops that write pictures failed, and at random. The window lives
// as long as the program all the same.
Renderer& OffscreenRenderer(glm::ivec2 size) {
    // The map is allocated and not freed, so no destructor puts the renderers away at the exit.
    // The width is enough as a key because SaveScreenshot derives the height from it.
    static auto& renderers = *new std::map<int, Renderer*>;
    Renderer*& renderer = renderers[size.x];
    if (renderer == nullptr) {
        // SDL reads these hints when it sets up the video, the window and its surface, so they
        // come first. The override priority makes them win over environment variables.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // The window is null if either step fails. The entry in the map then stays null too, so a
        // later call tries again.
        SDL_Window* const window = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0
                                       ? SDL_CreateWindow("", 0, 0, size.x, size.y, SDL_WINDOW_HIDDEN)
                                       : nullptr;
        if (window == nullptr)
            throw std::runtime_error(SDL_GetError());
        renderer = new Renderer(*window);
    }
    return *renderer;
}

// Rounds up to whole frames: 0.25 s in frames of 0.1 s is 2.5, so 3 frames run.
void ScreenDriver::Wait(double seconds, double frame) {
    for (long frames = std::lround(std::ceil(seconds / frame)); frames > 0; --frames)
        Frame(frame);
}

void ScreenDriver::WaitUntil(const std::function<bool()>& condition, double atMostSeconds) {
    // The condition is tested before the first frame and once more after the last, so one that
    // already holds costs no frame.
    for (long frames = std::lround(atMostSeconds / FRAME); !condition(); --frames) {
        if (frames <= 0)
            throw std::runtime_error(fmt::format("Waited {} s in vain", atMostSeconds));
        Frame();
    }
}

Widget* ScreenDriver::Find(std::string_view path) const {
    // The search does not stop at the first match: of several, the last in the order of the tree
    // is returned, and null if there is none.
    Widget* found = nullptr;
    ForEachEnabledWidget(Scene::Instance().canvas(), [&](Widget& widget) {
        if (Matches(widget, path))
            found = &widget;
    });
    return found;
}

std::string ScreenDriver::TextOf(std::string_view path) const {
    std::string text;
    for (const Label* label : LabelsBelow(Get(path)))
        text += (text.empty() ? "" : " ") + label->text();
    return text;
}

std::vector<Label*> ScreenDriver::labels() const { return LabelsBelow(Scene::Instance().canvas()); }

bool ScreenDriver::SeesText(std::string_view part) const {
    return std::ranges::any_of(labels(), [&](Label* label) { return label->text().find(part) != std::string::npos; });
}

std::vector<std::string> ScreenDriver::PicturesAt(Vec2 screenPoint) const {
    std::vector<std::string> pictures;
    ForEachEnabledWidget(Scene::Instance().canvas(), [&](Widget& widget) {
        const auto* image = dynamic_cast<const Image*>(&widget);
        if (image && image->sprite() && image->color.a > 0 && image->alpha() > 0 &&
            image->screenRect().Contains(screenPoint))
            pictures.push_back(image->parent()->name() + "/" + image->name());
    });
    return pictures;
}

void ScreenDriver::ScrollIntoView(std::string_view path) {
    const Widget& target = Get(path);
    for (SceneObject* ancestor = target.parent(); ancestor; ancestor = ancestor->parent()) {
        auto* const list = dynamic_cast<ScrollView*>(ancestor);
        // Goes up from the target and scrolls the nearest list that does not show its position,
        // then returns; lists further out are left as they are.
        if (list && !list->screenRect().Contains(target.worldPosition())) {
            const Vec2 away = target.worldPosition() - list->worldPosition();
            // The axis with the larger distance decides. Y points up while the offset grows
            // downwards, hence the minus: a target 20 to the right and 300 below gives (20, -300),
            // and the offset grows by 300.
            list->ScrollTo(list->offset() + (std::abs(away.x) > std::abs(away.y) ? away.x : -away.y));
            return Frame();
        }
    }
}

void ScreenDriver::Tap(std::string_view path) {
    // A second at most: some buttons never stop bobbing.
    Rect before;
    // Compares the place with that of the frame before and stops once they are equal. The first
    // comparison is with an empty Rect, so at least one frame usually runs.
    for (int frames = 0; frames < 30 && std::exchange(before, Get(path).screenRect()) != Get(path).screenRect();
         ++frames)
        Frame();
    ScrollIntoView(path);

    // A window that comes or goes holds the taps meanwhile.
    const auto hit = [&] {
        const std::vector<SceneObject*> hits = Scene::Instance().RaycastAll(Get(path).worldPosition());
        return hits.empty() ? nullptr : hits.front();
    };
    const auto isReached = [&] {
        const SceneObject* const front = hit();
        // Either may contain the other: a label on a button can take the hit for the button, and a
        // button for the label named in the path.
        return front && (IsWithin(front, Get(path)) || IsWithin(&Get(path), *front)) &&
               !Input::isHeld(Get(path).worldPosition());
    };
    for (int frames = 0; frames < 30 && !isReached(); ++frames)
        Frame();
    if (!isReached())
        throw std::runtime_error(fmt::format("A tap on \"{}\" would hit {}", path, hit() ? hit()->name() : "nothing"));
    TapAt(Get(path).worldPosition());
}

void ScreenDriver::TapAt(Vec2 position) {
    Press(position);
    Release(position);
}

void ScreenDriver::Burst(Vec2 position, int clicks, double gapSeconds) {
    for (int click = 0; click < clicks; ++click) {
        Input::Post(Input::Press{position});
        Frame(gapSeconds / 2);
        Input::Post(Input::Release{position});
        Frame(gapSeconds / 2);
    }
}

void ScreenDriver::Post(Input::Message message) {
    Input::Post(std::move(message));
    Frame();
}

void ScreenDriver::Press(Vec2 position, int pointer) { Post(Input::Press{position, pointer}); }
void ScreenDriver::MoveTo(Vec2 position, int pointer) { Post(Input::Move{position, pointer}); }
void ScreenDriver::Release(Vec2 position, int pointer) { Post(Input::Release{position, pointer}); }
void ScreenDriver::Type(std::string text) { Post(Input::Text{std::move(text)}); }
void ScreenDriver::PressKey(Key key) { Post(key); }

void ScreenDriver::Drag(Vec2 from, Vec2 to, double holdSeconds) {
    Press(from);
    Wait(holdSeconds);
    // Starts at 1 because the press is already at the start; step 8 of 8 lies exactly on the end.
    for (int step = 1; step <= GESTURE_STEPS; ++step)
        MoveTo(glm::mix(from, to, float(step) / GESTURE_STEPS));
    Release(to);
}

// Id 0 gives -0.5 and id 1 gives 0.5, so with a spread of 100 the fingers are 50 to the left and
// 50 to the right of the centre. Both are down before either moves.
void ScreenDriver::Pinch(Vec2 center, float fromSpread, float toSpread) {
    const auto finger = [&](int id, int step) {
        return center + Vec2(id - 0.5f, 0) * std::lerp(fromSpread, toSpread, float(step) / GESTURE_STEPS);
    };
    for (const int id : {0, 1})
        Press(finger(id, 0), id);
    for (int step = 1; step <= GESTURE_STEPS; ++step)
        for (const int id : {0, 1})
            MoveTo(finger(id, step), id);
    for (const int id : {0, 1})
        Release(finger(id, GESTURE_STEPS), id);
}

void ScreenDriver::Wheel(Vec2 position, float notches) {
    // A wheel message carries no position, so the pointer is moved there first; the one frame of
    // Post handles both.
    Input::Post(Input::Move{position});
    Post(Input::Wheel{{0, notches}});
}

void ScreenDriver::SaveScreenshot(const std::filesystem::path& file, int width) {
    const glm::ivec2 size{width, width * int(Screen::HEIGHT) / int(Screen::WIDTH)};
    // The picture's size must be in place while the game paints, and the usual one is put back
    // afterwards so that later frames are not laid out for the picture.
    const glm::ivec2 usualSize = std::exchange(Screen::Instance().pixelSize, size);
    Renderer& renderer = OffscreenRenderer(size);
    renderer.Draw(Engine::Instance().Paint());
    Screen::Instance().pixelSize = usualSize;

    // A bare file name has an empty parent path; made absolute, it has a real folder to create.
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    renderer.SavePng(file);
}

} // namespace corvanta
