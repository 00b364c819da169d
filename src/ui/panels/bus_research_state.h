// The research tab: what can be researched now, then the next tier under lock. Once everything is researched, the way
// to the next star system takes the list's place.
#pragma once

#include "ui/panels/bus_derived_state.h"

namespace corvanta {

struct BusResearchItemInfo {
    const ResearchData* data;
    Handle<IMapLogicInfo> logic;
    const BuildingData* building; ///< The first that it unlocks.
    bool isUnlocked;
};

class BusResearchItem final : public BusItem, public IPoolable<BusResearchItemInfo> {
public:
    void Show(const BusResearchItemInfo& info) override;
    void Hide() override { Deinit(); }

private:
    void OnClick() override;

    const ResearchData* data_ = nullptr;
};

class BusResearchWindow final : public BusTabWindow<BusResearchItem, BusResearchItemInfo> {
public:
    explicit BusResearchWindow(BusWindow& bus);

    void Init(const StaticDatabase& db, MapLogic& logic);

private:
    void OnAscensionClick();

    Widget& scientist_;
    Widget& ascensionObject_;
};

class BusResearchState;
class BusResearchUI final : public ScreenUI<BusResearchState, BusResearchWindow> {
public:
    using ScreenUI::ScreenUI;
};

class BusResearchState final : public BusDerivedState<BusResearchUI, ResearchData> {
public:
    using BusDerivedState::BusDerivedState;

    void OnResearchClick(const ResearchData& data);
    void Ascension();

    void SetTutorialResearch(Text, Text, Text, Text research, bool show) override;
};

} // namespace corvanta
