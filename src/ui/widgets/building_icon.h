// The picture of a building, in up to three layers. Each fits the widget, and appears when its sprite has loaded.
#pragma once

#include "data/design/records.h"
#include "engine/widgets/image.h"

namespace corvanta {

class BuildingIcon final : public Widget {
public:
    BuildingIcon();

    /// As the building looks at a visual upgrade level.
    void Init(const BuildingData& data, int level);

    /// Any other picture, at its own size.
    void InitWithImage(AssetReference asset);

    /// Shows nothing, and stops the loads so that no late sprite lands on another building.
    void reset();

    void Deinit() { Destroy(); }

private:
    void OnDestroy() override { loads_.EndOwned(); }

    void Load(const AssetReference& asset, Image& layer);
    Routine LoadAtNativeSize(AssetReference asset);

    Image& back_;
    Image& under_;
    Image& icon_;
    Owner loads_;
};

} // namespace corvanta
