// The build tab: every building that is unlocked, the cheapest first. Choosing one closes the panel and starts the mode
// in which it is placed.
#pragma once

#include "entities/game_context.h"
#include "ui/panels/bus_derived_state.h"

namespace corvanta {

struct BusBuildingItemInfo {
    const BuildingData* data;
    Handle<IMapLogicInfo> logic;
    BuildingProtoComponent proto;
};

class BusBuildingItem final : public BusItem, public IPoolable<BusBuildingItemInfo> {
public:
    void Show(const BusBuildingItemInfo& info) override;
    void Hide() override { Deinit(); }

private:
    void ShowProduction(const BuildingProtoComponent& proto);
    void OnClick() override;

    const BuildingData* data_ = nullptr;
};

class BusBuildingWindow final : public BusTabWindow<BusBuildingItem, BusBuildingItemInfo> {
public:
    explicit BusBuildingWindow(BusWindow& bus) : BusTabWindow(bus, "Build.Title") {}

    void Init(const StaticDatabase& db, MapLogic& logic);
};

class BusBuildingState;
class BusBuildingUI final : public ScreenUI<BusBuildingState, BusBuildingWindow> {
public:
    using ScreenUI::ScreenUI;
};

class BusBuildingState final : public BusDerivedState<BusBuildingUI, BuildingData> {
public:
    using BusDerivedState::BusDerivedState;

    /// The free cell whose tap opened the panel, if one did. It gets the first marker.
    std::optional<Point> selectedCell;

    void OnBuildClick(const BuildingData& data);

    /// Points at the demolish button instead while there is no room for the building.
    void SetTutorialBuild(Text, Text, Text, Text building, bool show) override;

private:
    void Exit() override;
};

} // namespace corvanta
