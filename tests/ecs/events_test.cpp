/*
 * Checks which calls listeners get when the event systems run. Changes to entities are gathered
 * until Systems::Execute, and Pass runs it once and hands over what was heard, emptying the list.
 * All ears of a test write into one shared list, so it also shows the order between listeners.
 * Actions hung into an ear or a renamer change the context in the middle of a pass.
 */
#include "ecs/component_table_impl.h"
#include "ecs/toy_context.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <functional>

namespace corvanta::toy {

CORVANTA_DEFINE_EVENT_SYSTEMS(Toy, toy, TOY_COMPONENTS)

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Calls = std::vector<std::string>;

/// Notes each call under its own name, then does what the test wants done from inside it.
struct Ear : IHealthListener, IAnyHealthListener, IAnyNameListener, IAnyNameRemovedListener {
    Ear(Calls& heard, std::string called) : calls(heard), name(std::move(called)) {}

    void OnHealth(ToyEntity, int value) override { Note(fmt::format("own {}", value)); }
    void OnAnyHealth(ToyEntity, int value) override { Note(std::to_string(value)); }
    void OnAnyName(ToyEntity, const std::string& text) override { Note(text); }
    // The handle may already be dead when a removal is told, which is how a listener tells a lost
    // name from a destroyed entity.
    void OnAnyNameRemoved(ToyEntity entity) override { Note(entity ? "unnamed" : "destroyed"); }

    void Note(const std::string& what) {
        calls.push_back(name + " " + what);
        // The action is taken out before it runs, so it happens once even if it throws. The call
        // is noted first and therefore stays in the list whatever the action does.
        if (const auto action = std::exchange(once, nullptr))
            action();
    }

    Calls& calls;
    std::string name;
    std::function<void()> once;
};

/// Keeps a view of the text it was handed while it changes the entity, and reads the view again afterwards.
struct Renamer : IAnyNameListener {
    void OnAnyName(ToyEntity entity, const std::string& text) override {
        const std::string_view told = text;
        // Compares addresses, not texts: the listener must be given the stored string and no copy
        // of it.
        wasHandedTheComponent = &text == &entity.name().text;
        if (change)
            change(entity);
        // Reads through the view made before the change, so memory freed or overwritten in between
        // would show here.
        reread = told;
    }

    std::function<void(ToyEntity)> change;
    bool wasHandedTheComponent = false;
    std::string reread;
};

// The order of the members matters: the ears bind to the list declared before them, and the
// systems are destroyed before the context they were set up with.
struct ChangeEvents : testing::Test {
    ChangeEvents() { AddEventSystems(systems, context); }

    Calls Pass() {
        systems.Execute();
        return std::exchange(calls, {});
    }

    // Registers for the events of any entity, on a new entity that serves just as the holder.
    // Destroying the holder ends the registrations.
    ToyEntity Listen(Ear& ear) {
        const ToyEntity holder = context.CreateEntity();
        holder.AddAnyHealthListener(ear);
        holder.AddAnyNameListener(ear);
        holder.AddAnyNameRemovedListener(ear);
        return holder;
    }

    // Works whether or not they have health yet, and touches x before y, which sets the order of
    // the calls unless y was changed earlier.
    void ChangeBoth() {
        x.ReplaceHealth(1);
        y.ReplaceHealth(2);
    }

