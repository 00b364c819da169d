/*
 * Runs the simulation by hand: the constructor prepares the current profile's database and starts
 * a session, which then advances by single or forced ticks until a restart or the destructor ends
 * it.
 */
#include "scenario/headless_game.h"

#include "simulation/save/save_game_service.h"

#include <fmt/format.h>

namespace corvanta {
namespace {

const StaticDatabase& InitCurrent(Profiles& profiles) {
    if (profiles.dbs.empty())
        profiles.AddAndSetCurrent().maps.AddLevel(1, 1);
    StaticDatabase* db = profiles.Current();
    if (!db)
        throw std::runtime_error(fmt::format("The design has no profile called {:?}", profiles.current));
    db->Init();
    return *db;
}

} // namespace

// The database is a reference into profiles_, which must therefore be filled first.
HeadlessGame::HeadlessGame(Profiles profiles, const PlayerSave& save)
    : profiles_(std::move(profiles)), db_(InitCurrent(profiles_)) {
    Restart(save);
}

HeadlessGame::~HeadlessGame() { logic_->Deinit(); }

void HeadlessGame::Ticks(int count) {
    for (; count > 0; --count)
        logic_->TickInternal();
}

void HeadlessGame::ForcedTicks(int count, int step) {
    // A step of 5 makes an update count for 5 ticks and divides the rate by 5, so both still
    // describe the same speed.
    const auto setStep = [this](int ticks) {
        settings_.TICKS_PER_UPDATE = ticks;
        settings_.TICKS_PER_SECOND = Settings::TICKS_PER_SECOND_DEFAULT / static_cast<float>(ticks);
    };
    setStep(step);
    for (; count > 0; --count)
        logic_->ForcedTick();
    setStep(1);
}

void HeadlessGame::Purchase(const std::string& productId) {
    logic_->CheatPurchase({.id = productId});
    logic_->TickInternal();
}

PlayerSave HeadlessGame::Snapshot() const { return SaveGameService::Snapshot(contexts()); }

void HeadlessGame::Restart(const PlayerSave& save) {
    // Nothing is there to end on the constructor's call.
    if (logic_)
        logic_->Deinit();
    level_ = db_.maps.FindLastLevelData(save.map.id);
    logic_ = std::make_unique<MapLogic>(static_cast<SimulationHost&>(*this));
    logic_->Init(db_, save);
}

} // namespace corvanta
