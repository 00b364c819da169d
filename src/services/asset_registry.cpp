/*
 * Builds the addresses of ground art from a folder name and picks the icon for an editor tool.
 */
#include "services/asset_registry.h"

#include <fmt/format.h>

namespace corvanta {

SkinData SkinData::InFolder(std::string_view folder) {
    // Numbers one kind of edge piece by rotation: "inner" in "world/ground/steel" gives
    // "world/ground/steel/inner_0" to "world/ground/steel/inner_3".
    const auto rotations = [folder](std::string_view piece) {
        std::array<AssetReference, 4> addresses;
        for (std::size_t rotation = 0; rotation < addresses.size(); ++rotation)
            addresses[rotation] = fmt::format("{}/{}_{}", folder, piece, rotation);
        return addresses;
    };
    return {.full = fmt::format("{}/full", folder),
            .innerCorners = rotations("inner"),
            .outerCorners = rotations("outer"),
            .horizontalLines = rotations("horizontal"),
            .verticalLines = rotations("vertical")};
}

const AssetReference& AssetRegistry::GetToolIcon(MapDrawerTool tool) const {
    switch (tool) {
    case MapDrawerTool::Ground: return GroundSelectionIcon;
    case MapDrawerTool::ObstacleEraser: return ObstacleEraserIcon;
    case MapDrawerTool::Mountain: return MountainIcon;
    case MapDrawerTool::Forest: return ForestIcon;
    // Covers GroundEraser and also None, so there is an icon for any tool.
    default: return GroundEraserIcon;
    }
}

} // namespace corvanta
