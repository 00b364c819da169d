// The lasting parts of the map's world: the camera, the place where a session's views go, and the tutorial's arrow.
#pragma once

#include "map/camera/strategic_camera_control.h"
#include "map/world/map_backdrop.h"
#include "map/world/map_content.h"

namespace corvanta {

/// The arrow that bounces over a cell, and lights it. Its own position is the cell's centre. It starts hidden.
class FieldTutorialArrow final : public SceneObject {
public:
    FieldTutorialArrow();
};

/// It starts hidden.
class MapWorld final : public SceneObject {
public:
    MapWorld();

    MapBackdrop& backdrop;
    MapBackground& mapBackground;
    MapContent& mapContent;
    StrategicCameraControl& cameraControl;
    FieldTutorialArrow& fieldTutorialArrow;

    /// Together with its backdrop, which is not below it in the scene.
    void SetShown(bool isShown);
};

} // namespace corvanta
