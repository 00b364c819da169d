// The design database: every profile, and the name of the one being played. A profile keeps its address while it is
// listed. Whoever makes a profile current also calls its Init. Reading throws JsonError for a design that a game could
// not be played on: it names a current profile that it does not hold or that has no level, or one of its levels is
// not playable (LevelsDB::RequirePlayable). ToJson gives the text back.
#pragma once

#include "base/build_info.h"
#include "data/design/static_database.h"

#include <functional>

namespace corvanta {

class Profiles {
public:
    /// Makes a profile's tutorial from the design assets that the profiles share.
    using TutorialMaker = std::function<std::shared_ptr<ProfilePart>(const DesignAssets&)>;

    std::string current;
    std::vector<std::shared_ptr<StaticDatabase>> dbs;

    /// Reads database.json and the design assets beside it.
    static Profiles Load(const std::filesystem::path& assetFolder = BuildInfo::assetFolder());

    /// The same, with the text of database.json already in hand.
    static Profiles Parse(std::string_view database,
                          const std::filesystem::path& assetFolder = BuildInfo::assetFolder());

    /// Reads a whole design, without texts, from one object with the members "buildings", "researches", "upgrades",
    /// "stations" and "database".
    static Profiles Read(const JsonReader& design);

    /// Null when no profile has the current name, which is never so just after reading.
    StaticDatabase* Current() const { return Find(current); }
    std::vector<std::string> GetNames() const;
    void SetCurrent(std::string name) { current = std::move(name); }

    /// The first profile is called "default", later ones "profile" and a random number.
    StaticDatabase& AddAndSetCurrent();

    /// Makes the last of the others current. False, with nothing changed, when there is no other.
    bool RemoveCurrent();

    /// False, with nothing changed, when the name is taken or no profile is current.
    bool RenameCurrent(const std::string& name);

    /// Gives every profile a tutorial of its own, now and whenever one is added.
    void SetTutorialMaker(TutorialMaker maker);

    void Fields(JsonFields& fields);

private:
    static Profiles Assemble(const JsonReader& database, DesignAssets assets);

    StaticDatabase* Find(std::string_view name) const;
    std::string FreeName() const;

    std::shared_ptr<DesignAssets> assets_ = std::make_shared<DesignAssets>();
    TutorialMaker makeTutorial_;
};

} // namespace corvanta
