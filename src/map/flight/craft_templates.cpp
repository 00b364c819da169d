/*
 * Builds each kind of craft ready to fly and hands it to the caller, who owns it. A template makes
 * the animated astronauts, while the rocket and the shuttle get their pictures directly and a
 * flame from AddEngine. All of them take their landing points and directions from Between, and
 * differ in speed, scale, sorting order and delays.
 */
#include "map/flight/craft_templates.h"

#include "base/random.h"
#include "engine/assets/assets.h"
#include "engine/world/sprite_renderer.h"
#include "map/flight/astronaut_animations.h"
#include "map/flight/astronaut_energy_sprite_replacement.h"
#include "map/flight/astronaut_engineer_view.h"
#include "map/sorting_layers.h"
#include "map/views/building_art.h"

namespace corvanta::CraftTemplates {
namespace {

// Among the parts of a building: a rocket stands between its pad and the annex, and other craft before everything.
constexpr int ROCKET_ORDER = 2;
// The last order within a row.
constexpr int PARKED_ORDER = SortingLayer::ORDERS_PER_ROW - 1;
// One past the last order of a row, so it sorts after every part of its own row.
constexpr int ABOVE_ALL_ROWS = SortingLayer::ORDERS_PER_ROW;

/// How far from the asteroid's centre there is still ground to stand on.
constexpr Vec2 ASTEROID_REACH = Pixels(150, 110);

constexpr Vec2 Upward(float pixels) { return Pixels(0, pixels); }

/// Every craft has a spot of its own, so that they do not all stand in one another.
Vec2 SpotOnAsteroid() { return ASTEROID_REACH * Vec2(Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f)); }

/// The same way in as out, at home and at the target.
ShipLandingSettings Between(Vec2 home, Vec2 homeDir, Vec2 target, Vec2 targetDir) {
    // The fields are filled by position: each point twice, then the directions as home, target,
    // target, home, in the order of a round trip. A field inserted among them would shift the
    // rest.
    return {home, home, target, target, homeDir, targetDir, targetDir, homeDir};
}

// Returns the concrete type, so that the callers can still set what only that type has, such as
// buildingOffset.
template <class T>
std::unique_ptr<T> Astronaut(const SharedController& animation, float scale, int order) {
    auto astronaut = std::make_unique<T>();
    astronaut->sprite.sortingOrder = order;
    astronaut->sprite.SetScale(scale);
    astronaut->animator = &AddCulledAnimator(*astronaut, animation);
    return astronaut;
}

/// Hangs a flame under the craft that burns while it flies.
void AddEngine(FOView& craft, Vec2 nozzle, float scale) {
    // One controller serves all flames. Three pictures at 15 a second take 0.2 seconds, exactly
    // the length of the clip.
    static const SharedController FLICKER = Share(
        AnimationClip{.length = 0.2f,
                      .loops = true,
                      .frames = {{"", {"world/craft/flame_1", "world/craft/flame_2", "world/craft/flame_3"}, 15}}});

    // The flame sorts one below the craft, whose own order must therefore be set before AddEngine
    // is called.
    auto& flame = craft.sprite.Add<SpriteRenderer>("flame", "world/craft/flame_1", craft.sprite.sortingOrder - 1);
    flame.sortingLayer = SortingLayer::FLYING;
    flame.SetPosition(nozzle);
    flame.SetScale(scale);
    // The craft starts out parked, so the flame is out until the first take-off.
    flame.SetActive(false);
    AddCulledAnimator(flame, FLICKER);

    // A round trip has two take-offs and two landings, and the flame has to follow all four.
    for (Event<>* takeOff : {&craft.OnStartAnimEnded, &craft.OnTargetStartAnimEnded})
        takeOff->Subscribe(flame, [&flame] { flame.SetActive(true); });
    for (Event<>* touchDown : {&craft.OnTargetLandingReady, &craft.OnLandingReady})
        touchDown->Subscribe(flame, [&flame] { flame.SetActive(false); });
}

} // namespace

