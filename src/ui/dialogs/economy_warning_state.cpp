/*
 * Fills the warning's description with the player's energy figures on entry; they are read once
 * and do not follow later changes.
 */
#include "ui/dialogs/economy_warning_state.h"

#include "base/text.h"
#include "services/localization/localization.h"
#include "simulation/map_logic.h"

namespace corvanta {

void EconomyWarningWindow::Init(const MapLogic& logic) {
    const EnergyStatsComponent& stats = logic.GetPlayerEnergyStats();
    const std::string text =
        Localization::LocalizeAndReplace("EconomyWarning.Description", "{crv}", stats.maxStore.ToString());
    // The storage limit is in already; this adds the production figure.
    descriptionText_.SetText(ReplaceAll(text, "{lose}", stats.production.ToString()));
}

void EconomyWarningState::OnEntered() {
    MapDerivedState::OnEntered();
    window().Init(Logic());
}

} // namespace corvanta
