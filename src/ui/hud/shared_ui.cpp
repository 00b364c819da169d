/*
 * Turns taps on the bottom tabs and the menu button into screen changes, and sells energy for the
 * button in the top bar. Screen taps go through Toggle or ToggleTab, which close a screen that is
 * current and otherwise open it. Update recolours the tabs from the current state each time, so
 * they are right however a screen was closed.
 */
#include "ui/hud/shared_ui.h"

#include "services/sound_manager.h"
#include "ui/menu/menu_state.h"
#include "ui/panels/bus_building_state.h"
#include "ui/panels/bus_research_state.h"
#include "ui/panels/bus_upgrade_state.h"
#include "ui/states/map_screen.h"
#include "ui/states/states.h"

namespace corvanta {
namespace {

void Toggle(FSMState& screen) {
    if (screen.isCurrent())
        return States::Instance().Pop();
    States::Flush();
    States::Instance().Push(screen);
}

void ToggleTab(FSMState& tab) { tab.isCurrent() ? States::Instance().Pop() : BusState::Open(tab); }

void Light(SimpleButton& tab, bool isOpen) { tab.setColor(isOpen ? "amber" : "blue"); }

} // namespace

void SharedUI::OnOpenBuildingClick() { ToggleTab(*States::State<BusBuildingState>()); }
void SharedUI::OnOpenUpgradeClick() { ToggleTab(*States::State<BusUpgradeState>()); }
void SharedUI::OnOpenResearchClick() { ToggleTab(*States::State<BusResearchState>()); }
void SharedUI::OnOpenEraseClick() { Toggle(IMapScreen::Instance().eraseMode()); }
void SharedUI::OnMenuClick() { Toggle(*States::State<MenuState>()); }

void SharedUI::OnSellEnergyClick() {
    SoundManager::Instance().sellEnergyClick.Play();
    IMapScreen::Instance().sellEnergy();
}

void SharedUI::Update() {
    // Without a map the erase tab stays blue; the erase and sell handlers use Instance() and need
    // one.
    IMapScreen* const map = IMapScreen::TryInstance();
    Light(buildButton_, States::IsCurrent<BusBuildingState>());
    Light(upgradeButton_, States::IsCurrent<BusUpgradeState>());
    Light(researchButton_, States::IsCurrent<BusResearchState>());
    Light(eraseButton_, map && map->eraseMode().isCurrent());
}

} // namespace corvanta
