// Anything that flies from a building to a target and back: the two paths of a trip, the way along them, and the
// stages in between, which each kind of craft plays in its own way. A template fills in the settings, gives `sprite`
// its picture and may animate it; the building's view says when to go.
#pragma once

#include "base/event.h"
#include "map/flight/moving_curve.h"

#include <optional>

namespace corvanta {

class Animator;
class SpriteRenderer;
struct BuildingData;

/// Where the two paths begin and end, from home and from the target, and which way they point there.
struct ShipLandingSettings {
    Vec2 startOffset{0};
    Vec2 landingOffset{0};
    Vec2 targetLandingOffset{0};
    Vec2 targetStartOffset{0};
    Vec2 startDir{0, 0.5f};
    Vec2 targetLandingDir{0, 0.5f};
    Vec2 targetStartDir{0, 0.5f};
    Vec2 landingDir{0, 0.5f};
};

struct ShipRotationSettings {
    bool needFlyRotation = false;
    float rotateTime = 1;   ///< Seconds that turning upright again takes.
    float rotateBefore = 2; ///< Seconds before a path's end at which that begins.
};

/// Whole seconds; a maximum is never drawn. The first take-off waits both delays.
struct AnimationDelaySettings {
    int firstDelayMinSeconds = 0;
    int firstDelayMaxSeconds = 0;
    int regularDelayMinSeconds = 0;
    int regularDelayMaxSeconds = 0;
};

enum class AstronautLookupMode { Undefined, Up, Down };

class FOView : public SceneObject {
public:
    // In the order of a trip.
    Event<> OnStartAnimEnded;
    Event<> OnTargetLandingReady;
    Event<> OnTargetStartAnimEnded;
    Event<> OnLandingReady;
    Event<FOView&> OnLanded;

    SceneObject& body;      ///< Keeps the picture where its path ended while the craft stands at home or target.
    SpriteRenderer& sprite; ///< At "body/sprite".
    Animator* animator = nullptr;

    float flyingSpeed = 1; ///< World units a second, give or take a tenth.
    ShipLandingSettings landing;
    ShipRotationSettings rotation;
    AnimationDelaySettings animationDelay;

    /// Parks it at home.
    void Init(const BuildingData& data, int visualUpgradeLevel);
    void Deinit() { data_ = nullptr; }

protected:
    FOView();

    virtual void xInit() {}
    virtual Routine PlayStartAnim(Vec2 home);
    virtual Routine PlayTargetAnim() = 0;
    virtual Routine PlayLandingAnim(Vec2 home);

    const BuildingData& data() const { return *data_; }
    int visualUpgradeLevel() const { return visualUpgradeLevel_; }

    Routine waitSomeDelay();
    void CalculateCurves(Vec2 from, Vec2 to);
    float DrawSpeed() const;

    /// `beforeLanding` is called `informTime` seconds before the end; from then on the sprite is no longer turned.
    Routine MoveAlongPath(MovingCurve curve, float speed, std::function<void()> beforeLanding = {},
                          float informTime = 0);
    /// Along a path, turned upright again before its end where the rotation settings ask for it.
    Routine Fly(const MovingCurve& curve, float speed);

    // The two legs of a trip along the paths that CalculateCurves made, from the take-off to the end of the stop at
    // the target, and from there to the end of the landing at home. A craft flies on the landed layer or above it,
    // as `landedInFlight` says, and stands on the other. `arriving` is called at the end of the forward path.
    Routine FlyOut(Vec2 from, Vec2 to, float speed, bool landedInFlight, std::function<void()> arriving = {});
    Routine FlyBack(Vec2 home, float speed, bool landedInFlight);

    /// Holds the craft at a point of the world, with its picture `offset` from there, until it is released.
    void HoldAt(Vec2 point, Vec2 offset = Vec2(0));
    void ReleasePosition();

    void TurnUpright();
    void StraightenSprite();
    void UseLandedLayer(bool landed);

    /// Sets the trigger, and waits for as long as the animator is in that state from the next frame on.
    Routine PlayState(const char* trigger, const char* state);
    void SetTrigger(const char* trigger);

    std::optional<MovingCurve> forwardCurve_;
    std::optional<MovingCurve> backwardCurve_;

private:
    void LateUpdate() override;
    void Look(AstronautLookupMode direction);

    const BuildingData* data_ = nullptr;
    int visualUpgradeLevel_ = 0;
    std::optional<Vec2> customPosition_;
    AstronautLookupMode lookUp_ = AstronautLookupMode::Down;
    std::int8_t originalSortingID_ = 0;
    bool firstDelay_ = true;
    TweenHandle turning_;
};

} // namespace corvanta
