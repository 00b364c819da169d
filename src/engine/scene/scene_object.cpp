/*
 * Keeps the ownership tree of scene objects and steers their lives. Parts built in a constructor
 * sleep until an ancestor is attached to an awake parent; then the tree wakes from the leaves up
 * and is enabled from the top down. Destroying disables a subtree, ends it from the top down and
 * hands it to the scene until the end of the frame, so that walks over copied pointers can still
 * read what a hook has destroyed.
 */
#include "engine/scene/scene_object.h"

#include "engine/input/pointer_events.h"
#include "engine/scene/scene.h"

#include <algorithm>

namespace corvanta {
namespace {

template <class T>
std::unique_ptr<T> TakeOut(std::vector<std::unique_ptr<T>>& owners, const T* item) {
    // From the back, where short-lived things are.
    const auto found = std::find_if(owners.rbegin(), owners.rend(), [&](auto& owner) { return owner.get() == item; });
    std::unique_ptr<T> taken = std::move(*found);
    // base() points one past the element of a reverse iterator, so stepping on once gives the
    // element itself.
    owners.erase(std::next(found).base());
    return taken;
}

template <class T>
std::vector<T*> Pointers(const std::vector<std::unique_ptr<T>>& owners) {
    std::vector<T*> pointers(owners.size());
    std::ranges::transform(owners, pointers.begin(), [](const auto& owner) { return owner.get(); });
    return pointers;
}

} // namespace

void Component::Destroy() {
    if (std::exchange(destroyed_, true))
        return;
    End();
    Scene::Instance().FreeAtEndOfFrame(TakeOut(object_->components_, this));
}

SceneObject::SceneObject() = default;
SceneObject::~SceneObject() = default;

void SceneObject::Attach(std::string name, std::unique_ptr<SceneObject> child) {
    SceneObject& added = *children_.emplace_back(std::move(child));
    added.name_ = std::move(name);
    added.parent_ = this;
    added.OnParentChanged();
    OnChildrenChanged();

    // A child given to a destroyed parent, say from OnDestroy, ends at once; under a parent not
    // yet awake it waits for JoinScene.
    if (destroyed_) {
        added.EndTree();
    } else if (awake_) {
        added.JoinScene();
        added.RefreshEnabled();
    }
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& added = *components_.emplace_back(std::move(component));
    added.object_ = this;
    if (awake_ && !destroyed_) {
        added.Wake();
        // Awake may have destroyed the component, so its flag is read after Wake.
        added.SetEnabled(enabled_ && !added.destroyed_);
    }
    return added;
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    std::unique_ptr<SceneObject> self = TakeOut(parent_->children_, this);
    std::exchange(parent_, nullptr)->OnChildrenChanged();
    return self;
}

void SceneObject::JoinScene() {
    if (awake_)
        return;
    for (SceneObject* child : childrenNow())
        child->JoinScene();
    for (Component* component : componentsNow())
        component->Wake();
    // awake_ turns true before Awake runs, so children added in that hook join at once.
    Wake();
}

void SceneObject::RefreshEnabled() {
    const bool enabled = active_ && awake_ && !destroyed_ && parent_ != nullptr && parent_->enabled_;
    if (enabled == enabled_)
        return;

    // Each step reads enabled_ anew, because any hook may switch this object again.
    SetEnabled(enabled);
    for (Component* component : componentsNow())
        component->SetEnabled(enabled_ && !component->destroyed_);
    for (SceneObject* child : childrenNow())
        child->RefreshEnabled();
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(active_, active) == active)
        return;
    if (parent_)
        parent_->OnChildrenChanged();
    RefreshEnabled();
}

void SceneObject::Destroy() {
    if (destroyed_)
        return;
    // The tree ends while still attached, so hooks can reach the parent; SetParent does nothing
    // meanwhile, because destroyed_ is set.
    EndTree();
    Scene::Instance().FreeAtEndOfFrame(Detach());
}

void SceneObject::EndTree() {
    if (std::exchange(destroyed_, true))
        return;
    // With destroyed_ set this can only switch off, so the subtree is disabled before this
    // object's OnDestroy.
    RefreshEnabled();
    End();
    for (Component* component : componentsNow())
        if (!std::exchange(component->destroyed_, true))
            component->End();
    for (SceneObject* child : childrenNow())
        child->EndTree();
}

void SceneObject::DestroyChildren() {
    const std::vector<SceneObject*> children = childrenNow();
    std::for_each(children.rbegin(), children.rend(), [](SceneObject* child) { child->Destroy(); });
}

// The new parent must not lie below this object, which would then own itself. Nothing wakes twice,
// and enable hooks run only if the new parent changes the outcome.
void SceneObject::SetParent(SceneObject& parent) {
    if (!destroyed_)
        parent.Attach(name_, Detach());
}

SceneObject* SceneObject::Find(std::string_view path) {
    if (path.empty())
        return this;
    // For "rocket/flame" the rest starts at 7, "flame"; after that it starts at min(6, 5) = 5, the
    // empty path, which returns the child. Only the first child of a matching name is followed.
    const std::string_view first = path.substr(0, path.find('/'));
    for (const auto& child : children_)
        if (child->name_ == first)
            return child->Find(path.substr(std::min(first.size() + 1, path.size())));
    return nullptr;
}

Transform SceneObject::worldTransform() const {
    return parent_ ? parent_->worldTransform() * localTransform() : localTransform();
}

// Undoes worldTransform: with an unrotated parent at (100, 0) of scale 2 and origin_ (5, 0), world
// (120, 0) is local (10, 0), so position_ becomes (5, 0).
void SceneObject::SetWorldPosition(Vec2 position) {
    position_ = (parent_ ? parent_->worldTransform().inverse().Apply(position) : position) - origin_;
}

PointerEvents& SceneObject::pointer() {
    if (!pointer_)
        pointer_ = std::make_unique<PointerEvents>();
    return *pointer_;
}

std::vector<SceneObject*> SceneObject::childrenNow() const { return Pointers(children_); }
std::vector<Component*> SceneObject::componentsNow() const { return Pointers(components_); }

} // namespace corvanta
