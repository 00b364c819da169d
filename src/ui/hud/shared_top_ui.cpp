/*
 * Lends out pooled flashes, active and in front; one that is not given back is never reused.
 */
#include "ui/hud/shared_top_ui.h"

namespace corvanta {

Widget& SharedTopUI::PlayMoneyGlow(Vec2 pos) {
    Widget& glow = *glowPool_.Get();
    glow.SetActive(true);
    glow.SetWorldPosition(pos);
    glow.BringToFront();
    return glow;
}

void SharedTopUI::ReturnToPool(Widget& glow) {
    glowPool_.Put(&glow);
    glow.SetActive(false);
}

} // namespace corvanta
