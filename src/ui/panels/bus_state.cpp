#include "ui/panels/bus_state.h"

#include "base/log.h"
#include "data/settings.h"
#include "data/utils.h"
#include "platform/clock.h"
#include "services/global.h"
#include "simulation/map_logic.h"
#include "tutorial/tutor.h"
#include "ui/dialogs/rate_game_state.h"
#include "ui/panels/bus_item.h"

namespace corvanta {
namespace {

// What must have passed before the player is asked for a rating.
constexpr std::chrono::days SINCE_LAST_ASKED{3};
constexpr std::chrono::days SINCE_STORE_DIALOG{5};
constexpr std::chrono::days SINCE_INSTALL{2};
constexpr int LEAST_RESEARCH_LEVEL = 5;

bool IsTutorialRunning() {
    const Tutor* tutor = Tutor::TryInstance();
    return tutor != nullptr && tutor->IsSequenceActive();
}

} // namespace

void BusState::Open(FSMState& tab) {
    States::Flush();
    States::State<BusState>()->current = &tab;
    States::Instance().Push<BusState>();
}

void BusState::OnEntered() {
    GameState::OnEntered();
    showAdsOnExit = true;
    PushTabOrClose();
}

void BusState::Pause() {
    GameState::Pause();
    current = nullptr;
}

void BusState::Resume() {
    GameState::Resume();
    PushTabOrClose();
}

void BusState::PushTabOrClose() { current ? fsm.Push(*current) : Close(); }

void BusState::Exit() {
    current = nullptr;
    GameState::Exit();
    if (showAdsOnExit && !fsm.isTakingDown() && !IsTutorialRunning() && !tryShowRateUs())
        Global::Instance().showAds();
}

bool BusState::tryShowRateUs() {
    const DateTime now = Clock::Instance().utcNow();
    const auto since = [now](const char* stamp) { return now - Utils::PrefsGetDateTime(stamp, DateTime()); };
    if (since(Settings::PLAYER_PREFS_LAST_RATEUS_SHOW) < SINCE_LAST_ASKED ||
        since(Settings::PLAYER_PREFS_LAST_RATEUS_NATIVE_DIALOG) < SINCE_STORE_DIALOG ||
        now - Global::Instance().firstStartDateTime() < SINCE_INSTALL)
        return false;

    const int researchLevel = Logic().GetResearchLevel();
    Log::Info("res lev {}", researchLevel);
    if (researchLevel < LEAST_RESEARCH_LEVEL)
        return false;
    fsm.Push<RateGameState>();
    return true;
}

void BusWindow::OnEnable() {
    // Between two tabs the frame closes and opens in one step, and should be seen to stand still.
    if (SceneObject* afterimage = parent()->Find("afterimage"); afterimage && afterimage->alpha() == 1)
        afterimage->Destroy();
    else
        PopupWindow::OnEnable();
}

// The frame lies under its tab, and closes when the tab does.
void BusWindow::OnCloseClick() {
    std::vector<const StateUI*> tabs;
    body().ForEach<StateUI>([&tabs](const StateUI& tab) { tabs.push_back(&tab); });
    for (const StateUI* tab : tabs)
        tab->CloseScreen();
}

void BusWindow::SetTitle(std::string_view key) { title().SetText(States::Localize(key)); }

void BusWindow::PointAtClose(bool show) { tutorialArrow_.Set(show, closeButton(), TutorialArrow::Pointing::Right); }

void BusWindow::UpdateBuildingTutorialArrow(std::optional<ItemPosition> entry, const ScrollView& scroll) {
    using enum ItemPosition::Visibility;
    const Rect area = scroll.screenRect();
    const bool isAbove = entry && (entry->visibility == Above || entry->position.y > area.max.y);
    const bool isBelow = entry && (entry->visibility == Below || entry->position.y < area.min.y);
    if (isAbove)
        Log::Info("scroll: {}, bounds: {} to {}", scroll.offset(), area.min.y, area.max.y);

    if (isAbove || isBelow)
        tutorialArrowSwipe_.Show(area, isAbove);
    else
        tutorialArrowSwipe_.SetActive(false);

    // Beside the button lies the entry's description. Above its price there is room enough, bounce and all, up to the
    // price of the entry above.
    if (entry && !isAbove && !isBelow)
        tutorialArrow_.PointAt(entry->position, TutorialArrow::Pointing::Down, BusItem::PRICE_TOP);
    else
        tutorialArrow_.SetActive(false);
}

} // namespace corvanta
