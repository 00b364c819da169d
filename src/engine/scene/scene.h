// The tree of everything that is on the screen or acts each frame. It has three roots, drawn in this order: the
// backdrop (widgets behind everything), the world (seen through the camera) and the canvas (the interface).
#pragma once

#include "base/service.h"
#include "engine/scene/scene_object.h"

#include <array>

namespace corvanta {

class BoxCollider;
class Camera;

class Scene : public Service<Scene> {
public:
    explicit Scene(std::string name);
    ~Scene();

    const std::string& name() const { return name_; }

    SceneObject& root() { return root_; }
    Widget& backdrop() { return *backdrop_; }
    SceneObject& world() { return *world_; }
    Widget& canvas() { return *canvas_; }

    /// The camera that was enabled last and still is, or null; without one the world is not drawn.
    Camera* camera() const;

    /// Every object that takes the pointer at a point of the screen, the foremost first.
    std::vector<SceneObject*> RaycastAll(Vec2 screenPoint);

    /// Lays out the groups whose children changed. It runs before every frame is drawn; call it to measure sooner.
    void UpdateLayouts();

    /// Keeps an object that has ended in memory until nothing on the call stack can still refer to it.
    void FreeAtEndOfFrame(std::shared_ptr<void> ended) { ended_.push_back(std::move(ended)); }

    /// Destroys every object, leaving the three roots.
    void Clear();

    // The engine's frame, in order.
    void StartNewcomers();
    void FixedUpdate() { RunPhase(Behaviour::FIXED_UPDATE, &Behaviour::FixedUpdate); }
    void Update() { RunPhase(Behaviour::UPDATE, &Behaviour::Update); }
    void LateUpdate() { RunPhase(Behaviour::LATE_UPDATE, &Behaviour::LateUpdate); }
    void FreeEnded();
    void Paint(Painter& painter);

private:
    friend class Behaviour;
    friend class BoxCollider;
    friend class Camera;
    friend class Widget;

    struct Visible {
        const Drawable* drawable;
        Brush brush;
    };

    void RunPhase(Behaviour::Phase phase, void (Behaviour::*hook)());
    std::vector<BoxCollider*> CollidersAt(Vec2 worldPoint) const;
    void PaintWorld(Painter& painter, const Camera& camera);
    void CollectVisible(SceneObject& object, const Brush& parentBrush, const Rect& view);

    std::string name_;
    std::vector<Handle<Behaviour>> starting_;
    std::array<std::vector<Handle<Behaviour>>, Behaviour::PHASE_COUNT> updating_;
    std::vector<Handle<Widget>> unarranged_;
    std::vector<Camera*> cameras_;
    std::vector<BoxCollider*> colliders_;
    std::vector<Visible> visible_;
    std::vector<std::uint64_t> drawOrder_;
    std::vector<std::shared_ptr<void>> ended_;

    SceneObject root_;
    Widget* backdrop_;
    SceneObject* world_;
    Widget* canvas_;
};

} // namespace corvanta
