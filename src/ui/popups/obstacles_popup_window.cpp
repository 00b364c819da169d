/*
 * Keeps the obstacle popup's figures in step with the simulation. Init stores the logic and the
 * obstacle, from which the other methods read, and the state asks for redraws when something
 * changes. Only the engineer's countdown runs by itself, through Update.
 */
#include "ui/popups/obstacles_popup_window.h"

#include "data/iap_goods.h"
#include "data/settings.h"
#include "data/utils.h"
#include "platform/clock.h"

#include <fmt/format.h>

namespace corvanta {

void ObstacleBankItem::Init() {
    billing_.Init();
    countText_.SetText(std::to_string(IAPGoods::getTools(billing_.GetProductID())));
}

void ObstaclesPopupWindow::Init(const IMapLogicInfo& logic, GameEntity obstacle) {
    logic_ = logic;
    obstacle_ = obstacle;
    // Both updates read the two members set above, so they cannot go before them.
    UpdateObstacleState();
    UpdateEngineerButton();
    smallTools_.Init();
    bigTools_.Init();
    removeAllButton_.Init();
}

void ObstaclesPopupWindow::UpdateObstacleState() {
    const int hp = obstacle_.obstacle().hp;
    count_.SetText(fmt::format("{}/{}", hp, Settings::OBSTACLE_HP));
    // The cast keeps the fraction: 2 points of 5 give 0.4, where whole-number division would give
    // 0.
    health_.SetValue(float(hp) / Settings::OBSTACLE_HP);
}

void ObstaclesPopupWindow::UpdateEngineerButton() {
    if (obstacle_.hasTimer() && obstacle_.timer().type == TimerType::WorkingEngineer)
        SetTimerState();
    else
        SetEngineersState(logic_->GetFreeEngineers(), logic_->GetMaxEngineers());
}

void ObstaclesPopupWindow::SetEngineersState(int freeEngineers, int maxEngineers) {
    // Without this the next Update would write the old countdown over the number of engineers.
    freeDateTime_.reset();
    freeButtonText_.SetText(fmt::format("{}/{}", freeEngineers, maxEngineers));
    freeButton_.SetEnabled1(freeEngineers > 0);
}

void ObstaclesPopupWindow::SetTimerState() {
    const float seconds = logic_->ExpirationTimeToSeconds(obstacle_.timer().expiresAt);
    // Stored as a moment of the clock, so UpdateTimer can work out the time left without asking
    // the simulation again.
    freeDateTime_ =
        Clock::Instance().utcNow() + std::chrono::duration_cast<TimeSpan>(std::chrono::duration<float>(seconds));
    freeButton_.SetEnabled1(false);
    UpdateTimer();
}

void ObstaclesPopupWindow::UpdateTimer() {
    if (!freeDateTime_)
        return;
    const TimeSpan left = *freeDateTime_ - Clock::Instance().utcNow();
    freeButtonText_.SetText(Utils::formatLeftTime(left));
    if (left <= TimeSpan())
        freeButton_.setColor(FREE_BUTTON_COLOR);
}

void ObstaclesPopupWindow::ShowInventoryButton(int tools) {
    inventoryButton_.SetActive(true);
    inventoryText_.SetText(std::to_string(tools));
}

} // namespace corvanta
