/*
 * Runs a Bot through visits and absences and records what it buys as a Timeline. The bot's events
 * drive the recording: each handler notes a purchase, and some also a milestone, while the
 * research handler decides when the level is complete. PlayLevel wraps one such run and moves the
 * game on after an ascension.
 */
#include "bot/playthrough.h"

#include "bot/bot.h"

#include <algorithm>

namespace corvanta {
namespace {

using Kind = Milestone::Kind;

constexpr int TICKS_PER_DEED = 4;
constexpr int TICKS_PER_FORCED_TICK = 60; // What the map uses for an absence of some hours.

int Ticks(std::chrono::seconds time) { return Settings::SecondsToTicks(static_cast<float>(time.count())); }

// The handlers capture this, so the object must stay where it was made.
class Playthrough : Owner {
public:
    explicit Playthrough(HeadlessGame& game) : game_(game), logic_(game.logic()), bot_(game) {
        bot_.Researched.Subscribe(*this, [this](const ResearchData& research) {
            Note(Kind::Research, research.Id(), GainOf(*game_.db().buildings.FindById(research.buildings[0])));
            isComplete_ = logic_.IsAscensionEnabled();
        });
        // Fires once per building, so filling a ship plot with a ship and two converters records
        // three purchases at the same moment.
        bot_.Built.Subscribe(*this, [this](const BuildingData& building) {
            if (built_.insert(&building).second)
                Note(Kind::FirstBuilding, building.name);
            else
                NotePurchase();
        });
        bot_.Upgraded.Subscribe(*this, [this](const UpgradeData&) { NotePurchase(); });
        bot_.BoughtStation.Subscribe(*this, [this](int station) { Note(Kind::Station, std::to_string(station)); });
    }

    // The period must be longer than either kind of visit, or the ticks left until the next one
    // would be negative. With the default habits there are at most 120 visits after the first.
    Timeline Play(const Habits& habits) {
        Visit(Ticks(habits.firstVisit));
        for (auto next = habits.period; next <= habits.patience && !isComplete_; next += habits.period) {
            // Whole blocks of 60 are forced and ordinary ticks cover the rest: a gap of 1,250
            // ticks becomes 20 forced ones and 50 ordinary.
            game_.ForcedTicks((Ticks(next) - game_.tick()) / TICKS_PER_FORCED_TICK, TICKS_PER_FORCED_TICK);
            game_.Ticks(Ticks(next) - game_.tick());
            Visit(Ticks(next + habits.visit));
        }
        return timeline_;
    }

private:
    void Visit(int untilTick) {
        while (game_.tick() < untilTick && !isComplete_) {
            bot_.Act();
            game_.Ticks(TICKS_PER_DEED);
        }
        // No visit follows a completed one, so the ascension is noted once.
        if (isComplete_)
            Note(Kind::Ascension, "");
    }

    void NotePurchase() { timeline_.purchases.emplace_back(Settings::TicksToSeconds(game_.tick())); }

    void Note(Kind kind, std::string id, double gain = 0) {
        // Comes first because the milestone takes its time from the purchase just added.
        NotePurchase();
        timeline_.milestones.push_back(
            {timeline_.purchases.back(), kind, std::move(id), logic_.GetPlayerMoneyStats().production, gain});
    }

    // Compares output per cell, so size does not flatter a building: 60 on two cells against 20 on
    // one gives 1.5. The result is 0 if there is no tier below.
    double GainOf(const BuildingData& building) const {
        const auto perCell = [&](const BuildingData& data) {
            return logic_.GetBuildingProto(data.name).production / (data.size.x * data.size.y);
        };
        for (const BuildingData& other : game_.db().buildings.GetBuildings())
            if (other.type == building.type && other.tier == building.tier - 1)
                return (perCell(building) / perCell(other)).ToDouble();
        return 0;
    }

    HeadlessGame& game_;
    MapLogic& logic_;
    Bot bot_;
    std::set<const BuildingData*> built_;
    Timeline timeline_;
    bool isComplete_ = false;
};

} // namespace

Timeline PlayLevel(HeadlessGame& game, const Habits& habits) {
    // The bot dies with this statement, before the game it refers to is restarted.
    Timeline timeline = Playthrough(game).Play(habits);
    if (game.logic().IsAscensionEnabled()) {
        game.logic().PlayerAscension();
        PlayerSave save = game.Snapshot();
        save.ResetForAscension();
        game.Restart(save);
    }
    return timeline;
}

} // namespace corvanta
