/*
 * Drives one visit to an obstacle, named by the position that is set before entry. The clicks
 * become removal commands to the simulation, and what these change comes back through two
 * listeners, which redraw the window or close it. Tutorial steps arrive as setters that either
 * move this window's arrow or pass the hint on to the shared HUD.
 */
#include "ui/popups/obstacles_popup_state.h"

#include "data/iap_goods.h"
#include "simulation/map_logic.h"
#include "ui/hud/shared_top_ui.h"
#include "ui/hud/shared_ui.h"
#include "ui/states/map_screen.h"

namespace corvanta {

void ObstaclesPopupState::OnEntered() {
    MapDerivedState::OnEntered();
    window().Init(Logic(), Logic().GetObstacle(position, false));
    // The listeners are not registered yet, so the button gets its first look by hand.
    UpdateToolsButton();
    ad_.Init(window(), [this] { RemoveObstacleForAd(); });

    economicListener_ = Logic().CreateEconomicListener();
    economicListener_.AddAnyPlayerInventoryListener(this);
    gameListener_ = Logic().CreateGameListener();
    gameListener_.AddAnyObstacleListener(this);
    // Tied to this visit, which is why Exit has nothing to undo for it.
    IMapScreen::Instance().CameraMoved.Subscribe(thisVisit(), [this] { Close(); });

    tutorial_.Init(*this);
    Analytics::StoreOpened(Analytics::StoreId::Obstacle, IAPGoods::tools_40);
}

// Undoes OnEntered with the base class last, so that no listener, ad or tutorial step still works
// on a popup that has been left.
void ObstaclesPopupState::Exit() {
    tutorial_.Deinit();
    economicListener_.Reset();
    gameListener_.Reset();
    ad_.Deinit();
    MapDerivedState::Exit();
}

// Each of the three commands runs a tick, in which the listeners below redraw the popup or close it.

void ObstaclesPopupState::FreeClick() {
    Logic().PlayerRemoveObstacle(position, RemoveObstacleType::Free);
    // The tick inside the command may already have closed the popup through OnAnyObstacle.
    if (isOpen())
        window().UpdateEngineerButton();
}

void ObstaclesPopupState::RemoveObstacleForAd() { Logic().PlayerRemoveObstacle(position, RemoveObstacleType::Ad); }

void ObstaclesPopupState::BuyClick() {
    if (Logic().DemolisherCount() > 0)
        Logic().PlayerRemoveObstacle(position, RemoveObstacleType::Paid);
}

void ObstaclesPopupState::OnAnyPlayerInventory(EconomicEntity, int, const std::vector<SkinType>&,
                                               bool allObstaclesRemoved) {
    UpdateToolsButton();
    if (allObstaclesRemoved)
        Close();
}

void ObstaclesPopupState::OnAnyObstacle(GameEntity entity, int, bool isActive) {
    // The listener hears of obstacles in all cells, so those in other cells are dropped here.
    if (entity.position().value != position)
        return;
    window().UpdateObstacleState();
    if (!isActive)
        Close();
}

void ObstaclesPopupState::UpdateToolsButton() {
    if (const int tools = Logic().DemolisherCount(); tools > 0)
        window().ShowInventoryButton(tools);
    else
        window().ShowBillingButton();
}

void ObstaclesPopupState::SetTutorialResearch(Text, Text, Text, Text, bool show) {
    SharedUI::Instance().SetTutorialResearch(show);
}

void ObstaclesPopupState::SetTutorialUpgrade(Text, Text, Text, Text, bool show) {
    SharedUI::Instance().SetTutorialUpgrade(show);
}

void ObstaclesPopupState::SetTutorialBuild(Text, Text, Text, Text building, bool show) {
    Point cell;
    // Only whether a place exists matters, and the cell found is not used: with room for the
    // building the hint is to build, without it to erase something first.
    if (show && Logic().FindPlaceForBuilding(IMapScreen::Instance().GetCameraPosition(), building, cell, true))
        SharedUI::Instance().SetTutorialBuild(true);
    else
        SharedUI::Instance().SetTutorialErase(show);
}

void ObstaclesPopupState::SetTutorialSellEnergy(Text, Text, Text, bool show) {
    SharedTopUI::Instance().SetTutorialSellEnergy(show);
}

void ObstaclesPopupState::SetTutorialSendEngineer(Text, Text, Text, bool show) {
    // The engineer's button is the leftmost way and the tool's the rightmost, so the same offset
    // is negated here to reach the outer end.
    window().tutorialArrow().Set(show, window().freeButton(), TutorialArrow::Pointing::Down,
                                 -ObstaclesPopupWindow::ARROW_ALONG);
}

void ObstaclesPopupState::SetTutorialDestroyObstacle(Text, Text, Text, bool show) {
    window().tutorialArrow().Set(show, window().inventoryButton(), TutorialArrow::Pointing::Down,
                                 ObstaclesPopupWindow::ARROW_ALONG);
}

void ObstaclesPopupState::PointAtClose(bool show) {
    window().tutorialArrow().Set(show, window().closeButton(), TutorialArrow::Pointing::Right);
}

} // namespace corvanta
