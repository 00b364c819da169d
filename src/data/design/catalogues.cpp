/*
 * Copies the design records into ordered vectors and answers look-ups by a linear search through
 * them. A catalogue is empty until its Init has run, and a second Init replaces what it held.
 * Buildings, researches and upgrades are copies, while the stations' list holds pointers into the
 * asset itself.
 */
#include "data/design/catalogues.h"

#include <algorithm>
#include <functional>

namespace corvanta {
namespace {

template <class Record>
std::vector<std::string> IdsOf(const std::vector<Record>& records) {
    std::vector<std::string> ids;
    ids.reserve(records.size());
    for (const Record& record : records)
        ids.push_back(record.Id());
    return ids;
}

// `ids` runs parallel to `records`: the place of an id is the place of its record, so the two must
// be filled in the same order.
template <class Record>
const Record* Find(const std::vector<Record>& records, const std::vector<std::string>& ids, std::string_view id) {
    const auto found = std::ranges::find(ids, id);
    return found == ids.end() ? nullptr : &records[found - ids.begin()];
}

} // namespace

void BuildingsDB::Init(const BuildingsSO& asset) {
    buildings_.clear();
    // The order of the kinds decides between equal costs: a battery comes before a ship of the
    // same price.
    for (const auto* kind : {&asset.batteries, &asset.energy, &asset.offices2, &asset.research, &asset.ships,
                             &asset.oreConverters, &asset.refillers, &asset.engineers})
        buildings_.insert(buildings_.end(), kind->begin(), kind->end());
    std::ranges::stable_sort(buildings_, std::less(), &BuildingData::cost);
}

const BuildingData* BuildingsDB::FindById(std::string_view id) const {
    const auto found = std::ranges::find(buildings_, id, &BuildingData::name);
    return found == buildings_.end() ? nullptr : &*found;
}

void ResearchesDB::Init(const ResearchesSO& asset) {
    researches_ = asset.researches;
    std::ranges::stable_sort(researches_, std::less(), &ResearchData::queue);
    // Must follow the sort, or Find would return a record other than the one asked for.
    ids_ = IdsOf(researches_);
}

const ResearchData* ResearchesDB::GetResearch(std::string_view researchId) const {
    return Find(researches_, ids_, researchId);
}

void UpgradesDB::Init(const UpgradesSO& asset) {
    upgrades_ = asset.upgrades;
    ids_ = IdsOf(upgrades_);
}

const UpgradeData* UpgradesDB::FindUpgrade(std::string_view id) const { return Find(upgrades_, ids_, id); }

void StationsDB::Init(StationsSO& asset) {
    stations_.clear();
    // Taken by reference, since the address of a copy would dangle.
    for (StationData& station : asset.stations)
        stations_.push_back(&station);
    std::ranges::stable_sort(stations_, std::less(), &StationData::cost);
}

StationData* StationsDB::FindStation(int id) const {
    const auto found = std::ranges::find(stations_, id, &StationData::id);
    return found == stations_.end() ? nullptr : *found;
}

} // namespace corvanta
