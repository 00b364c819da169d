/*
 * Draws the tool buttons and the cursor over the map. A button loads its icon in a routine,
 * reports clicks through OnToolClick and leaves it to the listener to call SetSelected. The cursor
 * shows a sprite the size of a map cell, tinted by the drag mode.
 */
#include "devtools/templates/tool_ui_control.h"

#include "data/settings.h"
#include "engine/world/sprite_renderer.h"
#include "map/sorting_layers.h"
#include "services/assets/async_utils.h"
#include "ui/widgets/theme.h"

namespace corvanta {

const char* NameOf(MapDrawerTool tool) {
    switch (tool) {
    case MapDrawerTool::GroundEraser: return "GroundEraser";
    case MapDrawerTool::Ground: return "Ground";
    case MapDrawerTool::ObstacleEraser: return "ObstacleEraser";
    case MapDrawerTool::Mountain: return "Mountain";
    case MapDrawerTool::Forest: return "Forest";
    default: return "None";
    }
}

ToolUIControl::ToolUIControl()
    : SimpleButton("steel"), image_(content().Add<Image>("icon", Place::TopCenter(14, Vec2(84)))),
      typeText_(content().Add<Label>("type", Place::Bottom(18, 30, 8), Theme::BUTTON.Sized(24).Literal())),
      selection_(Add("selection", {})) {
    // The outline is a child of selection_, so switching that one widget shows or hides it.
    selection_.Add<Image>("outline", "ui/frames/outline", Theme::ENERGY);
    selection_.SetActive(false);
    OnClick([this] { OnToolClick(*this); });
}

void ToolUIControl::Init(AssetReference iconRef) {
    // The routine writes to image_, so its handle is kept for Deinit to stop a load still under
    // way.
    iconLoad_ = StartRoutine(AsyncUtils::SetSpriteToImage(std::move(iconRef), image_));
}

void ToolUIControl::Deinit() { iconLoad_.Stop(); }

void ToolUIControl::SetSelected(bool selected) {
    selection_.SetActive(selected);
    setColor(selected ? "amber" : "steel");
}

void MapDrawerToolUIControl::Init(MapDrawerTool tool, AssetReference iconRef) {
    ToolUIControl::Init(std::move(iconRef));
    type_ = tool;
    typeText_.SetText(NameOf(tool));
}

ItemProxy::ItemProxy() : sprite_(Add<SpriteRenderer>("Sprite")) { sprite_.sortingLayer = SortingLayer::MARKERS; }

void ItemProxy::Init(AssetReference spriteRef) {
    // Starts in the scroll colour, so a cursor made while drawing needs SetDrawMode after Init;
    // called before, its colour would be overwritten here.
    sprite_.color = scrollModeColor;
    sprite_.size = Vec2(MapUtils::CellSize());
    StartRoutine(AsyncUtils::SetSpriteToSpriteRenderer(std::move(spriteRef), sprite_));
}

void ItemProxy::SetDrawMode(MapDragMode drawMode) {
    sprite_.color = drawMode == MapDragMode::Draw ? drawModeColor : scrollModeColor;
}

} // namespace corvanta
