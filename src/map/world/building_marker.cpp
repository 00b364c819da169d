/*
 * Shows a marker that pops up from 0.7 of its size to full size while its sprite is loaded.
 */
#include "map/world/building_marker.h"

#include "data/settings.h"
#include "map/sorting_layers.h"
#include "services/assets/async_utils.h"

namespace corvanta {

void BuildingMarker::Init(AssetReference spriteRef) {
    sortingLayer = SortingLayer::MARKERS;
    // The handle is kept so that Deinit can stop a load that would still write to this marker.
    routine_ = StartRoutine(AsyncUtils::SetSpriteToSpriteRenderer(std::move(spriteRef), *this));

    SetScale(0.7f);
    Animate(Tween::Scale(*this, 1.f, 0.16f, Ease::OutBack));
}

void BuildingMarker::UpdateInfo(MarkerRef info) {
    info_ = std::move(info);
    SetPosition(MapUtils::CoordsToVector(info_->pos));
}

} // namespace corvanta
