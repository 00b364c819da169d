/*
 * Pins down what happens when an object ends while something still refers to it: a Handle goes
 * stale, and an Event copes with listeners that leave, arrive, throw or destroy it during a raise.
 */
#include "base/event.h"
#include "support/log_recorder.h"

#include <gmock/gmock.h>

#include <optional>

namespace corvanta {
namespace {

using testing::ElementsAre;

struct Thing : Owner {
    int value = 7;
};

TEST(Handle, GoesStaleWithItsObjectEvenWhenTheCounterIsReused) {
    std::optional<Thing> thing(std::in_place);
    const Handle<Thing> handle = *thing;
    EXPECT_EQ(handle->value, 7);

    // Its successor takes both its place and its counter.
    thing.emplace();
    // A handle that compared addresses alone would take the new Thing for the old one.
    EXPECT_FALSE(handle);
    EXPECT_THROW(handle->value = 1, std::logic_error);
    EXPECT_EQ(thing->value, 7);
}

TEST(Event, SkipsListenersRemovedDuringARaiseAndDefersThoseAdded) {
    Event<> event;
    Owner first, second, third;
    std::vector<int> calls;
    // The first raise records only 1, since second is gone before its turn; the next records only
    // 3.
    event.Subscribe(first, [&] {
        calls.push_back(1);
        event.Unsubscribe(first);
        second.EndOwned();
        event.Subscribe(third, [&] { calls.push_back(3); });
    });
    event.Subscribe(second, [&] { calls.push_back(2); });

    event();
    EXPECT_THAT(calls, ElementsAre(1));
    event();
    EXPECT_THAT(calls, ElementsAre(1, 3));
}

TEST(Event, SurvivesAListenerThatThrowsAndOneThatDestroysIt) {
    const LogRecorder log;
    auto event = std::make_unique<Event<>>();
    const Owner owner;
    event->Subscribe(owner, [] { throw std::runtime_error("broken listener"); });
    // Still reached, because the exception before it is logged and not passed on.
    event->Subscribe(owner, [&] { event.reset(); });
    event->Subscribe(owner, [] { FAIL() << "called after its event was destroyed"; });

    (*event)();
    EXPECT_EQ(event, nullptr);
    EXPECT_THAT(log.failures(), ElementsAre("broken listener"));
}

} // namespace
} // namespace corvanta
