// The Input context: the player's commands and store purchases, one to an entity, each living until the end of the
// tick that carries it out. InputContext, InputEntity and InputMatcher follow from this table;
// ecs/component_table.h says how.
#pragma once

#include "data/eng_notation.h"
#include "data/enums.h"
#include "data/point.h"
#include "ecs/component_table.h"
#include "platform/product.h"

// clang-format off
#define CORVANTA_INPUT_COMPONENTS(ROW, C, c) \
    /* The step to add, and the tick at which the next may be taken. */ \
    ROW(C, c, InputApplyOfficesProductionMultiplier, inputApplyOfficesProductionMultiplier, PLAIN, SILENT, \
        (float, value), (int, expiresAt)) \
    ROW(C, c, InputAscension, inputAscension, PLAIN, SILENT, (int, value)) \
    ROW(C, c, InputBuild, inputBuild, PLAIN, SILENT, (std::string, id), (std::vector<Point>, positions)) \
    ROW(C, c, InputBuildingsBoost, inputBuildingsBoost, PLAIN, SILENT, (float, boost), (int, expiresAt), (bool, ads)) \
    ROW(C, c, InputBuyResearch, inputBuyResearch, PLAIN, SILENT, (const ResearchData*, data)) \
    /* `forFree`: it was paid for in the store. */ \
    ROW(C, c, InputBuyStation, inputBuyStation, PLAIN, SILENT, (int, stationId), (bool, forFree)) \
    ROW(C, c, InputBuyUpgrade, inputBuyUpgrade, PLAIN, SILENT, (const UpgradeData*, data)) \
    ROW(C, c, InputCheat, inputCheat, PLAIN, SILENT, (CheatType, id)) \
    ROW(C, c, InputClickSuperShip, inputClickSuperShip, PLAIN, SILENT, (int, value)) \
    ROW(C, c, InputDoubleIncome, inputDoubleIncome, PLAIN, SILENT, (EngNotation, money), (EngNotation, science)) \
    ROW(C, c, InputErase, inputErase, PLAIN, SILENT, (std::vector<Point>, positions)) \
    ROW(C, c, InputLaunchSuperShip, inputLaunchSuperShip, PLAIN, SILENT, (int, value)) \
    ROW(C, c, InputRefill, inputRefill, PLAIN, SILENT, (Point, pos)) \
    ROW(C, c, InputRemoveObstacle, inputRemoveObstacle, PLAIN, SILENT, (Point, pos), (RemoveObstacleType, type)) \
    ROW(C, c, InputSell, inputSell, PLAIN, SILENT) \
    ROW(C, c, InputSetSkin, inputSetSkin, PLAIN, SILENT, (SkinType, type)) \
    ROW(C, c, InputSubsidy, inputSubsidy, PLAIN, SILENT, (EngNotation, money), (EngNotation, science)) \
    ROW(C, c, Purchase, purchase, PLAIN, SILENT, (Product, product)) \
    /* `science` and `money` are the balances that the skip's income is measured from. */ \
    ROW(C, c, SkipTime, skipTime, PLAIN, SILENT, (float, seconds), (EngNotation, science), (EngNotation, money))
// clang-format on

namespace corvanta {

struct ResearchData;
struct UpgradeData;

CORVANTA_DECLARE_CONTEXT(Input, input, CORVANTA_INPUT_COMPONENTS)

using InputApplyOfficesProductionMultiplier = InputApplyOfficesProductionMultiplierComponent;
using InputBuildingsBoost = InputBuildingsBoostComponent;

} // namespace corvanta