    ToyContext context;
    Systems systems;
    Calls calls;
    Ear a{calls, "a"}, b{calls, "b"};
    ToyEntity x = context.CreateEntity(), y = context.CreateEntity();
};

TEST_F(ChangeEvents, APassTellsTheLastValueOnceInOrderOfFirstChange) {
    y.AddHealth(7);
    ChangeBoth();
    Listen(a);
    x.AddHealthListener(b);
    // The listeners came after the changes but before the pass, so they hear them. An entity's own
    // listeners come before those for any entity. y was changed first and is told first, with its
    // last value 2 and not 7.
    EXPECT_THAT(Pass(), ElementsAre("b own 1", "a 2", "a 1"));
    EXPECT_THAT(Pass(), IsEmpty());

    // The same value given again still counts as a change.
    y.ReplaceHealth(2);
    EXPECT_THAT(Pass(), ElementsAre("a 2"));
}

TEST_F(ChangeEvents, WhatNobodyHeardIsNotToldLater) {
    ChangeBoth();
    // With no listener there, the pass uses up the changes, and those who come later hear nothing
    // of them.
    Pass();
    Listen(a);
    x.AddHealthListener(a);
    EXPECT_THAT(Pass(), IsEmpty());
}

TEST_F(ChangeEvents, OnlyWhatIsStillGoneCountsAsRemoved) {
    Listen(a);
    x.AddName("x");
    y.AddName("y");
    Pass();

    x.RemoveName();
    x.AddName("back");
    y.ReplaceName("never told");
    y.Destroy();
    // x had a name again by the time of the pass, so its removal is not told. y is gone, so its
    // new name is not told but its removal is.
    EXPECT_THAT(Pass(), ElementsAre("a back", "a destroyed"));
    x.RemoveName();
    EXPECT_THAT(Pass(), ElementsAre("a unnamed"));
}

TEST_F(ChangeEvents, EachRegistrationCounts) {
    x.AddHealthListener(a);
    x.AddHealthListener(b);
    x.AddHealthListener(a);
    // Takes out one registration, the earlier of the two of a, which leaves b and then a.
    x.RemoveHealthListener(a);
    ChangeBoth();
    EXPECT_THAT(Pass(), ElementsAre("b own 1", "a own 1"));

    x.RemoveHealthListener(a);
    // With false the component stays although its list is now empty. The next call finds no b to
    // remove, but takes the empty component away.
    x.RemoveHealthListener(b, false);
    EXPECT_THAT(x.healthListener().value, IsEmpty());
    x.RemoveHealthListener(b);
    EXPECT_FALSE(x.hasHealthListener());
}

TEST_F(ChangeEvents, AListThatChangesDuringItsCallsCountsFromTheNextEntity) {
    const ToyEntity holder = Listen(a);
    holder.AddAnyHealthListener(b);
    Ear late(calls, "late");
    // Runs while x is being told. The list for x is already settled, so b still hears of x; for y
    // the lists are read anew and hold just the late ear.
    a.once = [&] {
        holder.RemoveAnyHealthListener(a);
        holder.RemoveAnyHealthListener(b);
        Listen(late);
    };
    ChangeBoth();
    EXPECT_THAT(Pass(), ElementsAre("a 1", "b 1", "late 2"));
}

TEST_F(ChangeEvents, WhatIsDestroyedDuringAPassIsSkipped) {
    auto doomed = std::make_unique<Ear>(calls, "doomed");
    Listen(a).AddAnyHealthListener(*doomed);
    const ToyEntity other = Listen(b);
    // Unlike a listener that is merely removed, a destroyed one must not be called even for the
    // entity under way. The doomed ear is not taken off the list first, b loses its holder, and y
    // would have been the next to be told.
    a.once = [&] {
        doomed.reset();
        other.Destroy();
        y.Destroy();
    };
    ChangeBoth();
    EXPECT_THAT(Pass(), ElementsAre("a 1"));
}

TEST_F(ChangeEvents, AListenersChangeIsToldInThisPassOnlyByALaterSystem) {
    Listen(a);
    Listen(b);
    // Health is told before names. The new name is thus still told in this pass, while the new
    // health waits for the next. b hears 1 although x already has 9.
    a.once = [&] {
        x.ReplaceHealth(9);
        x.AddName("named");
    };
    x.AddHealth(1);
    EXPECT_THAT(Pass(), ElementsAre("a 1", "b 1", "a named", "b named"));
    EXPECT_THAT(Pass(), ElementsAre("a 9", "b 9"));
}

TEST_F(ChangeEvents, AListenerIsHandedTheComponentItself) {
    Renamer renamer;
    context.CreateEntity().AddAnyNameListener(renamer);
    x.AddName("a name too long to be kept inside the string");
    Pass();
    EXPECT_TRUE(renamer.wasHandedTheComponent);
    EXPECT_EQ(renamer.reread, "a name too long to be kept inside the string");
}

// Whatever a listener does to the component it hears of, it and the listeners after it go on reading the values of
// the entity's turn, from memory that is still theirs. The names are long enough to live on the heap.
const std::string BEFORE = "the name that the pass tells of", AFTER = "the name that a listener gives";

// The parameters are plain function pointers, so the lambdas below can have no captures and are
// handed the context.
struct ChangesDuringTheCalls : ChangeEvents, testing::WithParamInterface<void (*)(ToyContext&, ToyEntity)> {};

TEST_P(ChangesDuringTheCalls, LeaveTheValuesOfTheTurn) {
    Renamer renamer;
    // The renamer is registered first, so b is called after the change and shows whether later
    // listeners still get the old name.
    context.CreateEntity().AddAnyNameListener(renamer);
    context.CreateEntity().AddAnyNameListener(b);
    renamer.change = [&](ToyEntity entity) { GetParam()(context, entity); };
    x.AddName(BEFORE);
    EXPECT_THAT(Pass(), ElementsAre("b " + BEFORE));
    EXPECT_EQ(renamer.reread, BEFORE);
}

INSTANTIATE_TEST_SUITE_P(ChangeEvents, ChangesDuringTheCalls,
                         testing::Values([](ToyContext&, ToyEntity entity) { entity.ReplaceName(AFTER); },
                                         [](ToyContext&, ToyEntity entity) {
                                             entity.RemoveName();
                                             entity.AddName(AFTER);
                                         },
                                         [](ToyContext& context, ToyEntity entity) {
                                             // The new entity is named right after the
                                             // destruction, when it could take over the place just
                                             // given up and overwrite the text being told.
                                             entity.Destroy();
                                             context.CreateEntity().AddName(AFTER);
                                         }));

TEST_F(ChangeEvents, AFailureLosesTheRestOfItsPassAndNoMore) {
    Listen(a);
    a.once = [] { throw std::runtime_error("listener"); };
    ChangeBoth();
    // Calls Execute directly and not Pass, so "a 1", noted before the throw, is still in the list
    // at the end. The change of y to 2 is lost, and the next pass works as usual.
    EXPECT_THROW(systems.Execute(), std::runtime_error);
    x.ReplaceHealth(3);
    EXPECT_THAT(Pass(), ElementsAre("a 1", "a 3"));
}

} // namespace
} // namespace corvanta::toy
