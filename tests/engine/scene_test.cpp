/*
 * Drives an Engine through frames of chosen length and checks what scene objects, routines, tweens
 * and animators have done by then. Hooks, routines and callbacks append to one shared trace, so
 * the order of its entries is the order of the calls. An exception thrown in a hook, a routine or
 * a queued task is expected in the log and must not reach the test.
 */
#include "driver/screen_driver.h"
#include "engine/animation/animator.h"
#include "engine/widgets/image.h"
#include "engine/world/sprite_renderer.h"
#include "support/log_recorder.h"

#include <gmock/gmock.h>

#include <thread>

namespace corvanta {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Trace = std::vector<std::string>;

// Writes the name of each hook into the test's trace as the engine calls it. Awake and enable come
// while the object is being added, the others with the frames that follow or with its end.
class Probe : public SceneObject {
public:
    explicit Probe(Trace& trace) : trace_(trace) {}

    std::function<void()> onUpdate;

private:
    void Awake() override { trace_.emplace_back("awake"); }
    void OnEnable() override { trace_.emplace_back("enable"); }
    void Start() override { trace_.emplace_back("start"); }
    void FixedUpdate() override { trace_.emplace_back("fixed"); }
    void LateUpdate() override { trace_.emplace_back("late"); }
    void OnDisable() override { trace_.emplace_back("disable"); }
    void OnDestroy() override { trace_.emplace_back("destroy"); }
    void Update() override {
        trace_.emplace_back("update");
        if (onUpdate)
            onUpdate();
    }

