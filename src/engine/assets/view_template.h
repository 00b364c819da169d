// A recipe for a scene object, which can be asked for by address like any other asset.
#pragma once

#include "engine/scene/scene_object.h"

#include <functional>

namespace corvanta {

struct ViewTemplate {
    using Factory = std::function<std::unique_ptr<SceneObject>()>;

    std::string address;
    Factory make;

    /// Makes a copy under a parent, named after the last part of the address. Throws when it is not a T.
    template <class T = SceneObject>
    T& Instantiate(SceneObject& parent) const {
        return dynamic_cast<T&>(parent.Adopt(address.substr(address.rfind('/') + 1), make()));
    }
};

} // namespace corvanta
