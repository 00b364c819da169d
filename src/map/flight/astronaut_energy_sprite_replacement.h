// Dresses an energy plant's astronaut for the plant's level, so that one animation serves all six suits. It goes by
// the pictures' names: "space_worker_fly_3up2" is the second frame of flying in the third suit.
#pragma once

#include "engine/scene/scene_object.h"

namespace corvanta {

class SpriteRenderer;

class AstronautEnergySpriteReplacement : public Component {
public:
    static constexpr int MAX_LEVEL = 6;

    explicit AstronautEnergySpriteReplacement(SpriteRenderer& renderer) : renderer_(renderer) {}

    int level = 1;

    /// The same frame in another suit, or null when there is no such picture.
    static const Sprite* getSpriteByLevel(const Sprite& current, int level);

private:
    struct Swap {
        const Sprite* from = nullptr;
        const Sprite* to = nullptr;
        int level = 0;
    };

    void LateUpdate() override;

    SpriteRenderer& renderer_;
    Swap latest_; ///< A picture is shown for many frames, and is looked up in the first only.
};

} // namespace corvanta
