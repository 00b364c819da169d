/*
 * Turns the active buildings into production rates, and bounds the stored energy by its capacity.
 * SyncStats adds up the buildings, splits the energy between offices and storage, applies the
 * multipliers and writes the rates to the economic context, where the systems that credit income
 * read them. The rates are not refreshed on their own: they stand until SyncStats runs again. Init
 * must come before any call that uses the contexts or the database.
 */
#include "simulation/world/economic_service.h"

#include "base/log.h"
#include "simulation/world/entity_service.h"

#include <chrono>
#include <cmath>

namespace corvanta {

void EconomicService::Init(Contexts& contexts, const StaticDatabase& staticDatabase) {
    contexts_ = &contexts;
    db_ = &staticDatabase;
}

EconomicService::Totals EconomicService::SumActiveBuildings() const {
    // Storage starts from the design's base amount, so there is room for energy without a single
    // battery.
    Totals totals{.storage = db_->maxEnergyStore};
    for (const GameEntity building : GetEntitiesWithActive(contexts_->game(), true)) {
        const auto [data, proto] = entityService_.OriginOf(building);
        const EngNotation production = proto.buildingProto().production;
        switch (data->type) {
        case BuildingType::Energy: totals.energy += production; break;
        case BuildingType::Research: totals.science += production; break;
        case BuildingType::Battery: totals.storage += production; break;
        case BuildingType::Office: totals.officeCapacity += production; break;
        // A converter's yield is read from its own component, not from the prototype that the
        // other types use.
        case BuildingType::OreConverter: totals.energy += building.oreConverter().production; break;
        default: break;
        }
    }
    return totals;
}

void EconomicService::SyncStats() {
    const auto start = std::chrono::steady_clock::now();
    EconomicContext& economic = contexts_->economic();
    Totals totals = SumActiveBuildings();
    EngNotation& energy = totals.energy;
    EngNotation capacity = totals.officeCapacity * economic.officesProductionMultiplier().multiplier;

    // Energy 100 against capacity 60 gives money 60 and a surplus of 40; against capacity 150 it
    // gives money 100 and no surplus.
    EngNotation money = EngNotation::Min(capacity, energy);
    const auto repair = [&](EngNotation& production, std::string_view what) {
        if (production.m < 0) {
            Log::Warning("{} production < 0! Energy max prod: {}, Money max prod: {}.", what, energy.ToString(),
                         money.ToString());
            production = EngNotation::zero;
        }
    };
    repair(money, "Money");
    EngNotation surplus = energy - money;
    repair(surplus, "Energy");

    // Scaling comes after the split, so the shares keep their proportion: a premium of 2 turns
    // 100, 60 and 40 into 200, 120 and 80. Science is scaled by the boost alone, storage by
    // neither.
    const float premium = Settings::GetPremiumModByLevel(economic.premiumAccount().level);
    for (EngNotation* rate : {&money, &capacity, &surplus, &energy})
        *rate = *rate * premium;
    if (const EconomicEntity boost = economic.buildingsBoostEntity(); boost.hasTimer())
        for (EngNotation* rate : {&money, &capacity, &surplus, &energy, &totals.science})
            *rate = *rate * boost.buildingsBoost().multiplier;

    // Without capacity there is nothing to divide by, and the previous ratio stays.
    if (capacity > EngNotation::zero)
        economic.ReplaceOfficesStats(energy / capacity);
    economic.ReplaceMoneyStats(capacity, money);
    economic.ReplaceScienceStats(totals.science);
    economic.ReplaceEnergyStats(energy, surplus, totals.storage);
    Log::Info("Synchronization time: {} ms.",
              (std::chrono::steady_clock::now() - start) / std::chrono::milliseconds(1));
}

void EconomicService::SetMoney(EngNotation value) {
    EconomicContext& economic = contexts_->economic();
    // Spending leaves the maximum alone: with a maximum of 80, a balance of 50 keeps it at 80 and
    // one of 90 raises it to 90.
    economic.ReplaceMoney(value, EngNotation::Max(economic.money().maxValue, value));
}

void EconomicService::StoreEnergy(EngNotation value) {
    EconomicContext& economic = contexts_->economic();
    const EngNotation capacity = economic.energyStats().maxStore;
    // Exactly full does not count as overflowing. The capacity is the one from the last SyncStats.
    const bool overflows = value > capacity;
    economic.ReplaceEnergy(overflows ? capacity : value, overflows);
}

void EconomicService::AddInputBuildingsBoost(float multiplier, float seconds, bool ads) {
    const int expiresAt = EntityService::ConvertTimerToExpiration(contexts_->game(), Settings::SecondsToTicks(seconds));
    contexts_->input().CreateEntity().AddInputBuildingsBoost(multiplier, expiresAt, ads);
}

EngNotation EconomicService::AscensionModifiedProduction(int ascensionValue, EngNotation production) {
    // The modifier is raised to the ascension value, so a value of 0 leaves the production
    // unchanged.
    return production * std::pow(double{Settings::ASCENSION_MODIFIER}, ascensionValue);
}

} // namespace corvanta
