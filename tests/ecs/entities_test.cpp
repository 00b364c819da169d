/*
 * Exercises the entities, groups, collectors and entity indexes of a small context. Each test gets
 * its own context from the fixture, changes entities through their handles, and then asks the
 * groups, collectors or index that watch the context what they hold. Slots are used again after an
 * entity is destroyed, so many checks compare both the slot (id().record) and the handle itself.
 * Misuse is expected to throw and to leave the data as it was.
 */
#include "ecs/component_table_impl.h"
#include "ecs/entity_error.h"
#include "ecs/entity_index.h"
#include "ecs/toy_context.h"

#include <gmock/gmock.h>

namespace corvanta::toy {

// Defines the context that the header only declares. The event tests use the same context and
// define just the event systems.
CORVANTA_DEFINE_CONTEXT(Toy, toy, TOY_COMPONENTS)

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

struct Entities : testing::Test {
    ToyContext context;

    ToyEntity Named(const std::string& name) {
        const ToyEntity entity = context.CreateEntity();
        entity.AddName(name);
        return entity;
    }
};

TEST_F(Entities, MisuseThrowsAndChangesNothing) {
    const ToyEntity entity = Named("Ada");
    EXPECT_THROW(entity.health(), EntityError);
    EXPECT_THROW(entity.RemoveHealth(), EntityError);
    EXPECT_THROW(entity.AddName("Bo"), EntityError);
    EXPECT_EQ(entity.name().text, "Ada");

    // Replacing a component that is missing adds it, and setting a flag twice is no error. The
    // text lists the components by alphabet, not in the order they were added: Name came first
    // here and stands last.
    entity.ReplaceHealth(3);
    entity.SetHidden(true);
    entity.SetHidden(true);
    EXPECT_EQ(entity.ToString(), "Entity_0(Health, Hidden, Name)");
}

TEST_F(Entities, AStaleHandleIsNeverTakenForTheNextInItsSlot) {
    const ToyEntity old = Named("Ada");
    old.Destroy();
    const ToyEntity next = context.CreateEntity();
    // Without the same slot the rest would prove nothing, hence ASSERT. The creation index goes on
    // counting, 0 for the old entity and 1 for the next, while the slot number repeats.
    ASSERT_EQ(next.id().record, old.id().record);
    EXPECT_FALSE(next.hasName());
    EXPECT_EQ(next.creationIndex(), 1);

    // Now the slot holds a name again, so a handle that looked only at its slot would find "Bo"
    // and could rename or destroy the wrong entity.
    next.AddName("Bo");
    EXPECT_FALSE(old);
    EXPECT_NE(old, next);
    EXPECT_FALSE(old.hasName());
    EXPECT_THROW(old.ReplaceName("Cy"), EntityError);
    EXPECT_THROW(old.Destroy(), EntityError);
}

TEST_F(Entities, HandlesMayOutliveTheirContext) {
    auto first = std::make_unique<ToyContext>();
    // The handle, the group and the collector are all destroyed at the end of the test, after
    // their context, so their destructors must cope with that as well.
    const ScopedEntity<ToyEntity> held = first->CreateEntity();
    const Group<ToyEntity> group = first->GetGroup(ToyMatcher::Name);
    const Collector collector(group.core(), GroupEvent::Added);
    first.reset();

    // This entity is the first of the fixture's context, as the held one was of its own. It must
    // not bring the old handle back to life.
    Named("in the same page");
    EXPECT_FALSE(held);
    EXPECT_ANY_THROW(group.count());
}

TEST_F(Entities, ARetainedSlotWaitsForItsLastOwner) {
    const ToyEntity entity = context.CreateEntity();
    // Only the addresses of the two elements serve, as the identities of the owners; their values
    // are not read.
    const int owners[2]{};
    context.Retain(entity, &owners[0]);
    EXPECT_THROW(context.Retain(entity, &owners[0]), EntityError);
    EXPECT_THROW(context.Release(entity, &owners[1]), EntityError);
    context.Retain(entity, &owners[1]);
    entity.Destroy();

    // While an owner is left, a new entity must get another slot. The first turn runs with two
    // owners and the second with one; once both have released it, the next entity gets the slot.
    for (const int& owner : owners) {
        EXPECT_NE(context.CreateEntity().id().record, entity.id().record);
        context.Release(entity, &owner);
    }
    EXPECT_EQ(context.CreateEntity().id().record, entity.id().record);
}

TEST_F(Entities, AUniqueStaysOnOneEntity) {
    EXPECT_THROW(context.score(), EntityError);
    // With no score yet, this makes an entity to hold it. The second call changes the value on
    // that same entity, whereas SetScore insists that there is none and throws.
    context.ReplaceScore(1);
    const ToyEntity holder = context.scoreEntity();
    context.ReplaceScore(2);
    EXPECT_THROW(context.SetScore(3), EntityError);
    EXPECT_EQ(holder.score().value, 2);

    // A second holder can be made through the entity itself. The context then cannot say which one
    // is meant and throws, until the rival is gone.
    const ToyEntity rival = context.CreateEntity();
    rival.AddScore(4);
    EXPECT_THROW(context.scoreEntity(), EntityError);
    rival.Destroy();
    context.RemoveScore();
    EXPECT_FALSE(holder);

    // A unique flag is an entity that exists while the flag is set. Setting it twice makes no
    // second one, so the counts run 1, 1, 0, 0.
    for (const bool paused : {true, true, false, false}) {
        context.SetPaused(paused);
        EXPECT_EQ(context.count(), paused ? 1 : 0);
    }
}

TEST_F(Entities, AGroupTakesInThoseBeforeItAndFollowsEveryChange) {
    const ToyEntity early = Named("early");
    const auto matcher = ToyMatcher::AnyOf(ToyMatcher::Name, ToyMatcher::Health).NoneOf(ToyMatcher::Hidden);
    const Group<ToyEntity> shown = context.GetGroup(matcher);
    // Asking again with an equal matcher gives an equal group.
    EXPECT_EQ(shown, context.GetGroup(matcher));
    EXPECT_EQ(matcher.ToString(), "AnyOf(Health, Name).NoneOf(Hidden)");

    const ToyEntity late = context.CreateEntity();
    late.AddHealth(1);
    EXPECT_THAT(shown.GetEntities(), ElementsAre(early, late));
    // Hiding takes the entity out through NoneOf although it still has its name, which leaves one
    // member, as GetSingleEntity needs.
    early.SetHidden(true);
    EXPECT_EQ(shown.GetSingleEntity(), late);
    late.Destroy();
    early.SetHidden(false);
    EXPECT_THAT(shown.GetEntities(), ElementsAre(early));
    // A reset empties the group but leaves it usable, and creation indexes start from 0 again.
    context.Reset();
    EXPECT_EQ(shown.count(), 0);
    EXPECT_EQ(context.CreateEntity().creationIndex(), 0);
}

TEST_F(Entities, AWalkOverManyPagesSkipsThoseThatLeave) {
    std::vector<ToyEntity> all;
    for (int i = 0; i < 900; ++i)
        all.push_back(Named("one of many"));

    std::vector<int> met;
    // Each step destroys the entity it stands on and the two after it, so the walk meets 0, 3, 6
    // and so on up to 897, which is 300 of the 900. The creation index serves as the index into
    // the vector because the context is fresh.
    for (const ToyEntity entity : context.GetGroup(ToyMatcher::Name)) {
        met.push_back(entity.creationIndex());
        for (const int ahead : {0, 1, 2})
            all[met.back() + ahead].Destroy();
    }
    ASSERT_EQ(met.size(), 300u);
    EXPECT_EQ(met.back(), 897);
}

TEST_F(Entities, ACollectorHoldsEachOnceInOrderOfFirstChange) {
    const ToyEntity a = Named("a"), b = Named("b");
    // Collectors start empty: the names that a and b already have are not counted as added.
    Collector added(context.GetGroup(ToyMatcher::Name).core(), GroupEvent::Added);
    Collector removed(context.GetGroup(ToyMatcher::Name).core(), GroupEvent::Removed);
    // A replacement counts as both removed and added, even when the value is the same. The later
    // changes of b do not move it from its first place, and its destruction does not take it out.
    b.ReplaceName("b");
    a.ReplaceName("a");
    b.ReplaceName("bb");
    b.Destroy();
    const ToyEntity inSameSlot = Named("c");
    EXPECT_THAT(added.collected(), ElementsAre(b.id(), a.id(), inSameSlot.id()));
    EXPECT_THAT(removed.collected(), ElementsAre(b.id(), a.id()));

    // Clear empties a collector that goes on collecting; Deactivate empties it and stops it.
    added.Clear();
    removed.Deactivate();
    a.ReplaceName("aa");
    EXPECT_THAT(added.collected(), ElementsAre(a.id()));
    EXPECT_THAT(removed.collected(), IsEmpty());
}

TEST_F(Entities, CollectorsOfOneGroupKeepTheirOwnPaceThroughAFloodOfChanges) {
    const ToyEntity a = Named("a"), b = Named("b"), c = Named("c");
    GroupCore& names = context.GetGroup(ToyMatcher::Name).core();
    Collector slow(names, GroupEvent::Added), quick(names, GroupEvent::Added);
    c.ReplaceName("c");
    quick.Clear();
    // Three starting points on one group: slow saw the change of c, quick has cleared it away, and
    // late began after it. The flood that follows must neither lose c for the first nor show it to
    // the others.
    const Collector late(names, GroupEvent::Added);
    for (int i = 0; i < 40'000; ++i)
        b.ReplaceName("b");
    a.ReplaceName("a");
    EXPECT_THAT(slow.collected(), ElementsAre(c.id(), b.id(), a.id()));
    EXPECT_THAT(quick.collected(), ElementsAre(b.id(), a.id()));
    EXPECT_TRUE(late.Contains(a.id()));
    EXPECT_FALSE(late.Contains(c.id()));
}

TEST_F(Entities, AnIndexSetIsLive) {
    using Index = EntityIndex<ToyEntity, NameComponent>;
    const ToyEntity first = Named("Bo");
    EXPECT_THROW(context.GetEntityIndex("Name"), EntityError);
    // An index added late takes in the entities that already have the component.
    context.AddEntityIndex("Name", std::make_unique<Index>(ToyComponentsLookup::Name));
    auto& index = static_cast<Index&>(context.GetEntityIndex("Name"));
    // The references are taken once, "Ada" while nobody has that name, and must stay valid and
    // current through all changes below.
    const auto &adas = index.GetEntities("Ada"), &bos = index.GetEntities("Bo");
    EXPECT_THAT(bos, ElementsAre(first));

    const ToyEntity second = Named("Ada");
    first.ReplaceName("Ada");
    // The second was named Ada before the first was renamed, yet the first comes first: the order
    // is not that of entering the set.
    EXPECT_THAT(adas, ElementsAre(first, second));
    EXPECT_THAT(bos, IsEmpty());
    first.RemoveName();
    second.Destroy();
    EXPECT_THAT(adas, IsEmpty());
}

// In every build: the release build would otherwise erase past the end, or the next entity of the same key.
TEST_F(Entities, AnEntityThatAnIndexDoesNotHoldCannotLeaveIt) {
    using Index = EntityIndex<ToyEntity, NameComponent>;
    context.AddEntityIndex("Name", std::make_unique<Index>(ToyComponentsLookup::Name));
    auto& index = static_cast<Index&>(context.GetEntityIndex("Name"));
    const ToyEntity first = Named("Ada"), second = Named("Ada"), last = Named("Bo");
    // Both keep their names and leave just the index, so a second Leave looks for them under a key
    // that the entities still have.
    index.Leave(first);
    index.Leave(last);

    // Where the first was, a later entity of its key stands; where the last was, nothing does.
    for (const ToyEntity& gone : {first, last})
        EXPECT_THAT([&] { index.Leave(gone); },
                    ThrowsMessage<EntityError>(HasSubstr("is not in the index under its key")));
    // The failed call must not have taken out the second Ada in place of the first.
    EXPECT_THAT(index.GetEntities("Ada"), ElementsAre(second));
}

} // namespace
} // namespace corvanta::toy
