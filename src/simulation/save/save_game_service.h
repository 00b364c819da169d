// Turns the world into a save. Each function fills a fresh record and changes nothing in the world. What loading
// can work out again (statistics, unlocks, whole obstacles, cells) is left out, and timers become ticks left.
#pragma once

#include "data/player_save.h"

namespace corvanta {

class Contexts;

namespace SaveGameService {

/// The whole game, dated by the platform's clock.
PlayerSave Snapshot(const Contexts& contexts);

void SaveEconomic(const Contexts& contexts, EconomicSave& buffer);
void SaveMap(const Contexts& contexts, MapSave& buffer);
void SaveInventory(const Contexts& contexts, InventorySave& buffer);
void SaveTutorial(const Contexts& contexts, TutorialSave& buffer);
void SaveBuildingsProto(const Contexts& contexts, BuildingsProtoSave& save);
void SavePurchases(const Contexts& contexts, PurchasesSave& buffer);

void SaveStations(const Contexts& contexts, std::vector<StationSave>& stations);
void SaveBuildings(const Contexts& contexts, std::vector<BuildingPackSave>& packs);
void SaveEngineers(const Contexts& contexts, std::vector<EngineersSave>& engineers);
void SaveResearches(const Contexts& contexts, std::vector<ResearchSave>& researches);
void SaveUpgrades(const Contexts& contexts, std::vector<UpgradeSave>& upgrades);

} // namespace SaveGameService
} // namespace corvanta
