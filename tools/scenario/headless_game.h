// The real simulation with nothing around it: no window, no files, no store. Time moves only when it is told to.
// It brings its own Settings, Random and Clock, which hide any others for as long as it lives.
#pragma once

#include "base/random.h"
#include "data/design/profiles.h"
#include "data/settings.h"
#include "platform/clock.h"
#include "simulation/map_logic.h"
#include "simulation/save/new_game.h"
#include "simulation/simulation_host.h"

namespace corvanta {

class HeadlessGame final : SimulationHost {
public:
    /// Plays the current profile, and throws when that is missing or has no level. A design without any profile is
    /// played on a level without ground.
    explicit HeadlessGame(Profiles profiles, const PlayerSave& save = NewGame());
    ~HeadlessGame() override;

    const StaticDatabase& db() const { return db_; }
    const LevelData& level() const { return *level_; }

    /// Another object after each Restart.
    MapLogic& logic() const { return *logic_; }
    Contexts& contexts() const { return logic_->contexts(); }
    int tick() const { return contexts().game().currentTick().value; }

    void Ticks(int count);

    /// As the offline catch-up runs them: each counts for `step` ticks.
    void ForcedTicks(int count, int step);

    /// One tick that grants the product.
    void Purchase(const std::string& productId);

    /// The world as it would be saved, but undated.
    PlayerSave Snapshot() const;

    /// Ends the session and starts another from the save, at tick 0.
    void Restart(const PlayerSave& save);

private:
    struct StoppedClock final : Clock {
        DateTime utcNow() const override { return {}; }
        DateTime localNow() const override { return {}; }
    };

    double fixedTime() const override { return 0; }
    void SetPlayerSave(PlayerSave) override {}
    void KeepCopyOfSave() override {}
    std::optional<Product> GetNextPendingPurchase() override { return std::nullopt; }
    void ResolvePendingPurchase(const Product&) override {}
    void ReportEvent(const std::string&, const EventParameters&) override {}

    Settings settings_;
    Random random_{0};
    StoppedClock clock_;
    Profiles profiles_;
    const StaticDatabase& db_;
    const LevelData* level_ = nullptr;
    std::unique_ptr<MapLogic> logic_;
};

} // namespace corvanta
