#include "support/log_recorder.h"
#include "ui/states/fsm.h"

#include <gmock/gmock.h>

namespace corvanta {
namespace {

/// Writes what happens to it into the machine's log.
struct Probe : FSMState {
    Probe(FSM& machine, std::string name) : FSMState(machine), name(std::move(name)) {}

    void Enter() override {
        fsm.Log(name + " enter");
        if (onEnter)
            onEnter();
    }
    void Exit() override {
        fsm.Log(name + " exit");
        if (onExit)
            onExit();
    }
    void Pause() override { fsm.Log(name + " pause"); }
    void Resume() override { fsm.Log(name + " resume"); }
    std::optional<std::string> WhyCannotEnter() const override { return refusal; }

    std::string name;
    std::function<void()> onEnter;
    std::optional<std::string> refusal;
    std::function<void()> onExit;
};

class FsmTest : public testing::Test {
protected:
    FsmTest() {
        fsm.Switch(a);
        Happened();
    }

    /// Since the last call.
    std::string Happened() {
        std::string text = fsm.log().substr(std::min(fsm.log().size(), seen_ + 1));
        seen_ = fsm.log().size();
        std::ranges::replace(text, '\n', ',');
        return text;
    }

    LogRecorder log;
    FSM fsm;
    Probe& a = fsm.AddState(std::make_unique<Probe>(fsm, "a"));
    Probe& b = fsm.AddState(std::make_unique<Probe>(fsm, "b"));
    Probe& c = fsm.AddState(std::make_unique<Probe>(fsm, "c"));
    Probe& d = fsm.AddState(std::make_unique<Probe>(fsm, "d"));

private:
    std::size_t seen_ = 0;
};

TEST_F(FsmTest, ASwitchUnwindsTheStackFromTheTop) {
    fsm.Push(b);
    fsm.Push(c);
    fsm.Push(c);
    EXPECT_EQ(Happened(), "a pause,b enter,b pause,c enter,c exit,c enter");

    fsm.Switch(d);
    EXPECT_EQ(Happened(), "c exit,b resume,b exit,a resume,a exit,d enter");

    fsm.Pop();
    EXPECT_TRUE(d.isCurrent());
    EXPECT_TRUE(log.Contains("Can't pop state. Current state is root state"));
}

TEST_F(FsmTest, RequestsDuringATransitionWaitForItsEnd) {
    const struct {
        std::function<void()> requests;
        std::string expected;
        int warnings;
    } cases[] = {
        {[&] { fsm.Push(c), fsm.Push(d); }, "a pause,b enter,b pause,c enter", 1},
        {[&] { fsm.Push(c), fsm.Pop(), fsm.Pop(); }, "a pause,b enter,b exit,a resume,a pause,c enter", 1},
        {[&] { fsm.Push(c), fsm.Switch(d); }, "a pause,b enter,b exit,a resume,a exit,d enter", 0},
        {[&] { fsm.Push(c), fsm.FlushToTop(); }, "a pause,b enter,b exit,a resume", 0},
    };
    for (const auto& [requests, expected, warnings] : cases) {
        b.onEnter = requests;
        fsm.Push(b);
        EXPECT_EQ(Happened(), expected);
        EXPECT_EQ(log.Count("Too many state switches"), warnings) << expected;

        fsm.Switch(a);
        Happened();
        log.Clear();
    }
}

TEST_F(FsmTest, AStateThatThrowsLeavesTheMachineUsable) {
    b.onEnter = [] { throw std::runtime_error("broken screen"); };
    fsm.Push(b);
    fsm.Pop();

    EXPECT_TRUE(a.isCurrent());
    EXPECT_THAT(log.failures(), testing::ElementsAre("broken screen"));
}

TEST_F(FsmTest, AStateThatRefusesLeavesTheStackAsItWas) {
    std::vector<std::string> refusals;
    const Owner listener;
    fsm.EntryRefused.Subscribe(listener, [&](const std::string& why) { refusals.push_back(why); });
    d.refusal = "not today";
    fsm.Push(b);
    Happened();

    fsm.Switch(d);
    fsm.Push(d);
    b.onEnter = [&] { fsm.Switch(d); }; // Asked for during a transition, refused at its end.
    fsm.Push(b);
    EXPECT_EQ(Happened(), "b exit,b enter");
    EXPECT_TRUE(b.isCurrent());
    EXPECT_EQ(refusals.size(), 3u);
    EXPECT_THAT(refusals.at(0), testing::AllOf(testing::HasSubstr("Probe"), testing::EndsWith("not today")));
    EXPECT_EQ(log.Count("not today"), 3);

    fsm.Pop();
    EXPECT_TRUE(a.isCurrent()) << "the state below is still there";
}

TEST_F(FsmTest, AStateClosesItselfAndNoOtherAndOnlyOnce) {
    b.onExit = [&] { b.Close(); };
    const struct {
        std::function<void()> close;
        std::string expected;
    } cases[] = {
        {[&] { b.Close(), b.Close(); }, "c exit,b exit,a resume"},
        {[&] { d.Close(), c.Close(), c.Close(); }, "c exit,b resume,b exit,a resume"},
        {[&] { a.Close(); }, "c exit,b resume,b exit,a resume"},
    };
    for (const auto& [close, expected] : cases) {
        fsm.Push(b);
        fsm.Push(c);
        Happened();
        close();
        fsm.FlushToTop();
        EXPECT_EQ(Happened(), expected);
        EXPECT_TRUE(a.isCurrent());
    }
    EXPECT_FALSE(log.Contains("Too many state switches") || log.Contains("Can't pop state"));

    c.onEnter = [&] { c.Close(); };
    fsm.Push(c);
    EXPECT_EQ(Happened(), "a pause,c enter,c exit,a resume") << "from within its own entry";
}

TEST_F(FsmTest, EventsSwitchOrToggleAPopup) {
    fsm.AddPopupTransition(1, &a, b);
    fsm.AddGlobalTransition(2, c, std::array<const FSMState*, 1>{&c});

    for (const int event : {1, 1, 2, 2})
        fsm.SpawnEvent(event);
    EXPECT_EQ(Happened(), "a pause,b enter,b exit,a resume,a exit,c enter");
    EXPECT_EQ(log.Count("Unit FSM: Event 2 not handled"), 1);
}

} // namespace
} // namespace corvanta
