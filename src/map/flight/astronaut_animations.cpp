/*
 * Builds the animator controllers of the astronauts from one common plan of a trip. Figure makes
 * clips out of a pattern for picture names, Stages gathers the clips and the condition in which
 * the astronauts differ, and Trips joins them into states and transitions. Each controller is made
 * on the first call of its function and kept in a static, so all later callers share it.
 */
#include "map/flight/astronaut_animations.h"

#include <fmt/format.h>

namespace corvanta::AstronautAnimations {
namespace {

// The path that every track and frame list of these clips names.
constexpr auto FIGURE = "body/sprite";

/// One astronaut's pictures, as a format of the pose and the frame.
class Figure {
public:
    // Only a view is kept, so the pattern must outlive the figure; the literals used below do.
    explicit Figure(std::string_view names) : names_(names) {}

    AnimationClip Still(std::vector<Track> tracks = {}, float seconds = 0) const {
        return {.length = seconds, .tracks = std::move(tracks), .frames = {{FIGURE, {Frame("idle", 1)}}}};
    }

    AnimationClip Playing(std::string_view pose, float framesPerSecond, float seconds, bool loops) const {
        return {
            .length = seconds, .loops = loops, .frames = {{FIGURE, {Frame(pose, 1), Frame(pose, 2)}, framesPerSecond}}};
    }

    // At 5 pictures a second, 1.6 seconds have room for eight, which is four rounds of the two.
    AnimationClip Waving() const { return Playing("idle", 5, 1.6f, false); }
    AnimationClip Working(float seconds, bool loops) const { return Playing("work", 4, seconds, loops); }

    AnimationClip SteppingOut() const {
        // He reaches full size at 0.35 seconds but the clip runs to 0.8, so he stands outside for
        // 0.45 seconds before "FlyUp" follows.
        AnimationClip clip = Playing("idle", 5, 0.8f, false);
        clip.tracks = {{FIGURE, Channel::Scale, {{0, 0.4f}, {0.35f, 1, Ease::OutBack}}},
                       {FIGURE, Channel::Alpha, {{0, 0}, {0.15f, 1}}}};
        return clip;
    }

    AnimationClip SteppingIn() const {
        // The fade starts only at 0.45 seconds, when he is already shrinking, and ends at alpha 0.
        // That is also what Indoors holds, so the change to "Home" does not show.
        return Still({{FIGURE, Channel::Scale, {{0.2f, 1}, {0.6f, 0.4f, Ease::InBack}}},
                      {FIGURE, Channel::Alpha, {{0.45f, 1}, {0.6f, 0}}}},
                     0.6f);
    }

    AnimationClip Indoors() const { return Still({{FIGURE, Channel::Alpha, {{0, 0}}}}); }

    /// Bends the knees, to jump or from landing.
    AnimationClip Crouching() const {
        // It starts and ends at full height, which lets the same clip serve for taking off and for
        // landing.
        return Still({{FIGURE, Channel::ScaleY, {{0, 1}, {0.15f, 0.8f}, {0.35f, 1, Ease::OutBack}}}}, 0.35f);
    }

    /// The jet pack sputters fast on the way up, and idles on the way down.
    AnimationClip Flying(bool up) const { return Playing("fly", up ? 10 : 3, 2, true); }

private:
    std::string Frame(std::string_view pose, int frame) const {
        // The pattern is known only at run time, hence fmt::runtime, and a malformed one throws
        // here. "refiller_{}_{}" with "fly" and 2 becomes "world/craft/refiller_fly_2".
        return "world/craft/" + fmt::format(fmt::runtime(names_), pose, frame);
    }

    std::string_view names_;
};

// The work state brings its own name, which Trips uses in the transitions into and out of it.
struct Stages {
    AnimationClip home, start, end;
    AnimatorController::State work;
    AnimatorCondition workEnds;
};

// Start and work both lead to "FlyUp", and "LookUp" then moves him between the two flying states.
// Neither of these has a transition of its own to work or to "End": those are reached by the
// triggers whose source is left empty. The names must match the states exactly, as the transitions
// refer to them by text.
AnimatorController Trips(const Figure& figure, const Stages& stages) {
    return {.states = {{"Home", stages.home},
                       {"Start", stages.start},
                       {"FlyUp", figure.Flying(true)},
                       {"FlyDown", figure.Flying(false)},
                       stages.work,
                       {"End", stages.end}},
            .transitions = {{"", "Start", When::Trigger("Start")},
                            {"", stages.work.name, When::Trigger("Arrived")},
                            {"", "End", When::Trigger("End")},
                            {"Start", "FlyUp", When::ClipEnded()},
                            {"FlyUp", "FlyDown", When::False("LookUp")},
                            {"FlyDown", "FlyUp", When::True("LookUp")},
                            {stages.work.name, "FlyUp", stages.workEnds},
                            {"End", "Home", When::ClipEnded()}}};
}

} // namespace

const SharedController& Miner() {
    static const SharedController controller = [] {
        // The pattern is fixed to the first suit, "1up". AstronautEnergySpriteReplacement
        // exchanges that part of the name for the plant's level.
        const Figure miner("space_worker_{}_1up{}");
        return Share(Trips(miner, {.home = miner.Indoors(),
                                   .start = miner.SteppingOut(),
                                   .end = miner.SteppingIn(),
                                   .work = {"Mine", miner.Working(1, true)},
                                   .workEnds = When::Trigger("Exited")}));
    }();
    return controller;
}

const SharedController& Refiller() {
    // The work clip runs for 2 seconds without looping, because its end is the condition for
    // flying on. "Exited" plays no part in this controller.
    static const SharedController controller = [] {
        const Figure refiller("refiller_{}_{}");
        return Share(Trips(refiller, {.home = refiller.Indoors(),
                                      .start = refiller.SteppingOut(),
                                      .end = refiller.SteppingIn(),
                                      .work = {"Refill", refiller.Working(2, false)},
                                      .workEnds = When::ClipEnded()}));
    }();
    return controller;
}

const SharedController& Engineer() {
    static const SharedController controller = [] {
        const Figure engineer("engineer_{}_{}");
        // Still keeps him visible at home, where the other two use Indoors, so he needs no
        // stepping out or in and crouches instead.
        AnimatorController trips = Trips(engineer, {.home = engineer.Still(),
                                                    .start = engineer.Crouching(),
                                                    .end = engineer.Crouching(),
                                                    .work = {"Repair", engineer.Working(1, true)},
                                                    .workEnds = When::Trigger("Exited")});
        // Added before the controller is shared. "Wave" is entered from "Home" alone, so
        // "RandomIdle" cannot break into a flight or a repair.
        trips.states.push_back({"Wave", engineer.Waving()});
        trips.transitions.push_back({"Home", "Wave", When::Trigger("RandomIdle")});
        trips.transitions.push_back({"Wave", "Home", When::ClipEnded()});
        return Share(std::move(trips));
    }();
    return controller;
}

} // namespace corvanta::AstronautAnimations
