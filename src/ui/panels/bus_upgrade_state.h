// The upgrade tab: an entry for each upgrade of a building that is unlocked, with its level and the price of the next.
#pragma once

#include "ui/panels/bus_derived_state.h"

namespace corvanta {

struct BusUpgradeItemInfo {
    const UpgradeData* data;
    Handle<IMapLogicInfo> logic;
    const BuildingData* buildingData; ///< The first that it improves.
    int level;
};

class BusUpgradeItem final : public BusItem, public IPoolable<BusUpgradeItemInfo> {
public:
    void Show(const BusUpgradeItemInfo& info) override;
    void Hide() override { Deinit(); }

private:
    void OnClick() override;
    BusItemState CheckCustomState() const override;
    void UpdateCustomState(BusItemState state) override;

    const UpgradeData* data_ = nullptr;
    int level_ = 0;
};

class BusUpgradeWindow final : public BusTabWindow<BusUpgradeItem, BusUpgradeItemInfo> {
public:
    explicit BusUpgradeWindow(BusWindow& bus) : BusTabWindow(bus, "Upgrade.Title") {}

    void Init(const StaticDatabase& db, MapLogic& logic);

    /// Lights up the entry of an upgrade that has just been bought.
    void Flash(const UpgradeData& data);
};

class BusUpgradeState;
class BusUpgradeUI final : public ScreenUI<BusUpgradeState, BusUpgradeWindow> {
public:
    using ScreenUI::ScreenUI;
};

class BusUpgradeState final : public BusDerivedState<BusUpgradeUI, UpgradeData> {
public:
    using BusDerivedState::BusDerivedState;

    void OnUpgradeClick(const UpgradeData& data);

    void SetTutorialUpgrade(Text, Text, Text, Text upgrade, bool show) override;
};

} // namespace corvanta
