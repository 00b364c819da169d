/*
 * Reads or writes a design profile, and builds its catalogues, localization and tutorial from the
 * shared assets.
 */
#include "data/design/static_database.h"

#include "base/json.h"

namespace corvanta {

void StaticDatabase::Init() {
    buildings.Init(assets->buildings);
    researches.Init(assets->researches);
    upgrades.Init(assets->upgrades);
    assets->localization.Init();
    localization = &assets->localization;
    stations.Init(assets->stations);
    if (tutorial)
        tutorial->Init();
}

void StaticDatabase::Fields(JsonFields& fields) {
    fields("name", name)("maxEnergyStore", maxEnergyStore)("maps", maps)("templates", templates);
    // The check looks up templates for the levels, so it follows the reading of both; writing
    // skips it.
    if (const JsonReader* profile = fields.reader())
        maps.RequirePlayable((*profile)["maps"], templates);
}

} // namespace corvanta
