// The Economic context: what the player has and earns, each as a unique component. Rates are per second.
// EconomicContext, EconomicEntity, EconomicMatcher and the listener interfaces all follow from this table;
// ecs/component_table.h says how.
#pragma once

#include "base/date_time.h"
#include "data/eng_notation.h"
#include "entities/timers.h"

// clang-format off
#define CORVANTA_ECONOMIC_COMPONENTS(ROW, C, c) \
    /* Counts only while its entity has a Timer. `ads` tells a boost that was earned from one that was bought. */ \
    ROW(C, c, BuildingsBoost, buildingsBoost, UNIQUE, ANY, (float, multiplier), (bool, ads)) \
    ROW(C, c, CurrentSkin, currentSkin, UNIQUE, ANY, (SkinType, value)) \
    /* `overflow`: the last income was cut off at the storage capacity. */ \
    ROW(C, c, Energy, energy, UNIQUE, ANY, (EngNotation, value), (bool, overflow)) \
    /* All that is made, the part of it that the offices leave for storage, and the storage capacity. */ \
    ROW(C, c, EnergyStats, energyStats, UNIQUE, ANY, (EngNotation, maxProduction), (EngNotation, production), \
        (EngNotation, maxStore)) \
    /* How long the last time skip was, and what it earned. */ \
    ROW(C, c, FastCalculate, fastCalculate, UNIQUE, ANY, (TimeSpan, outTime), (EngNotation, moneyIncome), \
        (EngNotation, scienceIncome)) \
    /* The store's transactions whose goods were handed over; the store may report any of them again. */ \
    ROW(C, c, GrantedPurchases, grantedPurchases, UNIQUE, SILENT, (std::vector<std::string>, transactions)) \
    /* `maxValue` is the most ever held. */ \
    ROW(C, c, Money, money, UNIQUE, ANY, (EngNotation, value), (EngNotation, maxValue)) \
    /* What the offices could make with enough energy, and what they do make. */ \
    ROW(C, c, MoneyStats, moneyStats, UNIQUE, ANY, (EngNotation, maxOfficesProduction), (EngNotation, production)) \
    /* A Timer on its entity is the wait until it may be raised again. */ \
    ROW(C, c, OfficesProductionMultiplier, officesProductionMultiplier, UNIQUE, ANY, (float, multiplier)) \
    /* Energy made over energy the offices could use. Absent until an office has stood. */ \
    ROW(C, c, OfficesStats, officesStats, UNIQUE, ANY, (EngNotation, rate)) \
    ROW(C, c, PlayerInventory, playerInventory, UNIQUE, ANY, (int, forestTools), \
        (std::vector<SkinType>, boughtSkins), (bool, allObstaclesRemoved)) \
    ROW(C, c, PremiumAccount, premiumAccount, UNIQUE, ANY, (int, level)) \
    ROW(C, c, Science, science, UNIQUE, ANY, (EngNotation, value)) \
    ROW(C, c, ScienceStats, scienceStats, UNIQUE, ANY, (EngNotation, production)) \
    ROW(C, c, StartGame, startGame, PLAIN, ANY, (EngNotation, moneyProfit), (EngNotation, researchProfit), \
        (EngNotation, energyProfit), (std::int64_t, time)) \
    ROW(C, c, Timer, timer, SHARED, ANY, CORVANTA_TIMER_FIELDS) \
    ROW(C, c, TimerStopped, timerStopped, SHARED, SELF_AND_ANY, CORVANTA_TIMER_STOPPED_FIELDS)
// clang-format on

namespace corvanta {

CORVANTA_DECLARE_CONTEXT(Economic, economic, CORVANTA_ECONOMIC_COMPONENTS)

} // namespace corvanta
