// The map's window. For the length of a session it binds the map view and the camera, feeds the counters and the sell
// button of the HUD, and shows the buildings boost. It also holds the tutorial's message.
#pragma once

#include "entities/contexts.h"
#include "services/ads/ad_rewarded_state.h"
#include "ui/tutorial/tutorial_window.h"

namespace corvanta {

class Image;
class Label;
class MapLogic;
class MapView;
class MapWorld;
class SharedTopUI;
class TutorialMessage;

class MapWindow final : public TutorialWindow,
                        public Service<MapWindow>,
                        public IAdWindow,
                        public IAnyMoneyListener,
                        public IAnyEnergyListener,
                        public IAnyScienceListener,
                        public IAnyMoneyStatsListener,
                        public IAnyEnergyStatsListener,
                        public IAnyScienceStatsListener,
                        public IEconomicAnyTimerListener,
                        public IEconomicAnyTimerStoppedListener {
public:
    /// The HUD must be in the scene already.
    MapWindow();
    ~MapWindow() override;

    void Show() override;

    void PreInit(MapLogic& logic, const LevelData& level, const StaticDatabase& db);
    void Deinit();

    MapWorld& world() const { return world_; }

    /// Throws outside a session.
    MapView& mapView() const;

    /// Null outside a session.
    MapView* findMapView() const { return mapView_.get(); }

    /// Glides to where a popup will not cover the cell. The callback is dropped if the session ends first.
    void FocusAtObstacle(Point pos, std::function<void()> callback);

    void SetTutorialWindow(const std::string& imageRef, const std::string& captionKey, const std::string& windowKey,
                           const std::string& buttonKey, bool show, bool wait);

    void OnEnergyClick();
    void OnBankClick();
    void OnUpgradeBankClick();
    void OnBank3Click();
    void OnSubsidyClick();
    void OnBackClick();

    void UpdateAdButton(bool isReady) override;

    // In map_window_counters.cpp.
    void OnAnyMoney(EconomicEntity entity, EngNotation value, EngNotation max) override;
    void OnAnyEnergy(EconomicEntity entity, EngNotation value, bool overflow) override;
    void OnAnyScience(EconomicEntity entity, EngNotation value) override;
    void OnAnyMoneyStats(EconomicEntity entity, EngNotation maxProduction, EngNotation production) override;
    void OnAnyEnergyStats(EconomicEntity entity, EngNotation maxProduction, EngNotation production,
                          EngNotation maxStore) override;
    void OnAnyScienceStats(EconomicEntity entity, EngNotation production) override;
    void OnAnyTimer(EconomicEntity entity, TimerType type, int expiresAt) override;
    void OnAnyTimerStopped(EconomicEntity entity, TimerType type) override;

private:
    struct Counter {
        Label& text;
        EngNotation value;
        TweenHandle counting;
    };

    /// `pos` is the camera's place in its range, as the camera reports it.
    void OnPositionUpdate(Vec2 pos);
    void Listen();
    void Count(Counter& counter, EngNotation value);
    void ShowRates();
    void updateEnergyStats(EngNotation value, EngNotation max, bool overflow);

    MapWorld& world_;
    SharedTopUI& topUI_;
    Image& buildingsBoostBackground_;
    Widget& adButton_;
    Widget& backButton_;
    TutorialMessage& tutorialMessage_;

    Counter money_;
    Counter energy_;
    Counter science_;
    TweenHandle storeFilling_;
    TweenHandle boostFade_;

    MapLogic* logic_ = nullptr;
    std::unique_ptr<MapView> mapView_;
    ScopedEntity<EconomicEntity> listener_;
    Owner session_;
};

} // namespace corvanta