    Trace& trace_;
};

// Members are built from the top down and destroyed from the bottom up: the Engine stands before
// world asks for the Scene, and trace and log outlast whatever objects still write while the
// engine goes.
struct SceneTest : testing::Test, ScreenDriver {
    Trace trace;
    LogRecorder log;
    Engine engine;
    SceneObject& world = Scene::Instance().world();
};

TEST_F(SceneTest, HooksRunInOrderAndAnObjectMayDestroyItsParentFromOne) {
    auto& parent = world.Add("parent");
    auto& probe = parent.Add<Probe>("probe", trace);
    const Handle<Probe> handle = probe;
    Frame(0.05);
    EXPECT_THAT(trace, ElementsAre("awake", "enable", "start", "fixed", "fixed", "update", "late"));

    trace.clear();
    // Destroy runs the disable and destroy hooks before it returns and empties the handle at once.
    // The probe itself has to last until its Update ends, since this very function is stored in it
    // and still reads its name.
    probe.onUpdate = [&] {
        parent.Destroy();
        EXPECT_FALSE(handle);
        trace.push_back(probe.name());
        throw std::runtime_error("after the end");
    };
    // Frames of a millisecond are too short to owe another fixed step. The destroyed probe gets no
    // late in its last frame and no update in the next.
    Wait(0.002, 0.001);
    EXPECT_THAT(trace, ElementsAre("update", "disable", "destroy", "probe"));
    EXPECT_THAT(log.failures(), ElementsAre("after the end"));
    EXPECT_THAT(world.children(), IsEmpty());
}

Task<int> SlowAnswer(bool fails) {
    co_await Seconds(1);
    if (fails)
        throw std::runtime_error("no answer");
    co_return 42;
}

// Runs up to its first wait inside StartRoutine, so "asked" is traced without a frame. If
// SlowAnswer throws, the exception leaves through the co_await and no answer is traced. The trace
// must outlive the routine, which holds only a pointer to it.
Routine Ask(Trace* trace, bool fails) {
    trace->emplace_back("asked");
    const int answer = co_await SlowAnswer(fails);
    trace->push_back(std::to_string(answer));
}

TEST_F(SceneTest, RoutinesWaitInGameTimeAndPassOnResultsAndExceptions) {
    const RoutineHandle routine = world.StartRoutine(Ask(&trace, false));
    world.StartRoutine(Ask(&trace, true));
    // At half speed the answer's one second takes two: 1.9 gives 0.95 of game time, too little,
    // and 0.2 more gives 1.05.
    Time::SetTimeScale(0.5f);
    Wait(1.9);
    EXPECT_TRUE(routine);
    Wait(0.2);
    EXPECT_FALSE(routine);
    EXPECT_THAT(trace, ElementsAre("asked", "asked", "42"));
    EXPECT_THAT(log.failures(), ElementsAre("no answer"));
}

// Has no end of its own and runs until it is stopped from outside. It holds its name by value, as
// it lives on after the call that passed it.
Routine Tick(Trace* trace, std::string name, Wait wait) {
    for (;;) {
        co_await wait;
        trace->push_back(name);
    }
}

TEST_F(SceneTest, AtTimeScaleZeroOnlyRealTimeMoves) {
    world.Add<Probe>("probe", trace);
    world.StartRoutine(Tick(&trace, "game", Seconds(0.5)));
    world.StartRoutine(Tick(&trace, "real", RealSeconds(0.5)));
    Frame(0.1);
    trace.clear();

    Time::SetTimeScale(0);
    const double gameTime = Time::time(), fixedTime = Time::fixedTime(), realTime = Time::unscaledTime();
    Wait(1.2, 0.1);
    // With the frame before, 1.3 real seconds have passed: ticks at 0.5 and 1.0, the next due at
    // 1.5.
    EXPECT_EQ(std::ranges::count(trace, "real"), 2);
    EXPECT_EQ(std::ranges::count(trace, "game") + std::ranges::count(trace, "fixed"), 0);
    EXPECT_EQ(Time::time(), gameTime);
    EXPECT_EQ(Time::fixedTime(), fixedTime);
    EXPECT_NEAR(Time::unscaledTime() - realTime, 1.2, 1e-9);
    EXPECT_EQ(Time::deltaTime(), 0);

    Time::SetTimeScale(2);
    trace.clear();
    Frame(0.1);
    // 0.1 seconds at double speed are 0.2, or ten steps of 0.02; the remainder carried over may
    // make it one more or less.
    EXPECT_NEAR(std::ranges::count(trace, "fixed"), 10, 1) << "fixed steps keep up with the scaled time";
}

TEST_F(SceneTest, WorkFromAnotherThreadRunsInOrderAtTheStartOfTheNextFrame) {
    world.Add<Probe>("probe", trace);
    trace.clear();
    MainThreadDispatcher& dispatcher = MainThreadDispatcher::Instance();
    std::thread worker([&] {
        for (int i = 0; i < 3; ++i)
            dispatcher.Enqueue([this, i, caller = std::this_thread::get_id()] {
                // The id in caller was taken on the worker when the task was queued, while get_id
                // here names the thread that runs it.
                EXPECT_NE(std::this_thread::get_id(), caller);
                if (i == 1)
                    throw std::runtime_error("one went wrong");
                trace.push_back(std::to_string(i));
            });
    });
    // After the join only the main thread touches trace, and finding it empty shows that Enqueue
    // ran nothing by itself.
    worker.join();
    EXPECT_THAT(trace, IsEmpty());

    Frame();
    EXPECT_THAT(trace, ElementsAre("0", "2", "start", "fixed", "update", "late"));
    EXPECT_THAT(log.failures(), ElementsAre("one went wrong"));
}

TEST_F(SceneTest, RoutinesEndOnDisableAndTweensOnDestroy) {
    auto& object = world.Add("object");
    auto& other = world.Add("other");
    object.StartRoutine(Ask(&trace, false));
    // Owned by object though it moves other, so Destroy must stop it after one of its two seconds:
    // other stays at 5 and "moved" is never traced.
    object.Animate(Tween::Move(other, {10, 0}, 2, Ease::Linear).OnComplete([&] { trace.emplace_back("moved"); }));
    world.Animate(Tween::Fade(object, 0, 1.5f));

    // Off and on again without a frame between ends the routine for good, so no "42" follows,
    // while the tweens run on.
    object.SetActive(false);
    object.SetActive(true);
    Wait(1, 0.25);
    object.Destroy();
    Wait(2);
    EXPECT_THAT(trace, ElementsAre("asked"));
    EXPECT_FLOAT_EQ(other.position().x, 5);
    EXPECT_EQ(Tweens::Instance().runningCount() + Routines::Instance().runningCount(), 0);
}

TEST_F(SceneTest, ASequenceStartsEachStepFromWhatItFindsEvenInOneLongFrame) {
    auto& object = world.Add("object");
    world.Animate(Tween::Move(object, {4, 0}, 1, Ease::Linear)
                      .Then(Tween::Call([&] { trace.push_back(std::to_string(int(object.position().x))); }))
                      .Then(Tween::Move(object, {4, 8}, 1, Ease::Linear))
                      .With(Tween::Fade(object, 0, 2, Ease::Linear)));
    // The 1.5 seconds are shared out along the sequence: the first move uses 1, the call sees x at
    // 4, and the second move starts there and gets 0.5, reaching y = 4. The fade runs beside that
    // last step: 0.5 of its 2 seconds leaves 0.75, where a start at the beginning would leave
    // 0.25.
    Frame(1.5);
    EXPECT_THAT(trace, ElementsAre("4"));
    EXPECT_EQ(object.position(), Vec2(4, 4));
    EXPECT_FLOAT_EQ(object.alpha(), 0.75f);
}

TEST_F(SceneTest, LoopsRestartOrRunBack) {
    auto &restarting = world.Add("a"), &yoyo = world.Add("b");
    const TweenHandle twice = world.Animate(Tween::Rotate(restarting, 100, 1, Ease::Linear).Loops(2));
    world.Animate(Tween::Rotate(yoyo, 100, 1, Ease::Linear).Loops(Tween::FOREVER, LoopMode::Yoyo));
    // A quarter into the second pass, one is at 25 again and the other is on its way back at 75. A
    // second later the two loops are over and rest at 100, while the yoyo runs forward again.
    Wait(1.25, 0.25);
    EXPECT_FLOAT_EQ(restarting.rotation(), 25);
    EXPECT_FLOAT_EQ(yoyo.rotation(), 75);
    Wait(1, 0.25);
    EXPECT_FALSE(twice);
    EXPECT_FLOAT_EQ(restarting.rotation(), 100);
    EXPECT_FLOAT_EQ(yoyo.rotation(), 25);
}

TEST_F(SceneTest, AnAnimatorFollowsTriggersReportsTheEndAndPutsThingsBack) {
    auto& object = world.Add("object");
    auto& gate = object.Add("gate");
    gate.SetPosition({10, 0});
    // The track finds the gate by name and adds to the place where it stood, so halfway it is at
    // 10 + 2. Idle has no clip: the gate goes back to 10, and no second end is reported.
    auto& animator = object.AddComponent<Animator>(AnimatorController{
        .states = {{"Idle"}, {"Open", {.length = 1, .tracks = {{"gate", Channel::X, {{0, 0}, {1, 4, Ease::Linear}}}}}}},
        .transitions = {{"Idle", "Open", When::Trigger("Start")}, {"Open", "Idle", When::ClipEnded()}}});
    animator.clipEnded.Subscribe(object, [&](const std::string& state) { trace.push_back(state); });

    animator.SetTrigger("Start");
    Frame();
    EXPECT_TRUE(animator.IsIn("Open"));
    Frame(0.5);
    EXPECT_FLOAT_EQ(gate.position().x, 12);
    Wait(2);
    EXPECT_TRUE(animator.IsIn("Idle"));
    EXPECT_FLOAT_EQ(gate.position().x, 10);
    EXPECT_THAT(trace, ElementsAre("Open"));
}

TEST_F(SceneTest, AnAnimatorShowsFramesInTurnOnSpritesAndImages) {
    auto& object = world.Add("object");
    auto& body = object.Add<SpriteRenderer>("body");
    auto& badge = Scene::Instance().canvas().Add<Image>("badge");
    const std::vector<std::string> frames{"ui/icons/money", "ui/icons/science", "ui/icons/gift"};
    // The picture is the time multiplied by the rate, rounded down. At 4 a second the body gets 1,
    // 2, 3 and 4, where 3 and 4 wrap round to 0 and 1; at 2 a second the badge gets 0, 1, 1 and 2.
    // An empty track name means the animator's own object.
    object.AddComponent<Animator>(AnimationClip{.length = 1, .loops = true, .frames = {{"body", frames, 4}}});
    badge.AddComponent<Animator>(AnimationClip{.length = 1, .frames = {{"", frames, 2}}});

    std::vector<std::pair<std::string, std::string>> shown;
    for (int frame = 0; frame < 4; ++frame) {
        Frame(0.25);
        shown.emplace_back(body.sprite()->address, badge.sprite()->address);
    }
    EXPECT_THAT(shown, ElementsAre(std::pair(frames[1], frames[0]), std::pair(frames[2], frames[1]),
                                   std::pair(frames[0], frames[1]), std::pair(frames[1], frames[2])));

    // A track without frames leaves its picture as it is.
    badge.AddComponent<Animator>(AnimationClip{.length = 1, .frames = {{"", {}, 2}}});
    Frame(0.25);
    EXPECT_EQ(badge.sprite()->address, frames[2]);
}

} // namespace
} // namespace corvanta
