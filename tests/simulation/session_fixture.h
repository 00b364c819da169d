// A session on a design small enough to reckon with by hand. A test prepares `save`, calls Start and plays.
//
// Stations are 6 by 6 cells, at (0, 0), (10, 0) and (10, 10); a fourth slot has no template. Each has obstacles on
// the three cells at the right of its top row. The catalogues are in session_fixture.cpp.
#pragma once

#include "data/settings.h"
#include "simulation/map_logic.h"
#include "support/fake_keeper.h"
#include "support/fake_platform.h"
#include "support/log_recorder.h"

#include <gmock/gmock.h>

namespace corvanta {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

MATCHER_P(IsAmount, expected, "") {
    *result_listener << "which is " << arg.ToDouble();
    return std::abs(arg.ToDouble() - expected) <= 1e-9 * std::max(1.0, std::abs(1.0 * expected));
}

/// The design that the sessions play: one object with the members that Profiles::Read takes.
std::string_view SmallDesign();

class SessionFixture : public testing::Test {
protected:
    static constexpr int IDLE = 0;
    static constexpr int UNLIMITED = -1;
    /// Put saves such a building with its design's lifetime, as a game would, and Start has it last this long.
    static constexpr int LONG = 1'000'000;

    SessionFixture();

    /// Adds buildings to the save, with this many ticks left.
    void Put(const std::string& id, const std::vector<Point>& cells, int ticks = UNLIMITED);
    void SetMoney(double amount) { save.economic.money = save.economic.maxMoney = {amount, 0}; }

    /// Begins a session from `save`.
    void Start();
    void Ticks(int count);

    /// Runs a tick that grants a store product.
    void Buy(const std::string& productId);
    void Build(const std::string& id, const std::vector<Point>& cells) { logic->PlayerBuild(Design(id), cells); }

    StaticDatabase& db() const { return *keeper.db(); }
    const BuildingData& Design(const std::string& id) const { return *db().buildings.FindById(id); }
    GameContext& game() const { return logic->contexts().game(); }
    EconomicContext& economic() const { return logic->contexts().economic(); }
    int tick() const { return game().currentTick().value; }
    EngNotation money() const { return logic->GetPlayerMoney(); }
    GameEntity At(Point cell) const { return logic->GetBuildingAt(cell); }
    bool Works(Point cell) const { return At(cell).active().value; }
    int TicksLeft(ITimerEntity auto entity) const { return entity.timer().expiresAt - tick(); }
    int HitPoints(Point cell) const { return logic->GetObstacle(cell, false).obstacle().hp; }
    int savesWritten() const { return log.Count("Saving at: "); }
    PlayerSave Snapshot() const;

    FakePlatform platform;
    Settings settings;
    LogRecorder log;
    FakeKeeper keeper;
    PlayerSave save; ///< A new game with 1000 money.
    MapLogic* logic = nullptr;

private:
    std::vector<Point> lasting_; ///< Where Put placed a building that lasts LONG.
};

} // namespace corvanta
