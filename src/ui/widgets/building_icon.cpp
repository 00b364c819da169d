/*
 * Shows a building in three image layers, filled according to its type. The loads run as routines
 * owned by loads_, so that a new picture can end those of the one before it.
 */
#include "ui/widgets/building_icon.h"

#include "services/assets/async_utils.h"

namespace corvanta {

BuildingIcon::BuildingIcon() : back_(Add<Image>("back")), under_(Add<Image>("under")), icon_(Add<Image>("icon")) {
    reset();
}

void BuildingIcon::Init(const BuildingData& data, int level) {
    reset();
    const AssetReference& levelSprite = data.getIcon(level);
    // The level's sprite goes on a different layer by type: under the custom picture for Energy,
    // on top for the others. Office, OreConverter and Ship leave the other two layers hidden.
    switch (data.type) {
    case BuildingType::Energy:
        Load(data.back, back_);
        Load(levelSprite, under_);
        return Load(data.custom, icon_);
    case BuildingType::Office:
    case BuildingType::OreConverter:
    case BuildingType::Ship: return Load(levelSprite, icon_);
    default:
        Load(data.back, back_);
        Load(data.under, under_);
        return Load(levelSprite, icon_);
    }
}

void BuildingIcon::InitWithImage(AssetReference asset) {
    reset();
    Routines::Start(loads_, LoadAtNativeSize(std::move(asset)));
}

void BuildingIcon::reset() {
    loads_.EndOwned();
    // InitWithImage may have given this layer a native size, so the full placement is restored for
    // the next building.
    back_.SetPlacement(Place::Fill());
    for (Image* layer : {&back_, &under_, &icon_})
        layer->SetActive(false);
}

void BuildingIcon::Load(const AssetReference& asset, Image& layer) {
    Routines::Start(loads_, AsyncUtils::SetSpriteToImage(asset, layer));
}

Routine BuildingIcon::LoadAtNativeSize(AssetReference asset) {
    co_await AsyncUtils::SetSpriteToImage(std::move(asset), back_);
    // Still inactive means that no sprite arrived to take a size from.
    if (back_.isActive())
        back_.SetNativeSize();
}

} // namespace corvanta
