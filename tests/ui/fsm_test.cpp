/*
 * Drives a stack of screen states and compares the order in which they are entered, paused,
 * resumed and left. Four probes write each call into the machine's own log, and Happened() returns
 * what was added since it was last asked. Through their hooks the probes also make requests in the
 * middle of a transition, which is where the order is least obvious. Warnings and exceptions end
 * up in the LogRecorder, which some tests check as well.
 */
#include "support/log_recorder.h"
#include "ui/states/fsm.h"

#include <gmock/gmock.h>

namespace corvanta {
namespace {

/// Writes what happens to it into the machine's log.
struct Probe : FSMState {
    Probe(FSM& machine, std::string name) : FSMState(machine), name(std::move(name)) {}

    // The line is logged before the hook runs, so whatever the hook sets off appears after it.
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
    // Empty lets the machine enter the state; a text refuses entry and gives the reason.
    std::optional<std::string> WhyCannotEnter() const override { return refusal; }

    std::string name;
    std::function<void()> onEnter;
    std::optional<std::string> refusal;
    std::function<void()> onExit;
};

class FsmTest : public testing::Test {
protected:
    // Each test starts with `a` as the root, and the call to Happened() drops the entry of `a`
    // from what the test will see.
    FsmTest() {
        fsm.Switch(a);
        Happened();
    }

    /// Since the last call.
    std::string Happened() {
        // Skips the newline that separates old text from new: after "a enter" seen_ is 7, position
        // 7 is the newline and the new text starts at 8. With nothing new that start would lie
        // beyond the end, where substr throws, hence the min.
        std::string text = fsm.log().substr(std::min(fsm.log().size(), seen_ + 1));
        seen_ = fsm.log().size();
        std::ranges::replace(text, '\n', ',');
        return text;
    }

    LogRecorder log;
    // Comes before the probes, which are built from it and owned by it; the references below live
    // as long as the machine.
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
    // Pushing the state that is already on top leaves and enters it again instead of stacking it
    // twice.
    fsm.Push(c);
    EXPECT_EQ(Happened(), "a pause,b enter,b pause,c enter,c exit,c enter");

    // Each state that is uncovered on the way down is resumed before it is left, the root
    // included.
    fsm.Switch(d);
    EXPECT_EQ(Happened(), "c exit,b resume,b exit,a resume,a exit,d enter");

