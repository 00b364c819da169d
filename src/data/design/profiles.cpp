/*
 * Loads the profiles together with the one set of design assets they share, and keeps track of the
 * one being played. The current profile is known only by its name, so whatever renames, adds or
 * removes it must set `current` in the same step. The ways of loading all end in Assemble, which
 * reads the profiles and links them to the assets.
 */
#include "data/design/profiles.h"

#include "base/json.h"
#include "base/random.h"

#include <fmt/format.h>

#include <algorithm>

namespace corvanta {

Profiles Profiles::Load(const std::filesystem::path& assetFolder) {
    return Assemble(JsonReader::ParseFile(assetFolder / "database.json"), DesignAssets::Load(assetFolder));
}

Profiles Profiles::Parse(std::string_view database, const std::filesystem::path& assetFolder) {
    return Assemble(JsonReader::Parse(database, "database.json"), DesignAssets::Load(assetFolder));
}

Profiles Profiles::Read(const JsonReader& design) {
    return Assemble(design["database"], DesignAssets::Read(design["buildings"], design["researches"],
                                                           design["upgrades"], design["stations"]));
}

Profiles Profiles::Assemble(const JsonReader& database, DesignAssets assets) {
    Profiles profiles;
    *profiles.assets_ = std::move(assets);
    database.Read(profiles);
    // The profiles come out of the database without the assets, so the link is made here. They
    // hold the shared object and not its owner, so it survives the move of `profiles` to the
    // caller.
    for (const auto& db : profiles.dbs)
        db->assets = profiles.assets_;
    return profiles;
}

std::vector<std::string> Profiles::GetNames() const {
    std::vector<std::string> names;
    for (const auto& db : dbs)
        names.push_back(db->name);
    return names;
}

StaticDatabase& Profiles::AddAndSetCurrent() {
    current = dbs.empty() ? "default" : FreeName();
    // The list may reallocate as it grows, but the profile lives in its own allocation, so the
    // returned reference stays good.
    StaticDatabase& added =
        *dbs.emplace_back(std::make_shared<StaticDatabase>(StaticDatabase{.name = current, .assets = assets_}));
    if (makeTutorial_)
        added.tutorial = makeTutorial_(*assets_);
    return added;
}

void Profiles::SetTutorialMaker(TutorialMaker maker) {
    makeTutorial_ = std::move(maker);
    // Covers the profiles already listed; AddAndSetCurrent calls the stored maker for later ones.
    for (const auto& db : dbs)
        db->tutorial = makeTutorial_(*assets_);
}

bool Profiles::RemoveCurrent() {
    if (dbs.size() <= 1)
        return false;
    // Current() is evaluated once, before erase_if begins to shift the entries it searches.
    std::erase_if(dbs, [removed = Current()](const auto& db) { return db.get() == removed; });
    current = dbs.back()->name;
    return true;
}

bool Profiles::RenameCurrent(const std::string& name) {
    StaticDatabase* db = Current();
    // The profile's present name counts as taken too, so renaming it to the same name gives false.
    if (!db || Find(name))
        return false;
    current = db->name = name;
    return true;
}

void Profiles::Fields(JsonFields& fields) {
    fields("current", current)("dbs", dbs);
    if (!fields.isReading())
        return;
    const auto played = std::ranges::find(dbs, current, &StaticDatabase::name);
    fields.Require(played != dbs.end(), "current", fmt::format("no profile is called {:?}", current));
    // Only the current profile must have a level. The Require above has to come first, as `played`
    // is dereferenced here.
    if ((*played)->maps.Maps().empty())
        (*fields.reader())["dbs"].elements().at(played - dbs.begin())["maps"].Fail(
            "the profile that is played has no level");
}

StaticDatabase* Profiles::Find(std::string_view name) const {
    const auto found = std::ranges::find(dbs, name, &StaticDatabase::name);
    return found == dbs.end() ? nullptr : found->get();
}

std::string Profiles::FreeName() const {
    constexpr std::size_t DRAWN_NUMBERS = 100;
    // Only when all the drawn numbers are taken does the search run on beyond them.
    std::vector<std::string> free;
    for (std::size_t number = 0; number < DRAWN_NUMBERS || free.empty(); ++number)
        if (std::string name = "profile" + std::to_string(number); !Find(name))
            free.push_back(std::move(name));
    // The loop ends only with a name in hand, so the range is never empty. With "profile0" and
    // "profile3" taken, 98 names remain and the index runs from 0 to 97.
    return free[Random::Range(0, static_cast<int>(free.size()))];
}

} // namespace corvanta
