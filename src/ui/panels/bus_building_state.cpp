/*
 * Lists the buildings that can be chosen and turns a choice into placement on the map. Init picks
 * the entries from the database and pairs each with its current prototype, from which the entry
 * draws its texts, picture and badge. A click on an affordable entry goes to the state, which
 * closes the panel before the map starts building. The tutorial uses the same list to point at an
 * entry, or at demolition when nothing fits.
 */
#include "ui/panels/bus_building_state.h"

#include "data/design/static_database.h"
#include "services/localization/localization.h"
#include "services/sound_manager.h"
#include "simulation/map_logic.h"
#include "simulation/world/entity_service.h"
#include "ui/states/map_screen.h"

#include <fmt/format.h>

namespace corvanta {

void BusBuildingState::Exit() {
    selectedCell.reset();
    BusDerivedState::Exit();
}

void BusBuildingState::OnBuildClick(const BuildingData& data) {
    // Copied before Close, because Exit clears selectedCell and the map still needs the tapped
    // cell afterwards. It stays empty if the panel was not opened from a cell.
    const std::optional<Point> cell = selectedCell;
    // Has to precede Close, since the flag is meant for that closing.
    SkipAdsOnExit();
    Close();
    IMapScreen::Instance().StartBuilding(data, cell);
    SoundManager::Instance().buildingItemClick.Play();
}

void BusBuildingState::SetTutorialBuild(Text, Text, Text, Text building, bool show) {
    Point place;
    // With `show` false the search is skipped and `fits` is false, so both the arrow and the
    // demolish hint are taken away. With `show` true exactly one of them is asked for. The place
    // found is not used, only whether there is one.
    const bool fits =
        show && Logic().FindPlaceForBuilding(IMapScreen::Instance().GetCameraPosition(), building, place, true);
    PointAtEntry(fits ? db().buildings.FindById(building) : nullptr);
    sharedUI().SetTutorialErase(show && !fits);
}

void BusBuildingWindow::Init(const StaticDatabase& db, MapLogic& logic) {
    SmartList::Init();
    for (const BuildingData& data : db.buildings.GetBuildings()) {
        const BuildingProtoComponent& proto = logic.GetBuildingProto(data.name);
        // Engineers are left out once the player has them. The entry keeps the record's address,
        // and the tutorial later finds it by comparing that address with the one from FindById, so
        // a copy of the record would not match.
        if (proto.isUnlocked && !(data.type == BuildingType::Engineers && logic.HasEngineers()))
            AddItem(data.name, BusBuildingItemInfo{&data, logic, proto});
    }
    Refresh();
}

void BusBuildingItem::Show(const BusBuildingItemInfo& info) {
    data_ = info.data;
    const BuildingProtoComponent& proto = info.proto;
    Init(*info.logic,
         {.isAvailable = proto.isUnlocked,
          .name = Localization::GetBuildingName(data_->name),
          .description =
              Localization::GetBuildingDescription(data_->type, data_->name, proto.production, proto.lifetimeSeconds),
          .cost = data_->cost},
         data_->type);
    ShowBuilding(*data_, proto.visualUpgradeLevel);
    ShowProduction(proto);
}

void BusBuildingItem::ShowProduction(const BuildingProtoComponent& proto) {
    const std::string amount = "+" + proto.production.ToString();
    // A production that prints as "5" gives "+5/" and the localized sign for seconds. The battery
    // shows plain "+5" instead, as its figure is not a rate.
    const std::string rate = amount + "/" + Localization::Localize("Short.Seconds");
    switch (data_->type) {
    case BuildingType::Energy: return ShowBadge("ui/icons/energy", rate, Theme::ENERGY);
    case BuildingType::Research: return ShowBadge("ui/icons/science", rate, Theme::SCIENCE);
    case BuildingType::Battery: return ShowBadge("ui/icons/battery", amount, Theme::HOLOGRAM);
    case BuildingType::Office: return ShowBadge("ui/icons/money", rate, Theme::MONEY);
    case BuildingType::OreConverter: return ShowBadge("ui/icons/energy", rate, Theme::ENERGY);
    case BuildingType::Ship: return ShowBadge("ui/icons/ore", rate, Theme::WHITE);
    case BuildingType::Refiller: return ShowBadge("ui/icons/ship", "", Theme::WHITE);
    case BuildingType::Engineers:
        return ShowBadge("ui/icons/engineer", fmt::format("+{}", EntityService::HeadsOf(proto)), Theme::WHITE);
    }
    // Reached only by a value outside the cases above, since each of them returns. A new building
    // type needs its own case, or showing its entry throws.
    throw std::out_of_range("Unknown building type");
}

void BusBuildingItem::OnClick() {
    // Clicks arrive for locked and unaffordable entries too, so the state is checked before
    // placement starts.
    if (itemState() == BusItemState::Active)
        States::State<BusBuildingState>()->OnBuildClick(*data_);
}

} // namespace corvanta
