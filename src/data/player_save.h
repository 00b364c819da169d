// The player's progress as plain records. With base/json.h, ToJson(save) is the text of the save file and
// FromJson<PlayerSave>(text, name) reads it; docs/formats.md describes the members. Times are ticks left. An
// enumeration is read as any integer, and a session holds it to its values (simulation/save/save_ranges.h).
#pragma once

#include "base/date_time.h"
#include "data/eng_notation.h"
#include "data/enums.h"
#include "data/point.h"

#include <string>
#include <string_view>
#include <vector>

namespace corvanta {

struct EconomicSave {
    int premiumLevel = 0;
    float moneyProductionMultiplier = 1;
    int moneyProductionMultiplierUnlockTime = 0;
    float buildingsBoostMultiplier = 1; ///< Counts only while time is left.
    int buildingsBoostExpireTime = 0;
    SkinType currentSkin = SkinType::Skin1;
    std::int64_t lastTick = 0; ///< When the save was made, in DateTime ticks of UTC.
    EngNotation money;
    EngNotation maxMoney;
    EngNotation energy;
    EngNotation science;

    bool IsNewGame() const { return lastTick == 0; }

    /// Whether a game could have saved at this time: not before the game came to be, and not later than a day from
    /// now, which a clock set forward may give.
    static bool IsPlausibleTime(std::int64_t ticks, DateTime now);
    static DateTime EarliestSave();

    /// The time since the save was made; negative when the clock was set back, and none for a time no game could have
    /// saved at, so that such a time pays nothing.
    TimeSpan GetSpentTime() const;

    void Fields(JsonFields& fields);
};

struct ObstacleSave {
    Point pos;
    int damage = 0;

    bool IsRemoved() const;
    void Fields(JsonFields& fields);
};

struct StationSave {
    int id = 0;
    bool isPaid = false;                         ///< A paid station outlasts a reset and an ascension.
    std::vector<ObstacleSave> modifiedObstacles; ///< Those not listed are whole.

    const ObstacleSave* GetObstacleAt(Point pos) const;
    void Fields(JsonFields& fields);
};

struct BuildingSave {
    Point p;
    int t = -1; ///< Lifetime left; -1 works without a limit and 0 is idle.

    void Fields(JsonFields& fields);
};

struct BuildingPackSave {
    std::string buildingId;
    std::vector<BuildingSave> l;

    void Fields(JsonFields& fields);
};

struct EngineersSave {
    Point p; ///< The obstacle being worked on.
    int t = 0;

    void Fields(JsonFields& fields);
};

struct ResearchSave {
    std::string id;

    void Fields(JsonFields& fields);
};

struct UpgradeSave {
    std::string id;
    int level = 0;

    void Fields(JsonFields& fields);
};

struct MapSave {
    int id = 0; ///< The ascension count.
    std::vector<StationSave> stations;
    std::vector<BuildingPackSave> buildings;
    std::vector<EngineersSave> engineers;
    std::vector<ResearchSave> researches;
    std::vector<UpgradeSave> upgrades;

    void Fields(JsonFields& fields);
};

struct ObstacleToolSave {
    ObstacleType type = ObstacleType::None;
    int count = 0;

    void Fields(JsonFields& fields);
};

struct InventorySave {
    std::vector<ObstacleToolSave> tools;
    std::vector<SkinType> skins; ///< Skin1 is owned without being listed.
    bool allObstaclesRemoved = false;

    void Fields(JsonFields& fields);
};

struct TutorialSave {
    int stage = 0;

    void Fields(JsonFields& fields);
};

struct BuildingProtoSave {
    std::string buildingId;
    int upgradeLevel = 0;

    void Fields(JsonFields& fields);
};

struct BuildingsProtoSave {
    std::vector<BuildingProtoSave> buildings;

    void Fields(JsonFields& fields);
};

/// The store's transactions whose goods are in this save. Written with the goods, so a transaction that the store
/// reports again after a crash is recognised, however the crash fell.
struct PurchasesSave {
    std::vector<std::string> granted;

    bool IsGranted(std::string_view transaction) const;
    void Fields(JsonFields& fields);
};

struct PlayerSave {
    EconomicSave economic;
    MapSave map;
    InventorySave inventory;
    TutorialSave tutorial;
    BuildingsProtoSave proto;
    PurchasesSave purchases; ///< Kept by an ascension and a reset, like what was bought.

    /// True for a save made during this run; whoever reads one from a file clears it. It is not stored.
    bool IsNewGame() const { return newGame_; }
    void SetNewGame(bool newGame) { newGame_ = newGame; }

    /// Back to the start of the level that map.id already names. What was paid for in the store stays.
    void ResetForAscension();

    void Fields(JsonFields& fields);

private:
    bool newGame_ = true;
};

} // namespace corvanta
