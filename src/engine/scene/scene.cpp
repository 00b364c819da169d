/*
 * Runs the object tree frame by frame and paints it. Behaviours enabled for the first time wait in
 * a queue, are started, and then enter one list per update phase, which they leave once they are
 * gone or their hook proves idle. The queues for starting, layout and freeing are swapped out
 * before they are walked, because the code they call may add to them. Painting settles layouts
 * first, and the world is culled and sorted between backdrop and canvas.
 */
#include "engine/scene/scene.h"

#include "base/guarded.h"
#include "engine/screen.h"
#include "engine/widgets/widget.h"
#include "engine/world/box_collider.h"
#include "engine/world/camera.h"
#include "engine/world/drawable.h"

#include <algorithm>

namespace corvanta {
namespace {

Widget& AddFullScreen(SceneObject& root, std::string name) {
    auto& widget = root.Add<Widget>(std::move(name));
    widget.SetPlacement(Place::Center(Screen::size(), Screen::size() / 2.f));
    return widget;
}

// The draw order as one number, so that sorting moves eight bytes an item: layer, order, then place in the tree.
constexpr int INDEX_BITS = 24;
constexpr int ORDER_BITS = 32;

// Subtracting the lowest value lets negatives sort below zero as unsigned numbers: layer -1
// becomes 127, layer 0 becomes 128. The key is full at 8 + 32 + 24 bits, so layers must fit in
// -128 to 127, and an index of 16,777,216 or more would spill into the order.
std::uint64_t SortKey(const Drawable& drawable, std::size_t index) {
    const auto layer = static_cast<std::uint64_t>(drawable.sortingLayer - std::int64_t{INT8_MIN});
    const auto order = static_cast<std::uint64_t>(drawable.sortingOrder - std::int64_t{INT32_MIN});
    return (layer << ORDER_BITS | order) << INDEX_BITS | index;
}

} // namespace

Scene::Scene(std::string name) : name_(std::move(name)) {
    // The root has no parent to enable it, so it is switched on by hand, before the first Add, and
    // its children join the scene at once.
    root_.awake_ = root_.enabled_ = true;
    backdrop_ = &AddFullScreen(root_, "Backdrop");
    world_ = &root_.Add("World");
    canvas_ = &AddFullScreen(root_, "Canvas");
}

Scene::~Scene() = default;

void Scene::Clear() {
    canvas_->DestroyChildren();
    world_->DestroyChildren();
    backdrop_->DestroyChildren();
    // What was added straight to the root stands after the canvas and goes from the back, until
    // the canvas is last again.
    while (root_.children().back().get() != canvas_)
        root_.children().back()->Destroy();
}

Camera* Scene::camera() const { return cameras_.empty() ? nullptr : cameras_.back(); }

void Scene::StartNewcomers() {
    while (!starting_.empty()) {
        for (const Handle<Behaviour>& newcomer : std::exchange(starting_, {})) {
            // One that was disabled meanwhile drops out unstarted and queues anew when next
            // enabled.
            if (!newcomer || !newcomer->enabled_ || std::exchange(newcomer->started_, true))
                continue;
            for (auto& list : updating_)
                list.push_back(newcomer);
            Guarded([&] { newcomer->Start(); });
        }
    }
}

void Scene::RunPhase(Behaviour::Phase phase, void (Behaviour::*hook)()) {
    // Only StartNewcomers adds to the list, so it holds still while the hooks run.
    std::erase_if(updating_[phase], [&](const Handle<Behaviour>& handle) {
        // A hook may destroy its own behaviour; the scene holds the memory until FreeEnded, so the
        // idle bits can still be read below.
        Behaviour* const behaviour = handle.get();
        if (behaviour == nullptr)
            return true;
        if (behaviour->enabled_)
            Guarded([&] { (behaviour->*hook)(); });
        return (behaviour->idlePhases_ >> phase & 1U) != 0;
    });
}

void Scene::UpdateLayouts() {
    while (!unarranged_.empty()) {
        for (const Handle<Widget>& widget : std::exchange(unarranged_, {})) {
            if (!widget)
                continue;
            widget->Arrange();
            widget->arrangePending_ = false;
        }
    }
}

void Scene::FreeEnded() {
    while (!ended_.empty())
        std::exchange(ended_, {}).clear();
}

std::vector<SceneObject*> Scene::RaycastAll(Vec2 screenPoint) {
    std::vector<SceneObject*> hits;
    canvas_->CollectHits(screenPoint, hits);
    if (const Camera* view = camera(); view && view->screenRect().Contains(screenPoint))
        std::ranges::copy(CollidersAt(view->ScreenToWorld(screenPoint)), std::back_inserter(hits));
    return hits;
}

std::vector<BoxCollider*> Scene::CollidersAt(Vec2 worldPoint) const {
    std::vector<BoxCollider*> hits;
    std::copy_if(colliders_.rbegin(), colliders_.rend(), std::back_inserter(hits),
                 [&](const BoxCollider* collider) { return collider->Contains(worldPoint); });
    // The walk was newest first and the sort is stable, so equal priorities keep that order: A(0),
    // B(1), C(0) give B, C, A.
    std::ranges::stable_sort(hits, std::greater(), &BoxCollider::priority);
    return hits;
}

void Scene::Paint(Painter& painter) {
    UpdateLayouts();
    backdrop_->PaintTree(painter, {});
    if (const Camera* view = camera())
        PaintWorld(painter, *view);
    canvas_->PaintTree(painter, {});
}

void Scene::PaintWorld(Painter& painter, const Camera& camera) {
    const Rect view = camera.screenRect();
    visible_.clear();
    drawOrder_.clear();
    CollectVisible(*world_, {camera.worldToScreen()}, view);
    std::ranges::sort(drawOrder_);

    const float zoom = camera.worldToScreen().magnification();
    painter.SetClip(view);
    for (const std::uint64_t key : drawOrder_) {
        const Visible& item = visible_[key & ((1U << INDEX_BITS) - 1)];
        item.drawable->Paint(painter, item.brush, zoom);
    }
    painter.SetClip(Screen::rect());
}

void Scene::CollectVisible(SceneObject& object, const Brush& parentBrush, const Rect& view) {
    // Zero alpha hides the whole subtree, since tints multiply downwards. Lying outside the view
    // hides only the object itself, as its children may be elsewhere.
    if (!object.active_ || object.tint_.a <= 0)
        return;

    const Brush brush{parentBrush.transform * object.localTransform(), parentBrush.color * object.tint_};
    if (const Drawable* drawable = object.asDrawable();
        drawable && brush.transform.Apply(drawable->bounds()).Overlaps(view)) {
        // The key holds the slot that the next push_back fills, so it must be made first.
        drawOrder_.push_back(SortKey(*drawable, visible_.size()));
        visible_.push_back({drawable, brush});
    }
    for (const auto& child : object.children_)
        CollectVisible(*child, brush, view);
}

} // namespace corvanta
