// Space: nebula, stars and planets behind the world, and rocks adrift in it, all sliding with the camera.
#pragma once

#include "data/point.h"
#include "engine/widgets/widget.h"
#include "map/camera/map_parallax.h"

namespace corvanta {

class SpriteRenderer;

/// Belongs under the scene's backdrop.
class MapBackdrop : public Widget {
public:
    MapBackdrop();

    MapParallax parallax;

    /// Adds the scenery that is part of the world: the drifting rocks, and the asteroid that the ships mine.
    void AddSky(SceneObject& world);

private:
    /// A layer that is just large enough to cover the screen wherever it has slid to.
    Widget& AddLayer(std::string name, Vec2 travel);
};

/// A picture that is repeated over a grid whose cell (0, 0) is centred on the origin.
class MapBackground : public SceneObject {
public:
    explicit MapBackground(std::string_view address);

    /// Gives the grid's size in world units, which is what the camera wants to know.
    Vec2 Cover(Point cells);

private:
    SpriteRenderer& tiles_;
};

} // namespace corvanta
