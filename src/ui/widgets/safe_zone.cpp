/*
 * Turns the screen's safe area into a top and a bottom offset, and shifts or stretches widgets by
 * them. One kind of anchor fits its widget as soon as it wakes. The other waits for an event of
 * the shared SafeZone, which the first UpdateInstances raises; those that wake later see the flag
 * and fit themselves at once.
 */
#include "ui/widgets/safe_zone.h"

#include "base/log.h"
#include "engine/screen.h"

namespace corvanta {

// Heights count from the bottom: on a screen 2000 high whose safe area ends at 1900, the top
// offset is 100.
float SafeZone::SafeTopOffset() { return Screen::HEIGHT - Screen::Instance().safeArea.max.y; }
float SafeZone::SafeBottomOffset() { return Screen::Instance().safeArea.min.y; }

void SafeZoneAnchor::Awake() {
    original_ = object().asWidget()->placement();
    UpdateSafeZone();
}

void SafeZoneAnchor::UpdateSafeZone() {
    Widget& widget = *object().asWidget();
    Placement fitted = widget.placement();
    // The type is read as bits. Stretch is 3, so it matches both Top and Bottom; Center is 0 and
    // matches none.
    if (Has(VerticalAnchorType::Top))
        fitted.offset.y = original_.offset.y - SafeZone::SafeTopOffset();
    if (Has(VerticalAnchorType::Bottom))
        fitted.size.y = original_.size.y + SafeZone::SafeBottomOffset();
    if (Has(VerticalAnchorType::TopStretched))
        fitted.size.y += SafeZone::SafeTopOffset();
    widget.SetPlacement(fitted);
}

void SafeZoneAnchor2::Awake() {
    // Kept so that the edges below are computed from the untouched placement, and a second fitting
    // doesn't add the offset twice.
    original_ = object().asWidget()->placement();
    SafeZone& zone = SafeZone::Instance();
    if (zone.UpdateAllCalled)
        UpdateSafeZone();
    else
        zone.fitting_.Subscribe(*this, [this] { UpdateSafeZone(); });
}

void SafeZoneAnchor2::UpdateInstances() {
    SafeZone& zone = SafeZone::Instance();
    // The flag is set before the event is raised, so an anchor that wakes during the fitting fits
    // itself instead of subscribing to an event that won't come again.
    if (std::exchange(zone.UpdateAllCalled, true))
        return;
    const Rect area = Screen::Instance().safeArea;
    Log::Info("Safe Area (x:{}, y:{}, width:{}, height:{})", area.min.x, area.min.y, area.width(), area.height());
    zone.fitting_();
}

void SafeZoneAnchor2::UpdateSafeZone() {
    const float top = SafeZone::SafeTopOffset();
    const float bottom = SafeZone::SafeBottomOffset();

    Widget& widget = *object().asWidget();
    Placement fitted = widget.placement();
    if (edges_.top)
        fitted.offset.y = original_.offset.y - top;
    if (edges_.bottom)
        fitted.size.y = original_.size.y + bottom;
    if (edges_.bottomAnchoredPosition)
        fitted.offset.y = original_.offset.y + bottom;
    // Comes last because it discards whatever the other edges did to the vertical offset and size.
    if (edges_.center) {
        fitted.offset.y = fitted.size.y = 0;
        fitted = fitted.InsetY(top, bottom);
    }
    widget.SetPlacement(fitted);
}

} // namespace corvanta
