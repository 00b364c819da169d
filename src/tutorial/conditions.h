// The yes-or-no questions that a stage's triggers are made of. A condition can be checked at any time, and reads the
// world afresh. Between Start and End it also listens for what could change its answer, and has the tutor check.
#pragma once

#include "tutorial/design_ids.h"
#include "tutorial/listener_entities.h"
#include "tutorial/tutor_interfaces.h"

namespace corvanta::Tutorial {

class Condition {
public:
    bool negation = false;

    virtual ~Condition() = default;

    /// Reads all but the negation.
    virtual void Read(const JsonReader&, const DesignIds&) {}

    bool Check(Contexts& contexts) const { return Holds(contexts) != negation; }
    void Start(Contexts& contexts, IConditionTutor& tutor);
    void End(Contexts& contexts);

protected:
    virtual bool Holds(Contexts& contexts) const = 0;
    virtual void Listen(Contexts&) {}

    void AskTutorIf(bool matters) const;

    ListenerEntities listeners_;

private:
    IConditionTutor* tutor_ = nullptr;
};

// ---- What the player has

class BuildCondition final : public Condition, public IAnyBuildingListener {
public:
    std::string buildingType; ///< A building's id.

    void Read(const JsonReader& json, const DesignIds& ids) override;

private:
    bool Holds(Contexts& contexts) const override;
    void Listen(Contexts& contexts) override;
    void OnAnyBuilding(GameEntity, const std::string& id, BuildingType) override { AskTutorIf(id == buildingType); }
};

class UpgradeCondition final : public Condition, public IAnyUpgradeListener {
public:
    std::string building;
    UpgradeType upgradeType = UpgradeType::Production;

    void Read(const JsonReader& json, const DesignIds& ids) override;

private:
    bool Holds(Contexts& contexts) const override;
    void Listen(Contexts& contexts) override;
    void OnAnyUpgrade(GameEntity, const std::string& id, int) override {
        AskTutorIf(id == UpgradeId(building, upgradeType));
    }
};

class ResearchCondition final : public Condition, public IAnyResearchListener {
public:
    std::string researchType; ///< A research's id.

    void Read(const JsonReader& json, const DesignIds& ids) override;

private:
    bool Holds(Contexts& contexts) const override;
    void Listen(Contexts& contexts) override;
    void OnAnyResearch(GameEntity, const std::string& id) override { AskTutorIf(id == researchType); }
};

class PlayerHasToolsCondition final : public Condition, public IAnyPlayerInventoryListener {
    bool Holds(Contexts& contexts) const override;
    void Listen(Contexts& contexts) override;
    void OnAnyPlayerInventory(EconomicEntity, int, const std::vector<SkinType>&, bool) override { AskTutorIf(true); }
};

/// A ship waits to be refilled.
class RefillShipInGameCondition final : public Condition, public IAnyActiveListener {
    bool Holds(Contexts& contexts) const override;
    void Listen(Contexts& contexts) override;
    void OnAnyActive(GameEntity, bool) override { AskTutorIf(true); }
};

/// The player owns a station beyond the first.
class BuyStationCondition final : public Condition, public IAnyStationListener {
    bool Holds(Contexts& contexts) const override;
    void Listen(Contexts& contexts) override;
    void OnAnyStation(GameEntity, int id, bool) override { AskTutorIf(id != 0); }
};

// ---- The ground. These two listen to nothing.

/// Every cell holds a building or an obstacle.
class NotEnoughSpaceCondition final : public Condition {
    bool Holds(Contexts& contexts) const override;
};

class HasObstaclesCondition final : public Condition {
    bool Holds(Contexts& contexts) const override;
};

// ---- What the player can afford, at the prices of the profile being played

class PlayerHasResourceCondition : public Condition,
                                   public IAnyMoneyListener,
                                   public IAnyScienceListener,
                                   public IAnyEnergyListener {
public:
    virtual EngNotation GetMoney() const = 0;
    virtual Currency GetCurrency() const { return Currency::Money; }

private:
    bool Holds(Contexts& contexts) const final;
    void Listen(Contexts& contexts) final;
    void OnAnyMoney(EconomicEntity, EngNotation, EngNotation) final { AskTutorIf(true); }
    void OnAnyScience(EconomicEntity, EngNotation) final { AskTutorIf(true); }
    void OnAnyEnergy(EconomicEntity, EngNotation, bool) final { AskTutorIf(true); }
};

class BuildingCostCondition final : public PlayerHasResourceCondition {
public:
    std::string type; ///< A building's id.

    void Read(const JsonReader& json, const DesignIds& ids) override;
    EngNotation GetMoney() const override;
};

/// The price of the first level.
class UpgradeCostCondition final : public PlayerHasResourceCondition {
public:
    std::string building;
    UpgradeType upgradeType = UpgradeType::Production;

    void Read(const JsonReader& json, const DesignIds& ids) override;
    EngNotation GetMoney() const override;
};

class ResearchCostCondition final : public PlayerHasResourceCondition {
public:
    std::string type; ///< A research's id.

    void Read(const JsonReader& json, const DesignIds& ids) override;
    EngNotation GetMoney() const override;
    Currency GetCurrency() const override;
};

// ---- What has happened

/// Remembers an event that it heard, until the app ends. It does not ask the tutor: the answer counts at the next
/// check that something else causes.
class LatchingCondition : public Condition {
protected:
    bool happened_ = false;

private:
    bool Holds(Contexts&) const final { return happened_; }
};

class EnergySoldInGameCondition final : public LatchingCondition, public IAnySellEnergyEventListener {
    void Listen(Contexts& contexts) override;
    void OnAnySellEnergyEvent(GameEntity, EngNotation) override { happened_ = true; }
};

class EngineersSentInGameCondition final : public LatchingCondition, public IAnyEngineerSentEventListener {
    void Listen(Contexts& contexts) override;
    void OnAnyEngineerSentEvent(GameEntity, GameEntity, bool) override { happened_ = true; }
};

/// The first hit on any obstacle is enough.
class ObstacleDestroyedInGameCondition final : public LatchingCondition, public IAnyObstacleListener {
    void Listen(Contexts& contexts) override;
    void OnAnyObstacle(GameEntity, int, bool) override { happened_ = true; }
};

} // namespace corvanta::Tutorial
