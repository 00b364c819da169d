// What the panel's three tabs share. A tab fills its list when it is entered and empties it when it exits. Unless it
// says otherwise, it answers a tutorial step by pointing the way out: at another tab, the sell button or the close
// button.
#pragma once

#include "tutorial/tutorial_state.h"
#include "ui/hud/shared_top_ui.h"
#include "ui/hud/shared_ui.h"
#include "ui/panels/bus_item.h"
#include "ui/panels/bus_state.h"

namespace corvanta {

/// Gives a list the panel's margins, and fades its entries out toward its edges.
void DressPanelList(Widget& area, ScrollView& scroll, GridLayout& content);

/// The list of a tab. An Info names the design record that it stands for in `data`.
template <class Item, class Info>
class BusTabWindow : public SmartList<ListItemProxy<Item, Info>> {
    using Proxy = ListItemProxy<Item, Info>;
    using List = SmartList<Proxy>;

public:
    BusWindow& bus;

    BusTabWindow(BusWindow& bus, std::string titleKey)
        : List(bus.frame(), bus.orientationTrigger(), BusItem::SIZE, BusItem::SPACING), bus(bus),
          titleKey_(std::move(titleKey)) {
        DressPanelList(this->area(), this->scroll(), this->content());
    }

    std::optional<ItemPosition> GetItemPosition(decltype(Info::data) data) const {
        return List::GetItemPosition([data](const Proxy& item) { return item.Data().data == data; });
    }

    void Show() override {
        List::Show();
        bus.SetTitle(titleKey_);
    }

    void AboutToHide() override { bus.FadeAway(); }

private:
    std::string titleKey_;
};

/// T is the tab's UI, and Record the kind of design record that it lists.
template <class T, class Record>
class BusDerivedState : public GameState<T>, public ITutorialState {
public:
    using GameState<T>::GameState;

    void SetTutorialResearch(Text, Text, Text, Text, bool show) override { sharedUI().SetTutorialResearch(show); }
    void SetTutorialUpgrade(Text, Text, Text, Text, bool show) override { sharedUI().SetTutorialUpgrade(show); }
    void SetTutorialBuild(Text, Text, Text, Text, bool show) override { sharedUI().SetTutorialBuild(show); }
    void SetTutorialSellEnergy(Text, Text, Text, bool show) final { topUI().SetTutorialSellEnergy(show); }
    void SetTutorialWindow(Text, Text, Text, Text, bool show) final { bus().PointAtClose(show); }
    void SetTutorialSendEngineer(Text, Text, Text, bool show) final { bus().PointAtClose(show); }
    void SetTutorialDestroyObstacle(Text, Text, Text, bool show) final { bus().PointAtClose(show); }
    void SetTutorialRefillShip(Text, Text, Text, bool show) final { bus().PointAtClose(show); }
    void SetTutorialBuyStation(Text, Text, Text, bool show) final { bus().PointAtClose(show); }

protected:
    static SharedUI& sharedUI() { return SharedUI::Instance(); }
    static SharedTopUI& topUI() { return SharedTopUI::Instance(); }
    static const StaticDatabase& db() { return *States::Instance().db(); }

    /// The player has got what the panel was opened for, so nothing is to interrupt its closing.
    static void SkipAdsOnExit() { States::State<BusState>()->showAdsOnExit = false; }

    void OnEntered() override {
        GameState<T>::OnEntered();
        this->window().Init(db(), this->Logic());
        this->window().scroll().scrolled.Subscribe(this->thisVisit(), [this](Vec2) { OnScrollUpdated(); });
        tutorial_.Init(*this);
    }

    void Exit() override {
        tutorial_.Deinit();
        this->window().Deinit();
        GameState<T>::Exit();
    }

    void RebuildList() {
        this->window().Deinit();
        this->window().Init(db(), this->Logic());
        OnScrollUpdated();
    }

    /// Keeps the tutorial's arrow on the entry of a design record, wherever that is scrolled to. Null takes it away.
    void PointAtEntry(const Record* data) {
        tutorialEntry_ = data;
        bus().UpdateBuildingTutorialArrow(this->window().GetItemPosition(data), this->window().scroll());
    }

private:
    BusWindow& bus() const { return this->window().bus; }

    void OnScrollUpdated() {
        if (tutorialEntry_)
            PointAtEntry(tutorialEntry_);
    }

    TutorialState tutorial_;
    const Record* tutorialEntry_ = nullptr;
};

} // namespace corvanta
