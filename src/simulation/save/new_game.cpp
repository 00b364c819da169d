/*
 * Builds fresh saves from default records: the second function starts from the first one's result
 * and copies over only what is to survive.
 */
#include "simulation/save/new_game.h"

#include "data/settings.h"

#include <algorithm>

namespace corvanta {

PlayerSave NewGame() {
    PlayerSave save;
    save.economic.money = Settings::PLAYER_START_MONEY;
    save.economic.maxMoney = Settings::PLAYER_START_MONEY;
    save.map.stations.push_back({.id = 0, .isPaid = true});
    return save;
}

PlayerSave NewGameKeepingPurchases(const PlayerSave& old) {
    PlayerSave save = NewGame();
    save.economic.premiumLevel = old.economic.premiumLevel;
    save.economic.moneyProductionMultiplier = old.economic.moneyProductionMultiplier;
    save.economic.moneyProductionMultiplierUnlockTime = old.economic.moneyProductionMultiplierUnlockTime;
    save.economic.currentSkin = old.economic.currentSkin;
    save.inventory.skins = old.inventory.skins;
    save.purchases = old.purchases;

    // This is the new save's own list, so raising the count of a tool leaves the old save
    // unchanged. The count is raised to the starting one, never lowered.
    std::vector<ObstacleToolSave>& tools = save.inventory.tools = old.inventory.tools;
    if (const auto forest = std::ranges::find(tools, ObstacleType::Forest, &ObstacleToolSave::type);
        forest != tools.end())
        forest->count = std::max(forest->count, Settings::PLAYER_START_TOOLS);

    // Only the id and the payment are carried over, so damage to obstacles is forgotten. With no
    // paid station the one from NewGame stays.
    std::vector<StationSave> paid;
    for (const StationSave& station : old.map.stations)
        if (station.isPaid)
            paid.push_back({.id = station.id, .isPaid = true});
    if (!paid.empty())
        save.map.stations = std::move(paid);
    return save;
}

} // namespace corvanta
