#include "simulation/commands/purchase_system.h"

#include "base/log.h"
#include "data/iap_goods.h"

#include <algorithm>
#include <charconv>

namespace corvanta {
namespace {

constexpr std::string_view TOOLS = "tools_";
constexpr std::string_view MONEY_OFFER = "offer_money_";
constexpr std::string_view SCIENCE_OFFER = "offer_science_";
constexpr std::string_view STATION = "station_";

/// The part of an id between its prefix and the next underscore.
std::string_view PartAfter(std::string_view prefix, std::string_view id) {
    id.remove_prefix(prefix.size());
    return id.substr(0, id.find('_'));
}

float OfferSeconds(std::string_view size) {
    if (size == "1")
        return Settings::offerSecondsRew1;
    if (size == "2")
        return Settings::offerSecondsRew2;
    return size == "3" ? Settings::offerSecondsRew3 : 0;
}

} // namespace

void PurchaseSystem::Execute(Commands commands) {
    for (const InputEntity command : commands)
        Grant(command.purchase().product);
    economicService_.SyncStats();
    RequestSave(game_);
}

// The record goes into the world beside the goods, so the snapshot of this tick holds both or, unwritten, neither.
void PurchaseSystem::Grant(const Product& product) {
    const std::string& transaction = product.transactionId;
    std::vector<std::string> granted = economic_.grantedPurchases().transactions;
    if (!transaction.empty() && std::ranges::find(granted, transaction) != granted.end()) {
        Log::Info("product {} was granted before", transaction);
        return;
    }
    processProduct(product);
    if (!transaction.empty()) {
        granted.push_back(transaction);
        economic_.ReplaceGrantedPurchases(granted);
    }
}

bool PurchaseSystem::processProduct(const Product& product) {
    using namespace IAPGoods;
    const std::string_view id = product.id;
    if (id == premium) {
        GrantPremium(1);
    } else if (id == skin2 || id == skin2_discount1) {
        GrantSkin(SkinType::Skin2, 2);
    } else if (id == skin3 || id == skin3_discount1 || id == skin3_discount2) {
        BuySkin(SkinType::Skin2);
        GrantSkin(SkinType::Skin3, 3);
    } else if (id == remove_all_junk || id == remove_all_junk_old) {
        RemoveAllObstacles();
    } else if (id == buildings_boost) {
        economicService_.AddInputBuildingsBoost(1 + Settings::BULDINGS_BOOST_INAPP_PERCENT / 100.f,
                                                Settings::BULDINGS_BOOST_INAPP_DURATION_SECONDS, false);
    } else if (id.starts_with(TOOLS)) {
        GrantTools(getTools(id));
    } else if (id.starts_with(MONEY_OFFER)) {
        const EngNotation gift = economic_.moneyStats().production * OfferSeconds(PartAfter(MONEY_OFFER, id));
        economic_.ReplaceMoney(economic_.money().value + gift, economic_.money().maxValue);
    } else if (id.starts_with(SCIENCE_OFFER)) {
        const EngNotation gift = economic_.scienceStats().production * OfferSeconds(PartAfter(SCIENCE_OFFER, id));
        economic_.ReplaceScience(economic_.science().value + gift);
    } else if (id == stations_all || id == stations_all_alt) {
        GrantAllStations();
    } else {
        return id.starts_with(STATION) && GrantStation(id);
    }
    return true;
}

void PurchaseSystem::BuySkin(SkinType skinType) {
    auto [tools, skins, allObstaclesRemoved] = economic_.playerInventory();
    if (std::ranges::count(skins, skinType) > 0)
        return;
    skins.push_back(skinType);
    economic_.ReplacePlayerInventory(tools, skins, allObstaclesRemoved);
}

// The store restores purchases in any order, so a lesser one must not undo a greater.
void PurchaseSystem::GrantPremium(int level) {
    economic_.ReplacePremiumAccount(std::max(economic_.premiumAccount().level, level));
}

void PurchaseSystem::GrantSkin(SkinType skin, int premiumLevel) {
    BuySkin(skin);
    GrantPremium(premiumLevel);
    input_.CreateEntity().AddInputSetSkin(skin);
}

void PurchaseSystem::GrantTools(int count) {
    const auto& [tools, skins, allObstaclesRemoved] = economic_.playerInventory();
    economic_.ReplacePlayerInventory(SaturatedSum(tools, count), skins, allObstaclesRemoved);
}

void PurchaseSystem::GrantAllStations() {
    for (int stationId = 0; stationId < std::ssize(level_.stations); ++stationId)
        input_.CreateEntity().AddInputBuyStation(stationId, true);
    GrantTools(Settings::ALL_STATIONS_BONUS_TOOLS);
}

bool PurchaseSystem::GrantStation(std::string_view id) {
    const std::string_view digits = PartAfter(STATION, id);
    const char* const end = digits.data() + digits.size();
    int number = 0;
    if (std::from_chars(digits.data(), end, number) != std::from_chars_result{end, std::errc()})
        return false;
    // The products are numbered from the first station that is for sale.
    input_.CreateEntity().AddInputBuyStation(SaturatedSum(number, 1), true);
    return true;
}

void PurchaseSystem::RemoveAllObstacles() {
    const PlayerInventoryComponent& inventory = economic_.playerInventory();
    economic_.ReplacePlayerInventory(inventory.forestTools, inventory.boughtSkins, true);
    for (const GameEntity obstacle : game_.GetGroup(GameMatcher::Obstacle))
        input_.CreateEntity().AddInputRemoveObstacle(obstacle.position().value, RemoveObstacleType::RemoveAll);
}

} // namespace corvanta
