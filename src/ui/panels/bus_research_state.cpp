/*
 * Sells researches from a list that is rebuilt after each purchase. Init asks the logic whether
 * ascension is open: if not, it adds the available researches, and if so it leaves the list empty
 * and shows the ascension object instead. Clicks travel from the entry to the state, which checks
 * them again before buying.
 */
#include "ui/panels/bus_research_state.h"

#include "data/design/static_database.h"
#include "services/localization/localization.h"
#include "services/sound_manager.h"
#include "simulation/map_logic.h"

namespace corvanta {

void BusResearchState::OnResearchClick(const ResearchData& data) {
    // Checked against the logic itself, not the card's look, so a research already owned or no
    // longer affordable only plays the refusal sound.
    if (Logic().HasResearch(data.Id()) || !Logic().HasEnoughResources(data.cost, data.currency))
        return SoundManager::Instance().notEnoughResources.Play();

    SkipAdsOnExit();
    Logic().PlayerBuyResearch(data);
    // Has to follow the purchase, as Init reads the logic anew and may now switch to ascension. It
    // also retires the entry whose click led here, so that entry must not be used afterwards.
    RebuildList();
    SoundManager::Instance().researchBoughtClick.Play();
}

void BusResearchState::Ascension() { Logic().PlayerAscension(); }

void BusResearchState::SetTutorialResearch(Text, Text, Text, Text research, bool show) {
    PointAtEntry(show ? db().researches.GetResearch(research) : nullptr);
}

void BusResearchWindow::Init(const StaticDatabase& db, MapLogic& logic) {
    SmartList::Init();
    const bool ascension = logic.IsAscensionEnabled();
    if (!ascension) {
        logic.iterateAvailableResearches([&](const ResearchData& data, bool isUnlocked) {
            // Locked researches are added too and become NotAvailable cards. FirstBuilding throws
            // for a research without a known first building, so each one listed needs one.
            AddItem(data.Id(), BusResearchItemInfo{&data, logic, &FirstBuilding(db, data.buildings), isUnlocked});
        });
    }
    // Both ways are set on every Init, because a rebuild can change from the list to ascension
    // within one visit.
    area().SetActive(!ascension);
    scientist_.SetActive(!ascension);
    ascensionObject_.SetActive(ascension);
    if (ascension)
        bus.SetTitle("Ascension.Title");
    Refresh();
}

void BusResearchWindow::OnAscensionClick() { States::State<BusResearchState>()->Ascension(); }

void BusResearchItem::Show(const BusResearchItemInfo& info) {
    data_ = info.data;
    Init(*info.logic,
         {.isAvailable = info.isUnlocked,
          .name = Localization::GetResearchName(*data_),
          .description = Localization::GetResearchDescription(*data_, *info.building),
          .cost = data_->cost,
          .currency = data_->currency},
         info.building->type);
    ShowBuilding(*info.building, 0);
}

void BusResearchItem::OnClick() {
    if (itemState() == BusItemState::Active)
        States::State<BusResearchState>()->OnResearchClick(*data_);
}

} // namespace corvanta
