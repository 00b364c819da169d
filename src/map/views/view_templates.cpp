/*
 * Turns the building pictures into view templates. RegisterViewTemplates finds the pictures of
 * each kind by the prefix of their address, picks the parts to show, and registers a lambda that
 * holds an Art and calls the kind's maker. A maker puts the parts into the view's child "art", and
 * then adds what its kind needs, such as a factory for its craft, a second animator or parking
 * places. The sprites are held by reference and pointer, so they must outlive the templates.
 */
#include "map/views/view_templates.h"

#include "data/settings.h"
#include "engine/assets/assets.h"
#include "engine/world/sprite_renderer.h"
#include "map/flight/astronaut_engineer_view.h"
#include "map/flight/craft_templates.h"
#include "map/flight/super_ship_view.h"
#include "map/views/building_art.h"
#include "map/views/effects/fx_scripts.h"
#include "map/views/engineer_building_view.h"
#include "map/views/refiller_building_view.h"
#include "map/views/ship_bar.h"
#include "map/views/ship_building_view.h"
#include "services/global.h"

#include <sstream>

namespace corvanta {
namespace {

constexpr std::string_view FOLDER = "world/buildings/";

/// Where a picture's pivot is in its view: on the front edge of the cell.
constexpr Vec2 FOOT{0, -Settings::CELL_HEIGHT_UNITS / 2};

constexpr Vec2 FUEL_BAR = Pixels(0, -66);
constexpr float SHUTTLE_CLOUD_SCALE = 0.45f;
constexpr float GATE_SECONDS = 0.3f;

using Parts = std::vector<const Sprite*>;

/// A building's picture, and the animation that all of its copies share.
struct Art {
    const Sprite& picture;
    Parts parts;
    // Must stay declared below parts, because members are initialised in the order of their
    // declaration and this one is built from them.
    SharedController motions = Share(IdleMotions(parts));

    // The child "art" is placed at FOOT, so the same shift takes an anchor from the picture's
    // space to the view's.
    Vec2 Anchor(std::string_view name) const { return FOOT + AnchorOf(picture, name); }

    const Sprite& Part(std::string_view name) const {
        // Falls back to the whole picture when no part has this name, so the reference is always
        // valid.
        const auto found = std::ranges::find(picture.parts, name, [](auto* part) { return NameOfPart(*part); });
        return found == picture.parts.end() ? picture : **found;
    }

