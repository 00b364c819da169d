// The popup that tells about a tapped building. Its figures are those of the moment at which it opened.
#pragma once

#include "ui/popups/building_info_controls.h"
#include "ui/states/game_state.h"
#include "ui/widgets/building_icon.h"
#include "ui/widgets/popup_window.h"

namespace corvanta {

class BuildingInfoWindow final : public PopupWindow {
public:
    BuildingInfoWindow();

    void Init(BuildingType dataType, std::string caption);
    void UpdateBuildingInfo(const BuildingData& data, const MapLogic& logic, const BuildingProtoComponent& proto,
                            GameEntity entity);

private:
    /// Leaves no room for figures or a warning that are not there.
    void FitTo(const BuildingInfoControl& control);

    Image& card_;
    BuildingIcon& portrait_;
    Image& image_; ///< The emblem of its kind.
    Widget& figures_;
    Label& descText_;
    BuildingWarning& warning_;
};

class BuildingInfoState;
class BuildingInfoUI final : public ScreenUI<BuildingInfoState, BuildingInfoWindow> {};

class BuildingInfoState final : public MapDerivedState<BuildingInfoUI> {
public:
    using MapDerivedState::MapDerivedState;

    /// The building that the next visit is about.
    GameEntity entity;

private:
    void OnEntered() override;
};

} // namespace corvanta
