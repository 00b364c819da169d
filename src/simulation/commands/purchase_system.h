// Grants what was bought in the store, by the product's id. Several grants issue further commands, which later
// systems carry out in the same tick, so a purchase is wholly done and saved by the end of it. A store transaction is
// granted once: it is recorded with its goods, and given again it only asks for a save. (A product without a
// transaction, from the developer tools, is granted every time.)
#pragma once

#include "simulation/commands/player_input_system.h"

#include <string_view>

namespace corvanta {

struct PurchaseSystem final : CommandSystem<InputMatcher::Purchase> {
    using CommandSystem::CommandSystem;
    void Execute(Commands commands) override;

    /// False, with nothing granted, for an id that means nothing.
    bool processProduct(const Product& product);

    void BuySkin(SkinType skinType);

private:
    void Grant(const Product& product);
    void GrantPremium(int level);
    void GrantSkin(SkinType skin, int premiumLevel);
    void GrantTools(int count);
    void GrantAllStations();
    bool GrantStation(std::string_view id);
    void RemoveAllObstacles();
};

} // namespace corvanta
