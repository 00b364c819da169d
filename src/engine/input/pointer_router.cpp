/*
 * Keeps one record per pointer id, takes screen positions in and raises PointerEvents signals.
 * Press picks the press and drag listeners once, Move turns enough distance into a drag, and
 * Release, CancelAll or the next Press closes both through EndPress. Hovering runs beside this:
 * Press, Release, CancelAll and RefreshHover update it, but Move does not.
 */
#include "engine/input/pointer_router.h"

#include "engine/scene/scene.h"

namespace corvanta {
namespace {

using Signal = PointerEvents::Signal PointerEvents::*;

// Only the first hit counts, so an object without listeners still blocks unrelated ones behind it.
SceneObject* HitAt(Vec2 position) {
    const std::vector<SceneObject*> hits = Scene::Instance().RaycastAll(position);
    return hits.empty() ? nullptr : hits.front();
}

/// The nearest of an object and its ancestors that listens for any of the signals.
SceneObject* Listener(SceneObject* object, std::initializer_list<Signal> signals) {
    for (; object != nullptr; object = object->parent())
        for (const Signal signal : signals)
            if (const PointerEvents* events = object->pointerIfUsed(); events && (events->*signal).hasListeners())
                return object;
    return nullptr;
}

// One object receives all three signals, so one that listens only for clicked also keeps pressed
// from its ancestors.
SceneObject* PressListener(SceneObject* hit) {
    return Listener(hit, {&PointerEvents::pressed, &PointerEvents::released, &PointerEvents::clicked});
}

void Raise(const Handle<SceneObject>& target, Signal signal, const PointerEvent& event) {
    if (target && target->isEnabled())
        (target->pointer().*signal)(event);
}

} // namespace

PointerRouter::Pointer& PointerRouter::PointerAt(int id, Vec2 position) {
    Pointer& pointer = pointers_[id];
    pointer.event.id = id;
    // The exchange stores the new position and yields the old: from (10, 10) to (13, 14) the delta
    // is (3, 4).
    pointer.event.delta = position - std::exchange(pointer.event.position, position);
    return pointer;
}

void PointerRouter::Press(int id, Vec2 position) {
    Pointer& pointer = PointerAt(id, position);
    EndPress(pointer, nullptr); // In case the window never heard of the last release.

    SceneObject* const hit = HitAt(position);
    Hover(pointer, hit);
    pointer.event.pressPosition = position;
    pointer.pressed = PressListener(hit);
    pointer.dragged = Listener(hit, {&PointerEvents::dragBegan, &PointerEvents::dragged, &PointerEvents::dragEnded});
    Raise(pointer.pressed, &PointerEvents::pressed, pointer.event);
}

void PointerRouter::Move(int id, Vec2 position) {
    // PointerAt would create a record for a finger that never pressed. The mouse may have one
    // without a press, since it also hovers.
    if (id != MOUSE_POINTER && !pointers_.contains(id))
        return;
    Pointer& pointer = PointerAt(id, position);
    if (!pointer.dragged)
        return;

    if (!pointer.isDragging) {
        // Measured from the press, not along the path. After two moves of (12, 0) the distance is
        // 24, past the threshold of 20, and the first delta is (24, 0), so no part of the way is
        // lost.
        pointer.event.delta = position - pointer.event.pressPosition;
        if (glm::length(pointer.event.delta) < DRAG_THRESHOLD)
            return;
        pointer.isDragging = true;
        // Emptying the handle keeps EndPress from releasing the object a second time.
        if (pointer.pressed != pointer.dragged)
            Raise(std::exchange(pointer.pressed, {}), &PointerEvents::released, pointer.event);
        Raise(pointer.dragged, &PointerEvents::dragBegan, pointer.event);
    }
    Raise(pointer.dragged, &PointerEvents::dragged, pointer.event);
}

void PointerRouter::Release(int id, Vec2 position) {
    Pointer& pointer = PointerAt(id, position);
    EndPress(pointer, HitAt(position));
    // A lifted finger leaves what it hovered and is forgotten; the mouse stays known for
    // RefreshHover.
    if (id != MOUSE_POINTER) {
        Hover(pointer, nullptr);
        pointers_.erase(id);
    }
}

void PointerRouter::EndPress(Pointer& pointer, SceneObject* hit) {
    // The state is cleared before any listener runs, so one that calls back into the router finds
    // no press to end again.
    const Handle<SceneObject> pressed = std::exchange(pointer.pressed, {});
    const Handle<SceneObject> dragged = std::exchange(pointer.dragged, {});
    const bool wasDragging = std::exchange(pointer.isDragging, false);
    // Decided before released is raised, as its listeners may move the object. When nothing was
    // pressed both sides can be null, and Raise then ignores the click.
    const bool isClick = !wasDragging && PressListener(hit) == pressed.get();

    Raise(pressed, &PointerEvents::released, pointer.event);
    if (isClick)
        Raise(pressed, &PointerEvents::clicked, pointer.event);
    if (wasDragging)
        Raise(dragged, &PointerEvents::dragEnded, pointer.event);
}

void PointerRouter::Wheel(Vec2 position, Vec2 notches) {
    Raise(Listener(HitAt(position), {&PointerEvents::wheeled}), &PointerEvents::wheeled,
          {.position = position, .wheel = notches});
}

void PointerRouter::CancelAll() {
    // The map is emptied first, so a press begun by a listener lands in the new map and leaves
    // this loop alone.
    for (auto& [id, pointer] : std::exchange(pointers_, {})) {
        EndPress(pointer, nullptr);
        Hover(pointer, nullptr);
    }
}

void PointerRouter::RefreshHover() {
    for (auto& [id, pointer] : pointers_)
        Hover(pointer, HitAt(pointer.event.position));
}

void PointerRouter::Hover(Pointer& pointer, SceneObject* hit) {
    const Handle<SceneObject> target = Listener(hit, {&PointerEvents::entered, &PointerEvents::exited});
    if (target == pointer.hovered)
        return;
    Raise(std::exchange(pointer.hovered, target), &PointerEvents::exited, pointer.event);
    Raise(target, &PointerEvents::entered, pointer.event);
}

} // namespace corvanta
