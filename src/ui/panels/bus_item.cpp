/*
 * Keeps a card's price button in line with what the player owns. Init stores the offer, subscribes
 * to money, energy and science, and forces a first look; afterwards a change in the card's own
 * currency leads to CheckState, which redraws only if the state differs. Deinit undoes this in the
 * order that the callbacks need.
 */
#include "ui/panels/bus_item.h"

#include "base/log.h"
#include "data/design/static_database.h"
#include "engine/assets/assets.h"
#include "simulation/map_logic_info.h"
#include "ui/widgets/theme.h"

#include <algorithm>

namespace corvanta {
namespace {

const Sprite* BackOf(BuildingType type) {
    std::string path = fmt::format("ui/panels/popup_{}", ToString(type));
    // The lambda takes an unsigned char because std::tolower is undefined for negative values
    // other than EOF, which a plain char may hold.
    std::ranges::transform(path, path.begin(), [](unsigned char c) { return std::tolower(c); });
    const Sprite* back = Assets::TryGetSprite(path);
    if (back == nullptr)
        Log::Info("imssing back panel {}", path);
    return back;
}

} // namespace

// An empty list throws std::out_of_range as well, through at(0), before any lookup is made.
const BuildingData& FirstBuilding(const StaticDatabase& db, const std::vector<std::string>& buildings) {
    if (const BuildingData* building = db.buildings.FindById(buildings.at(0)))
        return *building;
    throw std::out_of_range("Unknown building " + buildings.front());
}

void BusItem::Init(IMapLogicInfo& logic, const Offer& offer, BuildingType type) {
    logic_ = logic;
    cost_ = offer.cost;
    currency_ = offer.currency;
    nameText_.SetText(offer.name);
    descriptionText_.SetText(offer.description);
    button_.Icon(Theme::IconOf(currency_)).Text(cost_.ToString());
    // Without a picture for this type the card keeps the back it already has, so a missing asset
    // does not blank it.
    if (const Sprite* back = BackOf(type))
        activeBack_ = back;

    listener_ = logic.CreateEconomicListener();
    listener_.AddAnyMoneyListener(this);
    listener_.AddAnyEnergyListener(this);
    listener_.AddAnyScienceListener(this);

    // Set before CheckState, which reads it to tell a locked entry from one that is merely too
    // dear.
    itemState_ = offer.isAvailable ? BusItemState::Active : BusItemState::NotAvailable;
    // Forced, because the computed state may equal the one just stored, and the card would then
    // never be drawn for this offer.
    CheckState(true);
}

void BusItem::Deinit() {
    // The listener goes first: its callbacks end in playerAmount, which reads logic_.
    listener_.Reset();
    logic_ = nullptr;
    Destroy();
}

void BusItem::ShowBuilding(const BuildingData& data, int level) {
    icon_.Init(data, level);
    SetSize(data.size);
}

void BusItem::ShowWidePicture(AssetReference picture) {
    icon_.InitWithImage(std::move(picture));
    SetSize({2, 1});
}

void BusItem::OnAmountChanged(Currency currency) {
    if (currency == currency_)
        CheckState(false);
}

EngNotation BusItem::playerAmount() const {
    switch (currency_) {
    case Currency::Money: return logic_->GetPlayerMoney();
    case Currency::Research: return logic_->GetPlayerScience();
    case Currency::Energy: return logic_->GetPlayerEnergy();
    }
    throw std::out_of_range("Unknown currency");
}

void BusItem::CheckState(bool forceUpdate) {
    using enum BusItemState;
    BusItemState state = CheckCustomState();
    // A custom state other than Active wins outright. Otherwise a locked entry stays locked
    // however rich the player is, and an open one compares amounts: at a cost of 100, owning 80
    // gives NotEnoughResources and owning exactly 100 gives Active.
    if (state == Active)
        state = itemState_ == NotAvailable ? NotAvailable : playerAmount() >= cost_ ? Active : NotEnoughResources;
    if (forceUpdate || state != itemState_)
        UpdateState(state);
}

} // namespace corvanta
