// The part of the world that a visit of the map fills. Decorations wait in `env`, each named by the id of its
// template, until the view of a station takes one.
#pragma once

#include "engine/scene/scene_object.h"

namespace corvanta {

struct LevelData;
struct TemplatesDB;

class MapContent : public SceneObject {
public:
    SceneObject& content = Add("Content");
    SceneObject& env = Add("Env");

    /// Makes a decoration for each station of the level: masts, panels and thrusters along the rim, wherever there is
    /// open space beyond it. They follow from the shape alone, so a station fresh from the editor has them too.
    void Decorate(const LevelData& level, const TemplatesDB& templates);
};

} // namespace corvanta
