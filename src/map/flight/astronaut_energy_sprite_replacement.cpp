/*
 * Exchanges the picture on the renderer for the same frame in the suit of the current level. It
 * works in the late update and remembers the last exchange, including a failed one.
 */
#include "map/flight/astronaut_energy_sprite_replacement.h"

#include "engine/assets/assets.h"
#include "engine/world/sprite_renderer.h"

#include <fmt/format.h>

namespace corvanta {

const Sprite* AstronautEnergySpriteReplacement::getSpriteByLevel(const Sprite& current, int level) {
    constexpr std::size_t SUIT_LENGTH = std::string_view("1up").size();
    const std::string_view address = current.address;
    // In "space_worker_fly_1up2" the suit starts after the last underscore. Level 3 replaces "1up"
    // with "3up" and keeps the frame, "2".
    const std::size_t suit = address.rfind('_') + 1;
    if (address.size() < suit + SUIT_LENGTH)
        return nullptr;
    return Assets::TryGetSprite(
        fmt::format("{}{}up{}", address.substr(0, suit), level, address.substr(suit + SUIT_LENGTH)));
}

void AstronautEnergySpriteReplacement::LateUpdate() {
    const Sprite* const shown = renderer_.sprite();
    if (shown == nullptr)
        return;
    // The renderer may still show the picture put there last time, so that one counts as known
    // too.
    if (level != latest_.level || (shown != latest_.from && shown != latest_.to))
        latest_ = {shown, getSpriteByLevel(*shown, level), level};
    if (latest_.to)
        renderer_.SetSprite(latest_.to);
}

} // namespace corvanta
