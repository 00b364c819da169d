/*
 * Fills the upgrade tab with an entry for each upgrade whose first building is unlocked, and buys
 * the upgrade when its entry is clicked. A click passes from the entry to the state, which checks
 * the level and the money before it touches the simulation. An entry keeps the level it was shown
 * with, so a purchase has to be followed by a rebuild of the list, and the flash comes after that,
 * on the entry found by the upgrade's id.
 */
#include "ui/panels/bus_upgrade_state.h"

#include "data/design/static_database.h"
#include "services/localization/localization.h"
#include "services/sound_manager.h"
#include "simulation/map_logic.h"

#include <algorithm>

namespace corvanta {
namespace {

/// An upgrade that includes the first building of one of these families is pictured as the whole family.
constexpr std::pair<std::string_view, std::string_view> FAMILY_PICTURES[] = {
    {"Office1", "world/buildings/all_offices"},
    {"Research1", "world/buildings/all_labs"},
    {"OreConverter1", "world/buildings/all_converters"}};

// The first family in the table wins when an upgrade includes several. An empty reference means
// that the first building is pictured instead.
AssetReference FamilyPictureOf(const UpgradeData& data) {
    for (const auto& [building, picture] : FAMILY_PICTURES)
        if (std::ranges::count(data.buildings, building) > 0)
            return AssetReference(picture);
    return {};
}

// A maxLevel of -1 sets no limit. With a maxLevel of 5, level 4 can still be raised and level 5
// cannot.
bool IsMaxed(const UpgradeData& data, int level) { return data.maxLevel != -1 && level >= data.maxLevel; }

} // namespace

void BusUpgradeState::OnUpgradeClick(const UpgradeData& data) {
    const int level = Logic().GetUpgradeLevel(data);
    if (IsMaxed(data, level))
        return;
    // The cost is that of the step up from the current level. Money equal to it is enough.
    if (Logic().GetPlayerMoney() < data.GetModifiedCost(level))
        return SoundManager::Instance().notEnoughResources.Play();

    Logic().PlayerBuyUpgrade(data);
    RebuildList();
    window().Flash(data);
    SoundManager::Instance().upgradeBoughtClick.Play();
    SkipAdsOnExit();
}

// Only the upgrade's own name matters here. Hiding passes a null entry instead of looking one up.
void BusUpgradeState::SetTutorialUpgrade(Text, Text, Text, Text upgrade, bool show) {
    PointAtEntry(show ? db().upgrades.FindUpgrade(upgrade) : nullptr);
}

void BusUpgradeWindow::Init(const StaticDatabase& db, MapLogic& logic) {
    SmartList::Init();
    for (const UpgradeData& data : db.upgrades.GetUpgrades()) {
        // One building stands for the whole upgrade: it decides whether there is an entry at all,
        // and later lends it its type and picture.
        const BuildingData& building = FirstBuilding(db, data.buildings);
        if (logic.GetBuildingProto(building.name).isUnlocked)
            AddItem(data.Id(), BusUpgradeItemInfo{&data, logic, &building, logic.GetUpgradeLevel(data)});
    }
    Refresh();
}

void BusUpgradeWindow::Flash(const UpgradeData& data) {
    // An upgrade without an entry in the list is passed over.
    if (SceneObject* entry = content().Find(data.Id()))
        entry->ForEach<BusItem>([](BusItem& item) { item.Flash(); });
}

void BusUpgradeItem::Show(const BusUpgradeItemInfo& info) {
    // CheckCustomState reads both fields, and data_ starts out null, so they are set before Init.
    data_ = info.data;
    level_ = info.level;
    const BuildingData& building = *info.buildingData;
    Init(*info.logic,
         {.isAvailable = !IsMaxed(*data_, level_),
          .name = Localization::GetUpgradeName(building.type, *data_),
          .description = Localization::GetUpgradeDescription(building.type, *data_),
          .cost = data_->GetModifiedCost(level_)},
         building.type);
    ShowBadge(data_->type == UpgradeType::Lifetime ? "ui/icons/clock" : "ui/icons/upgrade",
              Localization::GetUpgradeLevel(level_, data_->maxLevel), Theme::ENERGY);

    if (const AssetReference family = FamilyPictureOf(*data_); !family.empty())
        ShowWidePicture(family);
    else
        ShowBuilding(building, info.logic->GetBuildingProto(building.name).visualUpgradeLevel);
}

BusItemState BusUpgradeItem::CheckCustomState() const {
    return IsMaxed(*data_, level_) ? BusItemState::MaxLevel : BusItemState::Active;
}

void BusUpgradeItem::UpdateCustomState(BusItemState state) {
    if (state == BusItemState::MaxLevel)
        button().Icon({}).Caption("Upgrade.Button.MaxLevel").SetInteractable(false);
}

void BusUpgradeItem::OnClick() { States::State<BusUpgradeState>()->OnUpgradeClick(*data_); }

} // namespace corvanta
