// The nine things the robot can ask for. A running step listens for the player's action and then tells the tutor to
// go on; how it is pointed at is up to the screen on top.
#pragma once

#include "tutorial/design_ids.h"
#include "tutorial/listener_entities.h"
#include "tutorial/tutor_interfaces.h"

namespace corvanta {
class ITutorialState;
}

namespace corvanta::Tutorial {

class Step {
public:
    std::string windowKey; ///< The bubble's text; empty for no bubble.
    AssetReference image;

    virtual ~Step() = default;

    virtual void Read(const JsonReader& json, const DesignIds& ids);

    void Start(Contexts& contexts, IStepTutor& tutor);
    void End(Contexts& contexts);

    /// Calls the screen's operation for this kind of step.
    virtual void ShowOn(ITutorialState& screen, const std::string& captionKey, bool show) const = 0;

protected:
    virtual void Listen(Contexts& contexts) = 0;

    void DoneIf(bool isDone) const;

    IStepTutor* tutor_ = nullptr;
    ListenerEntities listeners_;
    Owner running_;
};

/// The robot just talks.
class ShowWindowStep final : public Step {
public:
    std::string buttonKey; ///< Empty for a bubble that closes by itself.

    void Read(const JsonReader& json, const DesignIds& ids) override;
    void ShowOn(ITutorialState& screen, const std::string& captionKey, bool show) const override;

private:
    void Listen(Contexts& contexts) override;
};

class SellEnergyStep final : public Step, public IAnySellEnergyEventListener {
public:
    void ShowOn(ITutorialState& screen, const std::string& captionKey, bool show) const override;

private:
    void Listen(Contexts& contexts) override;
    void OnAnySellEnergyEvent(GameEntity, EngNotation) override { DoneIf(true); }
};

class BuildStep final : public Step, public IAnyBuildingListener {
public:
    std::string building;

    void Read(const JsonReader& json, const DesignIds& ids) override;
    void ShowOn(ITutorialState& screen, const std::string& captionKey, bool show) const override;

private:
    void Listen(Contexts& contexts) override;
    void OnAnyBuilding(GameEntity, const std::string& id, BuildingType) override { DoneIf(id == building); }
};

class UpgradeStep final : public Step, public IAnyUpgradeListener {
public:
    std::string upgrade;

    void Read(const JsonReader& json, const DesignIds& ids) override;
    void ShowOn(ITutorialState& screen, const std::string& captionKey, bool show) const override;

private:
    void Listen(Contexts& contexts) override;
    void OnAnyUpgrade(GameEntity, const std::string& id, int) override { DoneIf(id == upgrade); }
};

class ResearchStep final : public Step, public IAnyResearchListener {
public:
    std::string research;

    void Read(const JsonReader& json, const DesignIds& ids) override;
    void ShowOn(ITutorialState& screen, const std::string& captionKey, bool show) const override;

private:
    void Listen(Contexts& contexts) override;
    void OnAnyResearch(GameEntity, const std::string& id) override { DoneIf(id == research); }
};

/// An engineer who comes home counts as well as one who sets out. So does the last obstacle going by other means, as
/// nothing is then left to send one to.
class SendEngineersStep final : public Step, public IAnyEngineerSentEventListener, public IAnyObstacleListener {
public:
    void ShowOn(ITutorialState& screen, const std::string& captionKey, bool show) const override;

private:
    void Listen(Contexts& contexts) override;
    void OnAnyEngineerSentEvent(GameEntity, GameEntity, bool) override { DoneIf(true); }
    void OnAnyObstacle(GameEntity, int, bool isActive) override;

    Contexts* contexts_ = nullptr; ///< While it listens.
};

/// Done when an obstacle is gone, or the tools are.
class DestroyObstacleStep final : public Step, public IAnyObstacleListener, public IAnyPlayerInventoryListener {
public:
    void ShowOn(ITutorialState& screen, const std::string& captionKey, bool show) const override;

private:
    void Listen(Contexts& contexts) override;
    void OnAnyObstacle(GameEntity, int, bool isActive) override { DoneIf(!isActive); }
    void OnAnyPlayerInventory(EconomicEntity, int forestTools, const std::vector<SkinType>&, bool) override {
        DoneIf(forestTools == 0);
    }
};

/// Any building that starts to work counts, except while the time away is replayed.
class RefillShipStep final : public Step, public IAnyActiveListener {
public:
    void ShowOn(ITutorialState& screen, const std::string& captionKey, bool show) const override;

private:
    void Listen(Contexts& contexts) override;
    void OnAnyActive(GameEntity, bool value) override;
};

class BuyStationStep final : public Step, public IAnyStationListener {
public:
    void ShowOn(ITutorialState& screen, const std::string& captionKey, bool show) const override;

private:
    void Listen(Contexts& contexts) override;
    void OnAnyStation(GameEntity, int id, bool) override { DoneIf(id != 0); }
};

} // namespace corvanta::Tutorial
