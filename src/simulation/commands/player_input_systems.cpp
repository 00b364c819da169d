#include "simulation/commands/player_input_systems.h"

#include "simulation/commands/map_commands.h"
#include "simulation/commands/progress_commands.h"
#include "simulation/commands/purchase_system.h"
#include "simulation/commands/reward_commands.h"
#include "simulation/commands/skip_time_system.h"

namespace corvanta {

PlayerInputSystems::PlayerInputSystems(const SessionAccess& session) {
    Add<SkipTimeSystem>(session);
    Add<PurchaseSystem>(session);
    Add<PlayerBuildSystem>(session);
    Add<PlayerEraseSystem>(session);
    Add<PlayerSellEnergySystem>(session);
    Add<PlayerRefillSystem>(session);
    Add<PlayerBuyResearchSystem>(session);
    Add<PlayerBuyUpgradeSystem>(session);
    Add<PlayerApplyOfficesMultiplierSystem>(session);
    Add<PlayerBuildingsBoostSystem>(session);
    Add<PlayerCheatSystem>(session);
    Add<PlayerBuyStationSystem>(session);
    Add<PlayerRemoveObstacleSystem>(session);
    Add<PlayerDoubleIncomeSystem>(session);
    Add<PlayerSetSkinSystem>(session);
    Add<PlayerSubsidySystem>(session);
    Add<PlayerAscensionSystem>(session);
    Add<PlayerLaunchSuperShipSystem>(session);
}

} // namespace corvanta
