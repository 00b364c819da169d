// The screen on which the game is played, and the root that every panel and popup opens over. Entering it starts a
// session from the current save and credits the time away; leaving it ends the session. In between it decides what a
// tap on the map means, brings up the timed offers and points the tutorial's arrows.
#pragma once

#include "data/design/levels.h"
#include "map/map_window.h"
#include "services/analytics/analytics_listener.h"
#include "tutorial/tutorial_state.h"
#include "ui/states/game_state.h"
#include "ui/states/map_screen.h"

namespace corvanta {

class MapState;

class MapUI final : public ScreenUI<MapState, MapWindow> {
public:
    void Show() override;
    void Hide() override;
};

class MapState final : public GameState<MapUI>,
                       public IMapScreen,
                       public ITutorialState,
                       public IAdsRewardedListener,
                       public IAscensionListener,
                       public IAnySuperShipActiveListener {
public:
    using GameState::GameState;

    /// The keeper's answer for the current save.
    std::optional<std::string> WhyCannotEnter() const override;

    void Exit() override;
    void Pause() override;
    void Resume() override;
    void Tick() override;

    /// The level in play. Throws outside a session.
    const LevelData& map() const { return map_.value(); }

    /// Credits time away, and shows the earnings if it was long enough.
    void ResumeGame(TimeSpan spentTime);
    void showResumeGameState(TimeSpan spentTime, EngNotation money, EngNotation science);

    void OnSubsidyClick();

    void SwitchToMap(IStateLoader* loader) override;
    void sellEnergy() override;
    void MoneyOfferClosed() override;
    void ScienceOfferClosed() override;
    void StartBuilding(const BuildingData& building, std::optional<Point> cell) override;
    FSMState& eraseMode() override;
    Point GetCameraPosition() const override;

    void OnAscension(GameEntity entity, int value) override;
    void OnAnySuperShipActive(GameEntity entity) override;

    // The screens that offer an ad hand out its reward.
    void OnRewardedAdsDidFinish(const std::string&, ShowAdsResult) override {}
    void OnRewardedAdsDidReward(const std::string&) override {}
    void OnRewardedAdsReady(const std::string&) override {}

    // In map_state_taps.cpp.
    void Click(Point pos);

    // In map_state_hints.cpp.
    void SetTutorialResearch(Text imageRef, Text captionKey, Text windowKey, Text research, bool show) override;
    void SetTutorialUpgrade(Text imageRef, Text captionKey, Text windowKey, Text upgrade, bool show) override;
    void SetTutorialBuild(Text imageRef, Text captionKey, Text windowKey, Text building, bool show) override;
    void SetTutorialSellEnergy(Text imageRef, Text captionKey, Text windowKey, bool show) override;
    void SetTutorialWindow(Text imageRef, Text captionKey, Text windowKey, Text buttonKey, bool show) override;
    void SetTutorialSendEngineer(Text imageRef, Text captionKey, Text windowKey, bool show) override;
    void SetTutorialDestroyObstacle(Text imageRef, Text captionKey, Text windowKey, bool show) override;
    void SetTutorialRefillShip(Text imageRef, Text captionKey, Text windowKey, bool show) override;
    void SetTutorialBuyStation(Text imageRef, Text captionKey, Text windowKey, bool show) override;

    /// Brings a hint's target into view once a stage, and so neither when the hint is shown afresh nor when its stage
    /// starts over: the player may have moved the camera since. The marker modes over the map share it.
    void GlideToHint(Vec2 target);

private:
    using Search = bool (MapLogic::*)(Point from, Point& place) const;

    void OnEntered() override;
    void StartSession();
    void ApplicationPaused(bool paused);
    void LaunchSuperShipIfDue();
    void UpdateOffers();

    void ClickBuilding(GameEntity building, Point pos);
    void ClickGround(Point pos);

    void ShowMessage(Text imageRef, Text captionKey, Text windowKey, bool show);
    /// Only a hint that is shown glides the camera: a hidden one is hidden because a screen has come over the map,
    /// whose own place the camera keeps, or because its step is over.
    void PointAtNearest(Search search, bool show);

    IStateLoader* loader_ = nullptr;
    int level_ = 0; ///< The ascension count at entry.
    std::optional<LevelData> map_;
    DateTime pausedTime_;
    ScopedEntity<GameEntity> gameListener_;
    AnalyticsListener analyticsListener_;
    TutorialState tutorial_;
    std::optional<int> glidedStage_; ///< Of this session.

    // In game time. They carry over from one session to the next.
    double nextSuperShipSpawnTime_ = 0;
    double nextMoneyOfferTime_ = 0;
    double nextScienceOfferTime_ = 0;
};

} // namespace corvanta
