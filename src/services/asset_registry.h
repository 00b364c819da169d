// The designers' choices that the whole game shares: art by address, the languages on offer and the display
// preferences. The game only reads them, through Global.
#pragma once

#include "base/vectors.h"
#include "data/design/records.h"

#include <array>

namespace corvanta {

/// One set of ground art. The edge pieces are indexed by the rotation of the quarter cell that they fill.
struct SkinData {
    float alpha = 1;
    int sortingOrder = -3;
    AssetReference full;
    std::array<AssetReference, 4> innerCorners;
    std::array<AssetReference, 4> outerCorners;
    std::array<AssetReference, 4> horizontalLines;
    std::array<AssetReference, 4> verticalLines;

    static SkinData InFolder(std::string_view folder);
};

struct PlayerPreferences {
    bool animationEnabled = true;
    bool animatedBuildings = true; ///< Without it buildings are still pictures.
};

/// The tools of the station template editor.
enum class MapDrawerTool { None, GroundEraser, Ground, ObstacleEraser, Mountain, Forest };

struct AssetRegistry {
    std::vector<Language> supportedLanguages{Language::fr, Language::es, Language::es4mx, Language::ru,
                                             Language::en, Language::de, Language::pt,    Language::pt4br};

    /// Where ships fly to, in the world.
    Vec3 asteroidPosition{4.95f, 7.1f, 0};

    AssetReference GroundSelectionIcon = "ui/icons/tool_ground";
    AssetReference GroundEraserIcon = "ui/icons/tool_ground_eraser";
    AssetReference ForestIcon = "ui/icons/tool_forest";
    AssetReference MountainIcon = "ui/icons/tool_mountain";
    AssetReference ObstacleEraserIcon = "ui/icons/tool_obstacle_eraser";
    AssetReference moneyIcon = "ui/icons/money";
    AssetReference scienceIcon = "ui/icons/science";
    AssetReference x2Fx = "fx/x2";
    AssetReference adFx = "fx/ad";

    SkinData skin1 = SkinData::InFolder("world/ground/steel");
    SkinData skin2 = SkinData::InFolder("world/ground/regolith");
    SkinData skin3 = SkinData::InFolder("world/ground/glacier");
    SkinData skinLine = SkinData::InFolder("world/ground/line"); ///< The outline of a station not yet bought.

    PlayerPreferences preferences;

    const AssetReference& GetToolIcon(MapDrawerTool tool) const;
};

} // namespace corvanta
