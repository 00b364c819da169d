// The world of an editor: a deck of empty cells the size of what is edited, the camera over it, and a place for what
// is drawn on it. It is shown only while its editor is, since the scene draws through one camera at a time.
#pragma once

#include "map/camera/strategic_camera_control.h"
#include "map/world/map_backdrop.h"

namespace corvanta {

class EditorWorld final : public SceneObject {
public:
    /// Makes itself in the scene's world, hidden.
    static EditorWorld& Create(std::string name);

    EditorWorld();
    ~EditorWorld() override;

    MapBackground& mapBackground;
    SceneObject& content;
    StrategicCameraControl& cameraControl;

    void SetShown(bool isShown);

    /// Sizes the deck and the camera's range to a grid whose cell (0, 0) is centred on the origin.
    void UpdateSize(Point cells);

private:
    Handle<Widget> space_; ///< Behind the world, where the map has its sky.
};

} // namespace corvanta