    // `d` is now the only state, and a root cannot be popped: the request is logged and changes
    // nothing.
    fsm.Pop();
    EXPECT_TRUE(d.isCurrent());
    EXPECT_TRUE(log.Contains("Can't pop state. Current state is root state"));
}

// They run in the order asked, and what one of them asks for in turn runs before those that were waiting already.
TEST_F(FsmTest, RequestsDuringATransitionWaitForItsEnd) {
    const struct {
        std::function<void()> requests;
        std::string expected;
    } cases[] = {
        {[&] { fsm.Push(c), fsm.Push(d); }, "a pause,b enter,b pause,c enter,c pause,d enter"},
        {[&] { fsm.Push(c), fsm.Pop(), fsm.Pop(); }, "a pause,b enter,b pause,c enter,c exit,b resume,b exit,a resume"},
        {[&] { fsm.Switch(d), fsm.Push(c); }, "a pause,b enter,b exit,a resume,a exit,d enter,d pause,c enter"},
        {[&] { fsm.Push(c), fsm.FlushToTop(); }, "a pause,b enter,b pause,c enter,c exit,b resume,b exit,a resume"},
        {[&] {
             // The Pop comes from the entry of `c`, when the Push of `d` is already waiting. It
             // still goes first, so `c` is gone before `d` opens over `b`.
             c.onEnter = [&] { fsm.Pop(); };
             fsm.Push(c), fsm.Push(d);
         },
         "a pause,b enter,b pause,c enter,c exit,b resume,b pause,d enter"},
    };
    for (const auto& [requests, expected] : cases) {
        b.onEnter = requests;
        fsm.Push(b);
        EXPECT_EQ(Happened(), expected);

        // Without this the hook on `c` would carry over into later cases. The Switch then brings
        // the stack back to `a` alone, as some cases end with other states on it.
        b.onEnter = c.onEnter = nullptr;
        fsm.Switch(a);
        Happened();
    }
    EXPECT_TRUE(log.messages().empty()) << "no warning";
}

TEST_F(FsmTest, ARefusedRequestDropsItselfAlone) {
    d.refusal = "not today";
    // Both requests wait until `b` has been entered. The first is refused and must not take the
    // second with it.
    b.onEnter = [&] { fsm.Switch(d), fsm.Push(c); };
    fsm.Push(b);
    EXPECT_EQ(Happened(), "a pause,b enter,b pause,c enter");

    b.onEnter = nullptr;
    fsm.Pop();
    fsm.Push(c);
    EXPECT_EQ(Happened(), "c exit,b resume,b pause,c enter") << "nothing of the refused request is left to run";
}

// The screens that a flush closes may ask for another as they go, such as a dialog; it opens over the screen that the
// flush made room for, with the next frame.
TEST_F(FsmTest, WhatAFlushedStateAsksForOpensOverWhatFollows) {
    fsm.Push(b);
    fsm.Push(c);
    Happened();
    // The exit of `b` happens inside the flush, so this request is made while the stack is still
    // being cleared.
    b.onExit = [&] { fsm.Push(d); };
    fsm.FlushToTop();
    fsm.Push(c);
    EXPECT_EQ(Happened(), "c exit,b resume,b exit,a resume,a pause,c enter");

    fsm.Update();
    EXPECT_EQ(Happened(), "c pause,d enter");

    // Otherwise the next exits of `b` would ask for `d` again.
    b.onExit = nullptr;
    fsm.Switch(a);
    fsm.Push(b);
    fsm.Push(c);
    Happened();
    // Asks `b` to close while the flush is already on its way to it. `b` is then left without
    // being resumed first.
    c.onExit = [&] { b.Close(); };
    fsm.FlushToTop();
    fsm.Push(b);
    fsm.Update();
    EXPECT_EQ(Happened(), "c exit,b exit,a resume,a pause,b enter") << "a close that waited ends no later visit";
    EXPECT_TRUE(b.isCurrent());
}

TEST_F(FsmTest, AStateThatThrowsLeavesTheMachineUsable) {
    b.onEnter = [] { throw std::runtime_error("broken screen"); };
    // The exception does not come out of Push; it is recorded as a failure, and a single Pop is
    // enough to get back to `a`.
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

    // Both requests are refused on the spot, and `b` is neither paused nor left for them.
    fsm.Switch(d);
    fsm.Push(d);
    b.onEnter = [&] { fsm.Switch(d); }; // Asked for during a transition, refused at its end.
    // `b` is on top already, so this enters it anew and runs the hook; that makes the third
    // refusal.
    fsm.Push(b);
    EXPECT_EQ(Happened(), "b exit,b enter");
    EXPECT_TRUE(b.isCurrent());
    EXPECT_EQ(refusals.size(), 3u);
    // The message names the type of the state and ends with the reason it gave.
    EXPECT_THAT(refusals.at(0), testing::AllOf(testing::HasSubstr("Probe"), testing::EndsWith("not today")));
    EXPECT_EQ(log.Count("not today"), 3);

    fsm.Pop();
    EXPECT_TRUE(a.isCurrent()) << "the state below is still there";
}

TEST_F(FsmTest, AStateClosesItselfAndNoOtherAndOnlyOnce) {
    // Closing again from within its own exit must not take away the state below as well.
    b.onExit = [&] { b.Close(); };
    // Every case starts from `a`, `b`, `c`. Closing `b` from under `c` takes both away without
    // resuming `b`. Closing `d`, which is not on the stack, or the root `a` does nothing, so there
    // the flush that follows accounts for the rest.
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
    EXPECT_FALSE(log.Contains("Can't pop state"));

    c.onEnter = [&] { c.Close(); };
    fsm.Push(c);
    EXPECT_EQ(Happened(), "a pause,c enter,c exit,a resume") << "from within its own entry";
}

TEST_F(FsmTest, EventsSwitchOrToggleAPopup) {
    fsm.AddPopupTransition(1, &a, b);
    // Event 2 leads to `c` from any state but those in the array, here `c` itself. The second 2
    // therefore finds no transition and is logged as not handled, while the second 1 closes the
    // popup that the first one opened.
    fsm.AddGlobalTransition(2, c, std::array<const FSMState*, 1>{&c});

    for (const int event : {1, 1, 2, 2})
        fsm.SpawnEvent(event);
    EXPECT_EQ(Happened(), "a pause,b enter,b exit,a resume,a exit,c enter");
    EXPECT_EQ(log.Count("Unit FSM: Event 2 not handled"), 1);
}

} // namespace
} // namespace corvanta
