// The shape of the tutorial's asset: stages, each with three trigger formulas and a list of steps. Conditions and
// steps are listeners, so they never move: that is why they sit in lists and deques.
#pragma once

#include "tutorial/conditions.h"
#include "tutorial/steps.h"

#include <deque>
#include <list>

namespace corvanta::Tutorial {

/// Holds when all its conditions do.
struct TriggerConjunction {
    std::list<BuildCondition> build;
    std::list<UpgradeCondition> upgrade;
    std::list<ResearchCondition> research;
    std::list<BuildingCostCondition> buildingCost;
    std::list<UpgradeCostCondition> upgradeCost;
    std::list<ResearchCostCondition> researchCost;
    std::list<EnergySoldInGameCondition> energySold;
    std::list<EngineersSentInGameCondition> engineersSent;
    std::list<ObstacleDestroyedInGameCondition> obstacleDestroyed;
    std::list<NotEnoughSpaceCondition> notEnoughSpace;
    std::list<HasObstaclesCondition> hasObstacles;
    std::list<PlayerHasToolsCondition> hasTools;
    std::list<RefillShipInGameCondition> refillShip;
    std::list<BuyStationCondition> buyStation;

    void Read(const JsonReader& json, const DesignIds& ids);

    /// Gathers the conditions of all the lists.
    void Init();
    const std::vector<Condition*>& GetTriggers() const { return triggers_; }

private:
    void ForEachList(const auto& visit);

    std::vector<Condition*> triggers_;
};

/// Holds when any conjunction does. What an empty one means depends on its use.
struct TriggerDisjunction {
    std::list<TriggerConjunction> conjunctions;

    void Read(const JsonReader& json, const DesignIds& ids);
    void Init();
    void Start(Contexts& contexts, IConditionTutor& tutor);
    void End(Contexts& contexts);
};

enum class TutorialStepType {
    Window,
    SellEnergy,
    Build,
    Upgrade,
    Research,
    SendEngineer,
    DestroyObstacle,
    RefillShip,
    BuyStation,
};

constexpr TutorialStepType LastValue(TutorialStepType) { return TutorialStepType::BuyStation; }

/// Of its nine steps only the one that `type` selects is read and used.
struct StepData {
    std::string captionKey;
    TutorialStepType type = TutorialStepType::Window;
    ShowWindowStep window;
    SellEnergyStep sellEnergy;
    BuildStep build;
    UpgradeStep upgrade;
    ResearchStep research;
    SendEngineersStep sendEngineers;
    DestroyObstacleStep destroyObstacle;
    RefillShipStep refillShip;
    BuyStationStep buyStation;

    void Read(const JsonReader& json, const DesignIds& ids);

    Step& GetValue();
    const Step& GetValue() const { return const_cast<StepData&>(*this).GetValue(); }

    /// The name of the type.
    std::string_view ToString() const;
};

struct TutorialSteps {
    std::deque<StepData> list; ///< Never empty.
};

class TutorialStageData {
public:
    std::string description; ///< Its name, also in analytics.

    /// Empty: it starts at once.
    TriggerDisjunction startTriggersAnd;

    /// Skips a stage that cannot start when its turn comes. A running stage still needs its steps done, but is no
    /// longer cancelled. Empty: it is neither skipped nor cancelled.
    TriggerDisjunction completeTriggersAnd;

    /// Sends a running stage back to wait for its start. These conditions never listen: they are looked at only
    /// after a step, or when a complete condition asks.
    TriggerDisjunction cancelTriggersAnd;

    TutorialSteps steps;

    void Read(const JsonReader& json, const DesignIds& ids);
    void Init();

    // The start conditions listen from Prepare to Start, the complete conditions from Start to End.
    void Prepare(Contexts& contexts, IConditionTutor& tutor);
    void Start(Contexts& contexts, IConditionTutor& tutor);
    void End(Contexts& contexts);

private:
    bool started_ = false;
};

struct TutorialData {
    ShowWindowStep eraseWindow; ///< Shown in place of a build step's bubble when there is no room to build.
    std::deque<TutorialStageData> array;

    void Read(const JsonReader& json, const DesignIds& ids);
    void Init();
};

} // namespace corvanta::Tutorial
