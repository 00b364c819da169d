// The station template editor's tools: a button for each, and the cursor that shows the chosen one on the cell under
// the pointer, coloured by whether a drag scrolls or paints.
#pragma once

#include "map/camera/strategic_camera_control.h"
#include "services/asset_registry.h"
#include "ui/widgets/simple_button.h"

namespace corvanta {

class SpriteRenderer;

class ToolUIControl : public SimpleButton {
public:
    Event<ToolUIControl&> OnToolClick;

    ToolUIControl();

    void Init(AssetReference iconRef);
    void Deinit();
    void SetSelected(bool selected);

protected:
    Image& image_;
    Label& typeText_;

private:
    Widget& selection_;
    RoutineHandle iconLoad_;
};

class MapDrawerToolUIControl final : public ToolUIControl {
public:
    static constexpr Vec2 SIZE{176, 160};

    void Init(MapDrawerTool tool, AssetReference iconRef);
    MapDrawerTool type() const { return type_; }

private:
    MapDrawerTool type_ = MapDrawerTool::None;
};

class ItemProxy final : public SceneObject {
public:
    static constexpr Color scrollModeColor{1, 1, 1, 0.55f};
    static constexpr Color drawModeColor{1, 0.82f, 0.24f, 1};

    ItemProxy();

    void Init(AssetReference spriteRef);
    void SetDrawMode(MapDragMode drawMode);
    void Deinit() { Destroy(); }

    const SpriteRenderer& sprite() const { return sprite_; }

private:
    SpriteRenderer& sprite_;
};

const char* NameOf(MapDrawerTool tool);

} // namespace corvanta
