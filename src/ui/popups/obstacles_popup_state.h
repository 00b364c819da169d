// The popup of a tapped obstacle, with the ways to take a hit point off it: an engineer's timed job, an ad, or a tool.
// Tools, and the removal of all obstacles, are sold in it. It closes when the obstacle is gone or the camera moves.
#pragma once

#include "tutorial/tutorial_state.h"
#include "ui/popups/obstacles_popup_window.h"
#include "ui/states/game_state.h"

namespace corvanta {

class ObstaclesPopupState;
class ObstaclesPopupUI final : public ScreenUI<ObstaclesPopupState, ObstaclesPopupWindow> {};

class ObstaclesPopupState final : public MapDerivedState<ObstaclesPopupUI>,
                                  public ITutorialState,
                                  public IAnyPlayerInventoryListener,
                                  public IAnyObstacleListener {
public:
    using MapDerivedState::MapDerivedState;

    /// The cell of the obstacle that the next visit is about.
    Point position;

    void Exit() override;

    void FreeClick();
    void AdClick() { ad_.ShowAd(); }
    void BuyClick();

    void OnAnyPlayerInventory(EconomicEntity entity, int forestTools, const std::vector<SkinType>& skins,
                              bool allObstaclesRemoved) override;
    void OnAnyObstacle(GameEntity entity, int hp, bool isActive) override;

    void SetTutorialResearch(Text, Text, Text, Text, bool show) override;
    void SetTutorialUpgrade(Text, Text, Text, Text, bool show) override;
    void SetTutorialBuild(Text, Text, Text, Text building, bool show) override;
    void SetTutorialSellEnergy(Text, Text, Text, bool show) override;
    void SetTutorialWindow(Text, Text, Text, Text, bool show) override { PointAtClose(show); }
    void SetTutorialRefillShip(Text, Text, Text, bool show) override { PointAtClose(show); }
    void SetTutorialBuyStation(Text, Text, Text, bool show) override { PointAtClose(show); }
    void SetTutorialSendEngineer(Text, Text, Text, bool show) override;
    void SetTutorialDestroyObstacle(Text, Text, Text, bool show) override;

private:
    void OnEntered() override;
    void RemoveObstacleForAd();
    void UpdateToolsButton();
    void PointAtClose(bool show);

    AdRewardedState ad_{Ads::REMOVE_OBSTACLE_AD};
    ScopedEntity<EconomicEntity> economicListener_;
    ScopedEntity<GameEntity> gameListener_;
    TutorialState tutorial_;
};

} // namespace corvanta
