/*
 * Drives one session: player commands become input entities, and a tick lets the systems carry
 * them out. Timed ticks come from Tick, which follows the host's clock, while most commands run an
 * extra tick at once through TickInternal. Saves travel the other way: a requested save comes back
 * as an event to OnAnySaveGame, which passes it to the host. Init must come before anything else,
 * and isBound_ and isTicking_ together decide whether a tick may run.
 */
#include "simulation/map_logic.h"

#include "simulation/simulation_host.h"
#include "simulation/systems/map_systems.h"

#include <stdexcept>

namespace corvanta {
namespace {

constexpr int LAST_TUTORIAL_STAGE = 999;

// Raises a flag for the length of a scope and then puts back its earlier value, also when an
// exception leaves the scope. Restoring the old value instead of false keeps an outer scope's flag
// raised.
class RaisedFlag {
public:
    explicit RaisedFlag(bool& flag) : flag_(flag), before_(std::exchange(flag, true)) {}
    ~RaisedFlag() { flag_ = before_; }

private:
    bool& flag_;
    bool before_;
};

} // namespace

MapLogic::MapLogic(SimulationHost& host) : host_(host) {}

MapLogic::~MapLogic() = default;

void MapLogic::Init(std::shared_ptr<Contexts> contexts, std::unique_ptr<Services> services,
                    const StaticDatabase& instanceDb, const LevelData& map, const PlayerSave& instanceSave) {
    contexts_ = std::move(contexts);
    services_ = std::move(services);
    db_ = &instanceDb;
    map_ = &map;

    // Needs contexts_, which is set above. Listening starts before the systems initialise, so a
    // save announced during that step is heard too.
    listener_ = CreateGameListener();
    listener_.AddAnySaveGameListener(this);
    // The services are made ready before the systems are given access to them.
    services_->Init(*contexts_, instanceDb, map);
    systems_ = std::make_unique<MapSystems>(SessionAccess(*contexts_, *services_, instanceDb, host_), instanceSave);
    systems_->Initialize();
    // Set last, so a tick asked for while the systems initialise is dropped.
    isBound_ = true;
}

void MapLogic::Init(const StaticDatabase& instanceDb, const PlayerSave& instanceSave) {
    const LevelData* level = instanceDb.maps.FindLastLevelData(instanceSave.map.id);
    if (level == nullptr)
        throw std::runtime_error("The design profile \"" + instanceDb.name + "\" has no level to play");
    // The level is passed by reference and its address kept, so it has to live as long as the
    // session, like the design it belongs to.
    Init(std::make_shared<Contexts>(), std::make_unique<Services>(), instanceDb, *level, instanceSave);
}

void MapLogic::Deinit() {
    // Clears the flag before the teardown starts, so a second call, or one made from within the
    // teardown, returns here.
    if (!std::exchange(isBound_, false))
        return;
    // Goes first, so nothing announced during the teardown reaches the host as a save. The
    // services go last because the systems have access to them. The contexts are kept, since
    // queries read them.
    listener_.Reset();
    systems_->DeactivateReactiveSystems();
    systems_->TearDown();
    services_->Deinit();
}

void MapLogic::Tick() {
    if (!canTick())
        return;
    if (!clock_.isSet()) {
        StartClock();
        RegularTick();
    }
    const double step = 1.0 / Settings::Instance().TICKS_PER_SECOND;
    // isBound_ is tested again before each step because a tick may end the session. At 2 ticks per
    // second the step is 0.5 seconds.
    while (isBound_ && clock_.TryStep(host_.fixedTime(), step))
        RegularTick();
}

void MapLogic::StartClock() {
    if (!clock_.isSet())
        clock_.Set(host_.fixedTime());
}

void MapLogic::RegularTick() {
    // The purchase is queued before the tick and resolved only after it, so an exception from the
    // tick leaves it unresolved.
    const std::optional<Product> product = host_.GetNextPendingPurchase();
    if (product)
        NewCommand().AddPurchase(*product);
    TickInternal();
    if (product)
        host_.ResolvePendingPurchase(*product);
}

void MapLogic::ForcedTick() {
    // Stays raised for the whole tick, so views asked to redraw by its events see IsResumingGame
    // as true.
    const RaisedFlag forced(makingForcedTick_);
    TickInternal();
}

void MapLogic::TickInternal() {
    if (!canTick())
        return;
    // Covers Cleanup as well as Execute, so a command given by a listener in either cannot start a
    // second tick inside this one.
    const RaisedFlag ticking(isTicking_);
    systems_->Execute();
    systems_->Cleanup();
}

void MapLogic::OnAnySaveGame(GameEntity, const std::shared_ptr<const PlayerSave>& save) {
    // An event without a save is ignored. Otherwise the host gets its own copy, as the shared one
    // is const.
    if (save)
        host_.SetPlayerSave(*save);
}

void MapLogic::addSaveGame() {
    RequestSave(game());
    TickInternal();
}

void MapLogic::PlayerBuild(const BuildingData& building, const std::vector<Point>& positions) {
    NewCommand().AddInputBuild(building.name, positions);
    TickInternal();
}

void MapLogic::PlayerErase(const std::vector<Point>& positions) {
    NewCommand().AddInputErase(positions);
    TickInternal();
}

void MapLogic::PlayerRefill(Point pos) {
    NewCommand().AddInputRefill(pos);
    TickInternal();
}

void MapLogic::PlayerRemoveObstacle(Point position, RemoveObstacleType type) {
    NewCommand().AddInputRemoveObstacle(position, type);
    TickInternal();
}

void MapLogic::PlayerBuyResearch(const ResearchData& data) {
    // Passes the address of the design entry, not a copy, so the entry must outlive the command.
    NewCommand().AddInputBuyResearch(&data);
    TickInternal();
}

void MapLogic::PlayerBuyUpgrade(const UpgradeData& data) {
    NewCommand().AddInputBuyUpgrade(&data);
    TickInternal();
}

void MapLogic::PlayerBuyStation(int stationId) {
    NewCommand().AddInputBuyStation(stationId, false);
    TickInternal();
}

void MapLogic::PlayerBuildingsBoostAds(int percent, float seconds) {
    // Turns a bonus into a factor: 50 percent gives 1.5. Without the cast the integer division
    // would make 50 / 100 zero.
    services_->economic.AddInputBuildingsBoost(1 + static_cast<float>(percent) / 100, seconds, true);
    TickInternal();
}

void MapLogic::PlayerDoubleIncome(EngNotation money, EngNotation science) {
    NewCommand().AddInputDoubleIncome(money, science);
    TickInternal();
}

void MapLogic::PlayerSubsidy(EngNotation money, EngNotation science) {
    NewCommand().AddInputSubsidy(money, science);
    TickInternal();
}

void MapLogic::PlayerSetCurrentSkin(SkinType type) {
    NewCommand().AddInputSetSkin(type);
    TickInternal();
}

void MapLogic::PlayerAscension() {
    if (!IsAscensionEnabled())
        return;
    // Asks for the next ascension by number, so 2 becomes 3; the saturated sum keeps the count
    // from overflowing.
    NewCommand().AddInputAscension(SaturatedSum(game().ascension().value, 1));
    TickInternal();
}

void MapLogic::PlayerApplyOfficesUpgrade() {
    // The timer on this entity is the cooldown, so while it is there the upgrade cannot be applied
    // again.
    if (GetMoneyMultiplierEntity().hasTimer())
        return;
    // The cooldown goes from seconds to ticks, and then to an expiration, which is the form the
    // command takes.
    const int cooldown = Settings::SecondsToTicks(Settings::OFFICES_UPGRADE_COOLDOWN_SECONDS);
    NewCommand().AddInputApplyOfficesProductionMultiplier(Settings::OFFICES_UPGRADE_PERCENT / 100.f,
                                                          EntityService::ConvertTimerToExpiration(game(), cooldown));
    TickInternal();
}

void MapLogic::PlayerSellEnergy() { NewCommand().SetInputSell(true); }
void MapLogic::SpawnSuperShip() { NewCommand().AddInputLaunchSuperShip(0); }
void MapLogic::DespawnSuperShip() { NewCommand().AddInputClickSuperShip(0); }
void MapLogic::PlayerCheat(CheatType type) { NewCommand().AddInputCheat(type); }
void MapLogic::CheatPurchase(const Product& product) { NewCommand().AddPurchase(product); }

void MapLogic::CheatCompleteTutorials() {
    // Changes the stage directly instead of through a command, so it holds at once; only the save
    // request waits for a tick.
    game().ReplaceTutorial(LAST_TUTORIAL_STAGE);
    RequestSave(game());
}

} // namespace corvanta
