// A node of the scene: it has a name, a place relative to its parent, a tint that its children inherit, and it owns
// its children and components. Things that are seen or act derive from it and build their parts in the constructor.
//
// Keep a plain reference or pointer to a part that lives as long as you do, and a Handle to anything else.
#pragma once

#include "engine/draw/painter.h"
#include "engine/scene/behaviour.h"

#include <memory>
#include <string>
#include <vector>

namespace corvanta {

class Drawable;
class SceneObject;
class Widget;
struct PointerEvents;

/// A behaviour that is added to any scene object, and is enabled and destroyed with it.
class Component : public Behaviour {
public:
    /// Known from Awake on.
    SceneObject& object() const { return *object_; }

    /// Removes only this component.
    void Destroy();

private:
    friend class SceneObject;
    SceneObject* object_ = nullptr;
};

class SceneObject : public Behaviour {
public:
    SceneObject();
    ~SceneObject() override;

    /// Makes a child from the arguments of its constructor.
    template <class T = SceneObject, class... Args>
    T& Add(std::string name, Args&&... args) {
        return Adopt(std::move(name), std::make_unique<T>(std::forward<Args>(args)...));
    }

    template <class T>
    T& Adopt(std::string name, std::unique_ptr<T> child) {
        T& adopted = *child;
        Attach(std::move(name), std::move(child));
        return adopted;
    }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    /// The first component that is a T, or null.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : components_)
            if (auto* found = dynamic_cast<T*>(component.get()))
                return found;
        return nullptr;
    }

    /// Takes it out of the scene at once, with everything below it. Safe from its own callbacks, and more than once.
    void Destroy();
    void DestroyChildren();

    const std::string& name() const { return name_; }
    SceneObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<SceneObject>>& children() const { return children_; }

    /// The descendant at a path of child names such as "rocket/flame", or null. The empty path is this object.
    SceneObject* Find(std::string_view path);

    /// Calls `visit` for this object and all below it that are a T, active or not, parents first.
    template <class T = SceneObject, class Visit>
    void ForEach(Visit&& visit) {
        if (auto* self = dynamic_cast<T*>(this))
            visit(*self);
        for (const auto& child : children_)
            child->ForEach<T>(visit);
    }

    /// Becomes the last child of another object, keeping its local position.
    void SetParent(SceneObject& parent);

    /// Later siblings draw over earlier ones.
    void BringToFront() { SetParent(*parent_); }

    /// Its own switch; isEnabled() also asks its ancestors.
    bool isActive() const { return active_; }
    void SetActive(bool active);

    Vec2 position() const { return position_; }
    void SetPosition(Vec2 position) { position_ = position; }
    float rotation() const { return rotation_; }
    void SetRotation(float degrees) { rotation_ = degrees; }
    Vec2 scale() const { return scale_; }
    void SetScale(Vec2 scale) { scale_ = scale; }
    void SetScale(float scale) { scale_ = Vec2(scale); }

    Transform localTransform() const { return Transform::From(origin_ + position_, rotation_, scale_); }
    Transform worldTransform() const;

    /// In world units for objects of the world; for a widget, where its centre is on the screen.
    Vec2 worldPosition() const { return worldTransform().origin; }
    void SetWorldPosition(Vec2 position);

    Color tint() const { return tint_; }
    void SetTint(Color tint) { tint_ = tint; }
    float alpha() const { return tint_.a; }
    void SetAlpha(float alpha) { tint_.a = alpha; }

    /// What the pointer does to this object, or to a descendant that has no listener of its own for it.
    PointerEvents& pointer();
    PointerEvents* pointerIfUsed() const { return pointer_.get(); }

    // Cheaper than a dynamic_cast on every object of every frame.
    virtual Drawable* asDrawable() { return nullptr; }
    virtual Widget* asWidget() { return nullptr; }

protected:
    /// A child came, went, moved in the order, was switched on or off, or changed its size.
    virtual void OnChildrenChanged() {}
    virtual void OnParentChanged() {}

private:
    friend class Component;
    friend class Scene;
    friend class Widget;

    void Attach(std::string name, std::unique_ptr<SceneObject> child);
    Component& Attach(std::unique_ptr<Component> component);
    std::unique_ptr<SceneObject> Detach();
    void JoinScene();
    void RefreshEnabled();
    void EndTree();

    /// The children and components as they are now, for walks whose hooks may change them.
    std::vector<SceneObject*> childrenNow() const;
    std::vector<Component*> componentsNow() const;

    Vec2 origin_{0}; ///< What position_ is measured from; a widget's anchors move it.
    Vec2 position_{0};
    Vec2 scale_{1};
    float rotation_ = 0;
    Color tint_;
    bool active_ = true;
    SceneObject* parent_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::unique_ptr<PointerEvents> pointer_;
    std::string name_;
};

} // namespace corvanta
