// One design profile: a whole game's levels, station templates and catalogues. The catalogues are empty until Init.
#pragma once

#include "data/design/catalogues.h"
#include "data/design/levels.h"
#include "data/design/templates.h"

namespace corvanta {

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

    /// May be called again, but not during a session: it moves the records that the session points to.
    void Init();

    void Fields(JsonFields& fields);
};

} // namespace corvanta
