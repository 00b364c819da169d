/*
 * Checks the component numbering, unique components, entity indices and event delivery of the
 * game, economic and input contexts. Tests that need entities build their own Contexts, so no
 * state passes from one test to the next. Numbers, error text and event order are compared with
 * exact values, so adding or renaming a component can shift what is expected here. Events take the
 * longest path: a listener is put on an entity, components change, and GameEventSystems::Execute
 * then calls the listener.
 */
#include "ecs/entity_error.h"
#include "entities/contexts.h"
#include "entities/event_systems.h"

#include <gmock/gmock.h>

namespace corvanta {
namespace {

using testing::ElementsAre;

// Checked at compile time. The last condition is negated: an input entity must not pass for one
// that carries a timer.
static_assert(ITimerEntity<GameEntity> && ITimerStoppedEntity<EconomicEntity> && !ITimerEntity<InputEntity>);

TEST(Contexts, ComponentsAreNumberedAlphabeticallyWhateverTheCase) {
    using Game = GameComponentsLookup;
    using Economic = EconomicComponentsLookup;
    using Input = InputComponentsLookup;
    EXPECT_THAT((std::array{Game::TotalComponents, Economic::TotalComponents, Input::TotalComponents}),
                ElementsAre(48, 34, 19));
    // Two pairs here depend on ignoring case. Refiller is 34 and RefillEvent 35 because r comes
    // before v; by character code the capital E would put RefillEvent first. Engineers, 24,
    // precedes EngineerSentEvent, 25, because it ends where the other goes on.
    EXPECT_THAT((std::array{Game::Active, Game::AnyBuildingRemovedListener, Game::Engineers, Game::EngineerSentEvent,
                            Game::GameTimerStoppedListener, Game::Refiller, Game::RefillEvent, Game::Upgrade}),
                ElementsAre(0, 6, 24, 25, 28, 34, 35, 47));
    EXPECT_THAT((std::array{Economic::EconomicAnyTimerListener, Economic::Money, Input::InputBuildingsBoost}),
                ElementsAre(16, 23, 3));
    EXPECT_EQ(Game::componentNames[35], "RefillEvent");
    EXPECT_EQ(*Economic::componentTypes[Economic::Timer].type, typeid(TimerComponent));
}

TEST(Contexts, SettingAUniqueTwiceSaysWhatToDoInstead) {
    const Contexts contexts;
    contexts.economic().SetOfficesStats({});
    // The first call has already made the entity, so the throw must come from this second one.
    // StrEq compares the whole message, line breaks included.
    EXPECT_THAT([&] { contexts.economic().SetOfficesStats({}); },
                testing::ThrowsMessage<EntityError>(
                    testing::StrEq("Could not set OfficesStats!\n"
                                   "Economic already has an entity with OfficesStatsComponent!\n"
                                   "You should check if the context already has a officesStatsEntity before setting "
                                   "it or use context.ReplaceOfficesStats().")));
}

TEST(Contexts, EachWorldHasItsOwnSevenIndices) {
    const Contexts contexts, other;
    const GameContext& game = contexts.game();
    const GameEntity entity = contexts.game().CreateEntity();
    // False is a key like any other: the lookup by false below must find this entity.
    entity.AddActive(false);
    entity.AddBuilding("Office1", BuildingType::Office);
    entity.AddBuildingProto("proto", true, 0, 0, {});
    entity.AddPosition({3, -4}, 1);
    entity.AddResearch("research");
    entity.AddStation(7, false);
    entity.AddUpgrade("upgrade", 2);

    // The braced list can only be deduced because all the lookups return the same type.
    for (const auto& found : {GetEntitiesWithActive(game, false), GetEntitiesWithBuilding(game, BuildingType::Office),
                              GetEntitiesWithBuildingProto(game, "proto"), GetEntitiesWithPosition(game, {3, -4}),
                              GetEntitiesWithResearch(game, "research"), GetEntitiesWithStation(game, 7),
                              GetEntitiesWithUpgrade(game, "upgrade")})
        EXPECT_THAT(found, ElementsAre(entity));
    // The same two coordinates in the other order are a different key.
    EXPECT_TRUE(GetEntitiesWithPosition(game, {-4, 3}).empty());
    EXPECT_TRUE(GetEntitiesWithStation(other.game(), 7).empty());
    // Numbering starts at 0 in each world, although the first one has already created an entity.
    EXPECT_EQ(other.game().CreateEntity().creationIndex(), 0);
}

struct Ear : IActiveListener,
             IAnyActiveListener,
             IAnyBuildingRemovedListener,
             IAnyBuildingRemovedInfoListener,
             IAnySaveGameListener,
             IAnySuperShipActiveListener,
             IAscensionListener,
             IAnyEngineerSentEventListener {
    void OnActive(GameEntity, bool) override { heard += "own "; }
    void OnAnyActive(GameEntity, bool) override { heard += "active "; }
    void OnAnyBuildingRemoved(GameEntity) override { heard += "removed "; }
    void OnAnyBuildingRemovedInfo(GameEntity, const std::string& id, int, GameEntity) override { heard += id + " "; }
    void OnAnySaveGame(GameEntity, const std::shared_ptr<const PlayerSave>&) override { heard += "save "; }
    void OnAnySuperShipActive(GameEntity) override { heard += "ship "; }
    void OnAscension(GameEntity, int) override { heard += "ascension "; }
    void OnAnyEngineerSentEvent(GameEntity, GameEntity, bool) override { heard += "engineer"; }

    // Words are appended as the calls come, so one comparison checks the order and that nothing
    // was called twice.
    std::string heard;
};

TEST(Contexts, GameEventsComeInTheirOwnOrderAndNotInThatOfTheChanges) {
    Contexts contexts;
    GameContext& game = contexts.game();
    GameEventSystems events(contexts);
    Ear ear;
    const GameEntity entity = game.CreateEntity();
    entity.AddActiveListener(ear);
    entity.AddAnyActiveListener(ear);
    entity.AddAnyBuildingRemovedListener(ear);
    entity.AddAnyBuildingRemovedInfoListener(ear);
    entity.AddAnySaveGameListener(ear);
    entity.AddAnySuperShipActiveListener(ear);
    entity.AddAscensionListener(ear);
    entity.AddAnyEngineerSentEventListener(ear);

    // From here the changes run in reverse of the expected order, the engineer first and Active
    // last, so events told in the order of the changes would give a different string.
    entity.AddEngineerSentEvent({}, true);
    entity.AddAscension(1);
    game.SetSuperShipActive(true);
    entity.AddSaveGame(nullptr);
    entity.AddBuildingRemovedInfo("info", 0, {});
    entity.AddBuilding("Office1", BuildingType::Office);
    // Building comes and goes before Execute runs, and its removal must still be told.
    entity.RemoveBuilding();
    entity.AddActive(true);
    events.Execute();
    EXPECT_EQ(ear.heard, "own active removed info save ship ascension engineer");
}

} // namespace
} // namespace corvanta
