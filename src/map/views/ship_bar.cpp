/*
 * Builds the bar from a fixed trough and a fill whose parent is scaled, so that the fill shrinks
 * towards LEFT_END.
 */
#include "map/views/ship_bar.h"

#include "engine/world/sprite_renderer.h"
#include "map/sorting_layers.h"
#include "map/views/building_art.h"

namespace corvanta {
namespace {

constexpr Vec2 LEFT_END = Pixels(-38, 0);

} // namespace

ShipBar::ShipBar() : foreground(Add("foreground")) {
    Add<SpriteRenderer>("trough", "world/craft/fuel_back", 0).sortingLayer = SortingLayer::STATUS;

    auto& fuel = foreground.Add<SpriteRenderer>("fuel", "world/craft/fuel_fill", 1);
    fuel.sortingLayer = SortingLayer::STATUS;
    // Undoes the parent's scale: 1/2 here times 2 there shows a full bar at its own size.
    fuel.SetScale(1 / FULL_SCALE);
    foreground.SetPosition(LEFT_END);
    UpdateValue(1);
}

} // namespace corvanta
