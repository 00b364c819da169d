/*
 * Assembles the super ship from the parts of its picture and moves it once across the map. The
 * constructor measures shipBounds, which Init needs to place both ends of the crossing beyond the
 * map; OnArrived follows when the move completes.
 */
#include "map/flight/super_ship_view.h"

#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/world/sprite_renderer.h"
#include "map/sorting_layers.h"
#include "map/views/building_art.h"

namespace corvanta {
namespace {

constexpr float SCALE = 1.4f;
constexpr float FLICKER_SPEED = 4;
constexpr int ABOVE_OTHER_CRAFT = 100;

} // namespace

SuperShipView::SuperShipView() {
    const Sprite* const picture = Assets::GetSprite(ADDRESS);
    if (picture == nullptr)
        return;
    shipBounds = Rect::Around(Vec2(0), picture->size * SCALE / PIXELS_PER_UNIT);

    auto& hull = Add("hull");
    hull.SetScale(SCALE);
    for (const Sprite* part : picture->parts) {
        SpriteRenderer& renderer = AddPart(hull, *picture, *part);
        renderer.sortingLayer = SortingLayer::FLYING;
        renderer.sortingOrder += ABOVE_OTHER_CRAFT;
    }
    hull.AddComponent<Animator>(IdleMotions(picture->parts)).SetFloat("speed", FLICKER_SPEED);
}

void SuperShipView::Init(const Rect& mapBounds) {
    // Half the map plus half the ship. A 20 by 10 map centred on the origin and a 4 by 2 ship give
    // a crossing from (12, 6) to (-12, -6).
    const Vec2 reach = (mapBounds.size() + shipBounds.size()) / 2.f;
    const Vec2 start = mapBounds.center() + reach, end = mapBounds.center() - reach;
    SetWorldPosition(start);
    Animate(Tween::MoveInWorld(*this, end, glm::distance(start, end) / speed).OnComplete([this] { OnArrived(); }));
}

} // namespace corvanta
