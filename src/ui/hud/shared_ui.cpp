#include "ui/hud/shared_ui.h"

#include "services/sound_manager.h"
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

void Light(SimpleButton& tab, bool isOpen) { tab.setColor(isOpen ? "amber" : "blue"); }

} // namespace

void SharedUI::OnOpenBuildingClick() {}
void SharedUI::OnOpenUpgradeClick() {}
void SharedUI::OnOpenResearchClick() {}
void SharedUI::OnOpenEraseClick() { Toggle(IMapScreen::Instance().eraseMode()); }
void SharedUI::OnMenuClick() {}

void SharedUI::OnSellEnergyClick() {
    SoundManager::Instance().sellEnergyClick.Play();
    IMapScreen::Instance().sellEnergy();
}

void SharedUI::Update() {
    IMapScreen* const map = IMapScreen::TryInstance();
    Light(eraseButton_, map && map->eraseMode().isCurrent());
}

} // namespace corvanta
