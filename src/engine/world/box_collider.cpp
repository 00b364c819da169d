/*
 * Appends each collider as it is enabled, so the scene's list keeps the order of enabling.
 */
#include "engine/world/box_collider.h"

#include "engine/scene/scene.h"

namespace corvanta {

void BoxCollider::OnEnable() { Scene::Instance().colliders_.push_back(this); }

void BoxCollider::OnDisable() { std::erase(Scene::Instance().colliders_, this); }

} // namespace corvanta