std::unique_ptr<FlyingObjectView> EnergyAstronaut(Vec2 door) {
    auto astronaut = Astronaut<FlyingObjectView>(AstronautAnimations::Miner(), 1.05f, PARKED_ORDER);
    astronaut->flyingSpeed = 0.3f;
    astronaut->landing = Between(door, Pixels(40, 130), SpotOnAsteroid(), Pixels(-80, 90));
    astronaut->animationDelay = {.firstDelayMaxSeconds = 6};
    astronaut->AddComponent<AstronautEnergySpriteReplacement>(astronaut->sprite);
    // "Arrived" is what brings the miner's controller into "Mine". The lambda copies the
    // animator's pointer, because the local unique_ptr is given away on return while the astronaut
    // himself stays where he is.
    astronaut->OnTargetLandingReady.Subscribe(*astronaut,
                                              [animator = astronaut->animator] { animator->SetTrigger("Arrived"); });
    return astronaut;
}

std::unique_ptr<FlyingObjectView> Rocket(const Sprite& rocket, Vec2 parked, Vec2 nozzle) {
    auto ship = std::make_unique<ShipFlyingObjectView>();
    // The sprite is passed by address, so it has to outlive the ship.
    ship->sprite.SetSprite(&rocket);
    ship->sprite.sortingOrder = ROCKET_ORDER;
    ship->flyingSpeed = 0.55f;
    // The random spot is raised by 80 pixels, so with a reach of 110 the ship lands between 30
    // below the asteroid's centre and 190 above it.
    ship->landing = Between(parked, Upward(480), SpotOnAsteroid() + Upward(80), Upward(300));
    ship->rotation = {.needFlyRotation = true, .rotateTime = 1.2f, .rotateBefore = 3};
    AddEngine(*ship, nozzle, 1.1f);
    return ship;
}

std::unique_ptr<FlyingObjectView> Shuttle(Vec2 pad) {
    auto shuttle = std::make_unique<OfficeShipFlyingView>();
    shuttle->sprites = Assets::SpritesUnder("world/craft/shuttle_");
    shuttle->sprite.sortingOrder = PARKED_ORDER;
    shuttle->sprite.SetScale(1.25f);
    shuttle->flyingSpeed = 0.5f;
    // The shuttle parks 12 pixels above the pad's point and, unlike the rocket, has a fixed target
    // with no random spot.
    shuttle->landing = Between(pad + Upward(12), Upward(420), Vec2(0), Upward(480));
    shuttle->rotation = {.needFlyRotation = true, .rotateTime = 1, .rotateBefore = 2.5f};
    shuttle->animationDelay = {.firstDelayMinSeconds = 2, .firstDelayMaxSeconds = 20};
    // The nozzle is read from the first picture, and front() on an empty list is undefined.
    // Without pictures the shuttle is returned with no engine.
    if (!shuttle->sprites.empty())
        AddEngine(*shuttle, AnchorOf(*shuttle->sprites.front(), "nozzle"), 0.5f);
    return shuttle;
}

std::unique_ptr<FlyingObjectView> RefillAstronaut(Vec2 door) {
    auto astronaut = Astronaut<AstronautRefillerView>(AstronautAnimations::Refiller(), 1.1f, ABOVE_ALL_ROWS);
    astronaut->flyingSpeed = 0.4f;
    // The door is needed twice: here as the building's offset, and below as the home end of the
    // landing.
    astronaut->buildingOffset = door;
    astronaut->landing = Between(door, Upward(110), Pixels(-58, -50), Pixels(-70, 80));
    return astronaut;
}

std::unique_ptr<AstronautEngineerView> Engineer() {
    auto engineer = Astronaut<AstronautEngineerView>(AstronautAnimations::Engineer(), 0.95f, ABOVE_ALL_ROWS);
    engineer->flyingSpeed = 0.35f;
    // His home point is zero because ReturnToBase adds the landing offset to the base it is given.
    // The target lies to the lower left of the obstacle's point.
    engineer->landing = Between(Vec2(0), Upward(130), Pixels(-52, -48), Pixels(-70, 80));
    // He keeps his own type, since SendToRepair and ReturnToBase are declared there.
    return engineer;
}

} // namespace corvanta::CraftTemplates
