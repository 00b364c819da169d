/*
 * Reads the design files into records and refuses repeated ids and references to unknown buildings
 * along the way. The Fields methods read a list first and then pass it to UniqueIds, which reports
 * a repeated id at its place in the JSON. Load adds the texts to what LoadRecords gives, and
 * LoadRecords parses the files and leaves the rest to Read, where the checks between files are
 * made.
 */
#include "data/design/design_assets.h"

#include "base/json.h"
#include "base/unique_ids.h"

#include <fmt/format.h>

#include <array>
#include <set>

namespace corvanta {
namespace {

// Pairs the name of a list in the JSON with its member. A list missing here would be neither read
// nor counted among the known buildings.
constexpr std::array<std::pair<const char*, std::vector<BuildingData> BuildingsSO::*>, 8> BUILDING_LISTS = {{
    {"energy", &BuildingsSO::energy},
    {"research", &BuildingsSO::research},
    {"batteries", &BuildingsSO::batteries},
    {"offices2", &BuildingsSO::offices2},
    {"oreConverters", &BuildingsSO::oreConverters},
    {"ships", &BuildingsSO::ships},
    {"refillers", &BuildingsSO::refillers},
    {"engineers", &BuildingsSO::engineers},
}};

std::set<std::string> BuildingIds(const BuildingsSO& buildings) {
    std::set<std::string> ids;
    for (const auto& [listName, list] : BUILDING_LISTS)
        for (const BuildingData& building : buildings.*list)
            ids.insert(building.name);
    return ids;
}

// Walks the JSON and not the finished records, so that Fail is called on the very entry that names
// the unknown building.
void RequireKnownBuildings(const JsonReader& records, const std::set<std::string>& ids) {
    for (const JsonReader& record : records.elements())
        for (const JsonReader& building : record["buildings"].elements())
            if (const auto id = building.As<std::string>(); !ids.contains(id))
                building.Fail(fmt::format("no building is called {:?}", id));
}

} // namespace

void BuildingsSO::Fields(JsonFields& fields) {
    // One set of ids serves all the lists, so a name used under "energy" is refused under "ships"
    // as well.
    UniqueIds<std::string> ids("building");
    for (const auto& [listName, list] : BUILDING_LISTS) {
        fields(listName, this->*list);
        ids.Take(fields, listName, this->*list, &BuildingData::name);
    }
}

void ResearchesSO::Fields(JsonFields& fields) {
    fields("researches", researches);
    // The id is built from the first building, so this relies on ResearchData::Fields having
    // refused an empty list.
    UniqueIds<std::string>("research").Take(fields, "researches", researches, &ResearchData::Id);
}

void UpgradesSO::Fields(JsonFields& fields) {
    fields("upgrades", upgrades);
    UniqueIds<std::string>("upgrade").Take(fields, "upgrades", upgrades, &UpgradeData::Id);
}

void StationsSO::Fields(JsonFields& fields) {
    fields("stations", stations);
    UniqueIds<int>("station").Take(fields, "stations", stations, &StationData::id);
}

DesignAssets DesignAssets::Load(const std::filesystem::path& assetFolder) {
    DesignAssets assets = LoadRecords(assetFolder);
    JsonReader::ParseFile(assetFolder / "Data/LocalizationItemsSO.json").Read(assets.localization);
    return assets;
}

DesignAssets DesignAssets::LoadRecords(const std::filesystem::path& assetFolder) {
    const auto parse = [&](const char* name) { return JsonReader::ParseFile(assetFolder / "Data" / name); };
    return Read(parse("Buildings.json"), parse("Researches.json"), parse("Upgrades.json"), parse("Stations.json"));
}

DesignAssets DesignAssets::Read(const JsonReader& buildings, const JsonReader& researches, const JsonReader& upgrades,
                                const JsonReader& stations) {
    DesignAssets assets;
    buildings.Read(assets.buildings);
    researches.Read(assets.researches);
    upgrades.Read(assets.upgrades);
    stations.Read(assets.stations);

    // Researches and upgrades can only be checked once the buildings have been read, because the
    // names they use are defined in another JSON object.
    const std::set<std::string> ids = BuildingIds(assets.buildings);
    RequireKnownBuildings(researches["researches"], ids);
    RequireKnownBuildings(upgrades["upgrades"], ids);
    return assets;
}

} // namespace corvanta
