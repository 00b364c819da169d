// What scene objects and their components share: a life in the scene, told through hooks.
//
//   constructor   builds children; the object is not in the scene yet
//   Awake         once, on joining the scene, active or not; children wake before their parent
//   OnEnable      whenever it becomes active together with all its ancestors
//   Start         once, in the frame after it was first enabled, before any of its updates
//   FixedUpdate, Update, LateUpdate   while enabled
//   OnDisable     the reverse of OnEnable; its routines end here
//   OnDestroy     once; its tweens, subscriptions and handles end here, and its memory at the end of the frame
//
// An exception that leaves a hook is logged, and the frame goes on.
#pragma once

#include "base/owner.h"
#include "engine/animation/tween.h"
#include "engine/time/routines.h"

namespace corvanta {

class Behaviour : public Owner {
public:
    virtual ~Behaviour() = default;

    bool isEnabled() const { return enabled_; }
    bool isDestroyed() const { return destroyed_; }

    /// Owns things only until this is next disabled.
    const Owner& whileEnabled() const { return destroyed_ ? *this : whileEnabled_; }

    RoutineHandle StartRoutine(Routine routine) { return Routines::Start(whileEnabled(), std::move(routine)); }
    TweenHandle Animate(Tween tween);

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class Component;
    friend class Scene;
    friend class SceneObject;

    enum Phase { FIXED_UPDATE, UPDATE, LATE_UPDATE, PHASE_COUNT };

    // A hook that nobody overrides takes itself off the scene's list, so a thousand still sprites cost nothing.
    virtual void FixedUpdate() { idlePhases_ |= 1U << FIXED_UPDATE; }
    virtual void Update() { idlePhases_ |= 1U << UPDATE; }
    virtual void LateUpdate() { idlePhases_ |= 1U << LATE_UPDATE; }

    void Wake();
    void SetEnabled(bool enabled);
    void End();

    Owner whileEnabled_;
    unsigned idlePhases_ = 0;
    bool awake_ = false;
    bool enabled_ = false;
    bool started_ = false;
    bool destroyed_ = false;
};

} // namespace corvanta