    /// Gives the view its child "art", and returns the animator of the parts if any of them moves.
    Animator* AddTo(BuildingView& view) const {
        SceneObject& art = view.Add("art");
        art.SetPosition(FOOT);
        for (const Sprite* part : parts)
            AddPart(art, picture, *part);
        // No tracks in the first state means that nothing moves, and the view is spared an
        // animator.
        if (motions->states.front().clip.tracks.empty())
            return nullptr;
        art.AddComponent<ApplyAnimationOffset>();
        return &AddCulledAnimator(art, motions);
    }
};

// Drops the animator that AddTo returns. A maker that needs it, like EnergyPlant, calls AddTo
// itself.
template <class View>
std::unique_ptr<View> ViewOf(const Art& art) {
    auto view = std::make_unique<View>();
    art.AddTo(*view);
    return view;
}

// Adds just a named child with a place and a scale, and draws nothing itself.
void AddExhaust(BuildingView& view, Vec2 position, float scale) {
    SceneObject& exhaust = view.Add("exhaust");
    exhaust.SetPosition(position);
    exhaust.SetScale(scale);
}

std::unique_ptr<SceneObject> Machine(const Art& art) { return ViewOf<AnimatedBuildingView>(art); }

/// The whole picture, with its lights playing over it.
std::unique_ptr<SceneObject> Battery(const Art& art) {
    // Read as the view is made, so a later change of the preference leaves this view as it is.
    // Without the lights the parts are left out, and the picture added below stands alone.
    const bool isLit = Global::Instance().preferences.animatedBuildings;
    auto view = ViewOf<BuildingView>(isLit ? art : Art{art.picture, {}});
    view->sprite = &view->Find("art")->Add<SpriteRenderer>("picture", &art.picture);
    return view;
}

std::unique_ptr<SceneObject> EnergyPlant(const Art& art) {
    // The plant hops as its astronaut comes home with his load, and stretches as it gets him ready again.
    static const SharedController HOPS = [] {
        // The art keeps its height until the delay is over, peaks 0.15 s later and is back at 1
        // after 0.5 s. With a delay of 0.4 and a height of 1.04, the peak is at 0.55 s and the
        // clip ends at 0.9 s.
        const auto hop = [](float delay, float height) {
            return AnimationClip{
                .length = delay + 0.5f,
                .tracks = {
                    {"art", Channel::ScaleY, {{delay, 1}, {delay + 0.15f, height}, {delay + 0.5f, 1, Ease::OutBack}}}}};
        };
        return Share({.states = {{"Idle", {}}, {"Start", hop(0.4f, 1.04f)}, {"End", hop(0.5f, 1.1f)}},
                      .transitions = {{"", "Start", When::Trigger("Start")}, {"", "End", When::Trigger("End")}}});
    }();

    auto view = std::make_unique<ShipBuildingView>();
    // There are two animators. That of the parts sits on "art" and hears "Stopped", and is null if
    // no part moves. The one on the view itself plays the hops, and its tracks name "art" as a
    // child.
    view->idleMotions = art.AddTo(*view);
    view->animator = &AddCulledAnimator(*view, HOPS);
    view->shipViewPrefab = [door = art.Anchor("door")] { return CraftTemplates::EnergyAstronaut(door); };
    view->waitingTime = 3;
    return view;
}

std::unique_ptr<SceneObject> Office(const Art& art) {
    auto view = ViewOf<ShipBuildingView>(art);
    view->shipViewPrefab = [pad = art.Anchor("pad")] { return CraftTemplates::Shuttle(pad); };
    AddExhaust(*view, art.Anchor("pad"), SHUTTLE_CLOUD_SCALE);
    return view;
}

std::unique_ptr<SceneObject> Ship(const Art& art) {
    // Looked up among the parts of the picture, because StaysOnThePad has kept the rocket out of
    // art.parts.
    const Sprite& rocket = art.Part("rocket");
    const Vec2 parked = FOOT + PlaceOfPart(art.picture, rocket), nozzle = art.Anchor("nozzle");

    auto view = ViewOf<ShipBuildingView>(art);
    // The rocket can be captured by reference, as it is a sprite of the picture and not a local.
    // The nozzle is passed on relative to the parked rocket.
    view->shipViewPrefab = [&rocket, parked, nozzle] {
        return CraftTemplates::Rocket(rocket, parked, nozzle - parked);
    };
    view->fuelBar = &view->Add<ShipBar>("fuelBar");
    view->fuelBar->SetPosition(FUEL_BAR);
    AddExhaust(*view, nozzle, 1);
    return view;
}

/// An attribute that is a list of numbers, read as x y pairs.
std::vector<Vec2> PairsOf(const Sprite& sprite, std::string_view attribute) {
    // Reading stops at the first thing that is not a number, and a number left without a partner
    // is dropped: "1 2 3" gives the one pair (1, 2). The numbers must be parted by white space,
    // and an empty attribute gives no pairs.
    std::istringstream numbers{std::string(sprite.Attribute(attribute))};
    std::vector<Vec2> pairs;
    for (Vec2 pair; numbers >> pair.x >> pair.y;)
        pairs.push_back(pair);
    return pairs;
}

AnimatorController Gates(const Parts& parts) {
    // The ends are shares of a part's own slide. For a slide of 12 pixels, Opening moves the part
    // from 0 to 12, Opened holds it at 12, and Closing takes it back to 0. A part without a
    // "slide" gets no track. The paths begin with "art/" because the animator sits on the view.
    const auto sliding = [&](float seconds, float from, float to) {
        AnimationClip clip{.length = seconds};
        for (const Sprite* part : parts)
            for (const Vec2 slide : PairsOf(*part, "slide"))
                clip.tracks.push_back({"art/" + std::string(NameOfPart(*part)),
                                       Channel::X,
                                       {{0, Pixels(slide.x * from)}, {seconds, Pixels(slide.x * to)}}});
        return clip;
    };
    // The bool is looked at only in Closed and Opened, so a movement once begun runs to its end
    // before the gates turn round. RefillerBuildingView waits for the name "Opened", which comes
    // after the opening clip.
    return {.states = {{"Closed", {}},
                       {"Opening", sliding(GATE_SECONDS, 0, 1)},
                       {"Opened", sliding(0, 1, 1)},
                       {"Closing", sliding(GATE_SECONDS, 1, 0)}},
            .transitions = {{"Closed", "Opening", When::True("GatesOpened")},
                            {"Opening", "Opened", When::ClipEnded()},
                            {"Opened", "Closing", When::False("GatesOpened")},
                            {"Closing", "Closed", When::ClipEnded()}}};
}

std::unique_ptr<SceneObject> Refiller(const Art& art) {
    auto view = ViewOf<RefillerBuildingView>(art);
    view->animator = &AddCulledAnimator(*view, Share(Gates(art.parts)));
    view->astronautViewPrefab = [door = art.Anchor("door")] { return CraftTemplates::RefillAstronaut(door); };
    return view;
}

std::unique_ptr<SceneObject> EngineersBase(const Art& art) {
    auto view = ViewOf<EngineerBuildingView>(art);
    view->astronautViewPrefab = CraftTemplates::Engineer;
    const std::vector<Vec2> slots = PairsOf(art.picture, "slots");
    // Pairs beyond the number of parking places are ignored. The picture's y runs down from its
    // top and the view's runs up, hence the flip: in a picture 100 pixels high, a y of 30 becomes
    // 70 before the pivot is taken off.
    for (std::size_t i = 0; i < std::min(slots.size(), view->slots.size()); ++i)
        view->slots[i] =
            FOOT + (Vec2(slots[i].x, art.picture.size.y - slots[i].y) - art.picture.pivot) / PIXELS_PER_UNIT;
    return view;
}

bool AnyPart(const Sprite*) { return true; }
// The rocket is left out because it flies as the craft, and would otherwise also be seen standing
// on the pad.
bool StaysOnThePad(const Sprite* part) { return NameOfPart(*part) != "rocket"; }

// Battery draws the whole picture as well, so a part that moved away from its place would be seen
// twice.
bool CoversItsOwnPlace(const Sprite* part) {
    const std::string_view motion = part->Attribute("motion");
    return motion == "glow" || motion == "pulse";
}

// A kind joins the start of a picture's name to the function that makes its view and to the choice
// of parts that go into "art".
struct Kind {
    std::string_view prefix;
    std::unique_ptr<SceneObject> (*make)(const Art&);
    bool (*shows)(const Sprite* part) = AnyPart;
};

constexpr std::array KINDS{Kind{"energy_", EnergyPlant},
                           Kind{"lab_", Machine},
                           Kind{"battery_", Battery, CoversItsOwnPlace},
                           Kind{"office_", Office},
                           Kind{"converter_", Machine},
                           Kind{"ship_", Ship, StaysOnThePad},
                           Kind{"refiller_", Refiller},
                           Kind{"engineers_", EngineersBase}};

} // namespace

void RegisterViewTemplates() {
    for (const Kind& kind : KINDS) {
        for (const Sprite* picture : Assets::SpritesUnder(std::string(FOLDER).append(kind.prefix))) {
            Parts parts;
            std::ranges::copy_if(picture->parts, std::back_inserter(parts), kind.shows);
            // The Art is captured by value and handed to each call, so the views of one picture
            // share the controller that was built here.
            Assets::RegisterTemplate(picture->address,
                                     [make = kind.make, art = Art{*picture, parts}] { return make(art); });
        }
    }
    Assets::RegisterTemplate(SuperShipView::ADDRESS, [] { return std::make_unique<SuperShipView>(); });
}

} // namespace corvanta
