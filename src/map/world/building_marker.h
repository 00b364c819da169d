// The mark on a cell where a building is about to be built or demolished.
#pragma once

#include "data/design/records.h"
#include "engine/world/sprite_renderer.h"

namespace corvanta {

struct BuildingMarkerInfo {
    Point pos; ///< The lower left cell of what is marked.
    AssetReference spriteRef;
};

/// Markers are told apart by identity: another info for the same cell is another marker.
using MarkerRef = std::shared_ptr<const BuildingMarkerInfo>;

class BuildingMarker : public SpriteRenderer {
public:
    void Init(AssetReference spriteRef);
    void UpdateInfo(MarkerRef info);
    void Deinit() { routine_.Stop(); }

    const MarkerRef& info() const { return info_; }

private:
    MarkerRef info_;
    RoutineHandle routine_;
};

} // namespace corvanta
