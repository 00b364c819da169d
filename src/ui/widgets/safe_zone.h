// Keeps widgets clear of a screen's notches and rounded corners. On a screen without any, nothing moves.
#pragma once

#include "base/event.h"
#include "base/service.h"
#include "engine/widgets/widget.h"

namespace corvanta {

/// How much of the screen the notches take, in canvas units, and the one moment at which SafeZoneAnchor2s are fitted.
class SafeZone : public Service<SafeZone> {
public:
    static float SafeTopOffset();
    static float SafeBottomOffset();

private:
    friend class SafeZoneAnchor2;

    Event<> fitting_;
    bool UpdateAllCalled = false;
};

enum class VerticalAnchorType { Center = 0, Top = 1, Bottom = 2, Stretch = 3, TopStretched = 4 };

/// Fits its widget when it wakes: Top moves it down, Bottom and TopStretched make it taller.
class SafeZoneAnchor final : public Component {
public:
    explicit SafeZoneAnchor(VerticalAnchorType anchor = VerticalAnchorType::Top) : anchor_(anchor) {}

    void UpdateSafeZone();

private:
    void Awake() override;
    bool Has(VerticalAnchorType flag) const { return (static_cast<int>(anchor_) & static_cast<int>(flag)) != 0; }

    VerticalAnchorType anchor_;
    Placement original_;
};

struct SafeZoneEdges {
    bool top = false;                    ///< Moves down.
    bool bottom = false;                 ///< Grows taller.
    bool bottomAnchoredPosition = false; ///< Moves up; it wins over `top`.
    bool center = false;                 ///< Stretches over the safe height.
};

/// Fits its widget when the map first opens, or when it wakes if that is later.
class SafeZoneAnchor2 final : public Component {
public:
    explicit SafeZoneAnchor2(SafeZoneEdges edges) : edges_(edges) {}

    /// Only the first call does anything.
    static void UpdateInstances();

    void UpdateSafeZone();

private:
    void Awake() override;

    SafeZoneEdges edges_;
    Placement original_;
};

} // namespace corvanta
