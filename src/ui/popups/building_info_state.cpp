/*
 * On entry, turns the entity set beforehand into a filled popup: its id finds the proto and static
 * data, Init sets the look by type, and UpdateBuildingInfo replaces the last visit's figures.
 */
#include "ui/popups/building_info_state.h"

#include "data/design/static_database.h"
#include "services/localization/localization.h"
#include "simulation/map_logic.h"

namespace corvanta {

void BuildingInfoWindow::UpdateBuildingInfo(const BuildingData& data, const MapLogic& logic,
                                            const BuildingProtoComponent& proto, GameEntity entity) {
    portrait_.Init(data, proto.visualUpgradeLevel);
    figures_.DestroyChildren();
    BuildingInfoControl& control = figures_.Adopt("control", BuildingInfoControl::Make(data.type));
    // Goes before UpdateInfo, which is handed the warning, so that none is left over from the
    // previous building.
    warning_.reset();
    control.descText = &descText_;
    control.UpdateInfo(data, logic, proto, entity, warning_);
    // Comes last, as it measures what UpdateInfo has added.
    FitTo(control);
}

void BuildingInfoState::OnEntered() {
    MapDerivedState::OnEntered();
    const std::string& id = entity.building().id;
    const BuildingProtoComponent& proto = Logic().GetBuildingProto(id);
    const BuildingData& data = *States::Instance().db()->buildings.FindById(id);
    window().Init(data.type, Localization::GetBuildingName(id));
    window().UpdateBuildingInfo(data, Logic(), proto, entity);
}

} // namespace corvanta
