// One design profile: a whole game's levels, station templates and catalogues. The catalogues are empty until Init.
#pragma once

#include "data/design/catalogues.h"
#include "data/design/levels.h"
#include "data/design/templates.h"

namespace corvanta {

/// A part of a profile whose type lives higher up: the tutorial's stages, which listen to the game. The profile owns
/// it, and its Init comes last in the profile's.
class ProfilePart {
public:
    virtual ~ProfilePart() = default;
    virtual void Init() = 0;
};

struct StaticDatabase {
    std::string name;
    EngNotation maxEnergyStore{200, 0}; ///< What a game can store without batteries.
    LevelsDB maps;
    TemplatesDB templates;

    /// What Init fills the rest from. Profiles hands every profile the same set.
    std::shared_ptr<DesignAssets> assets = std::make_shared<DesignAssets>();

    BuildingsDB buildings;
    ResearchesDB researches;
    UpgradesDB upgrades;
    StationsDB stations;
    const LocalizationItemsSO* localization = nullptr;
    std::shared_ptr<ProfilePart> tutorial; ///< Made with the profile once Profiles knows how; until then null.

    /// May be called again, but not during a session: it moves the records that the session points to.
    void Init();

    void Fields(JsonFields& fields);
};

} // namespace corvanta
