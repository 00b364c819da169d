// Plays the clips of a controller on its object and the objects below it, in game time. It takes at most one
// transition a frame, before routines resume: a routine that sets a trigger finds the new state after one frame.
// Leaving a state puts what it moved back to rest, and being enabled starts again from the first state.
//
// Two floats have a meaning: "speed" scales time, and "offset" shifts looping clips by that fraction of their length.
#pragma once

#include "base/event.h"
#include "engine/animation/animation_clip.h"
#include "engine/scene/scene_object.h"

#include <map>
#include <set>

namespace corvanta {

class Animator : public Component {
public:
    explicit Animator(std::shared_ptr<const AnimatorController> controller);
    explicit Animator(AnimatorController controller);

    /// One state, named "Default".
    explicit Animator(AnimationClip clip);

    /// Raised with the state's name when a clip that does not loop has played.
    Event<const std::string&> clipEnded;

    /// For objects of the world: off the screen only the time and the states go on, and nothing is posed.
    bool cullsOffScreen = false;

    const std::string& stateName() const { return state_->name; }
    bool IsIn(std::string_view state) const { return state_->name == state; }

    /// Starts a state from its beginning. Throws when there is none of that name.
    void Play(std::string_view state);

    /// A trigger stays set until a transition uses it.
    void SetTrigger(std::string name) { triggers_.insert(std::move(name)); }
    void ResetTrigger(const std::string& name) { triggers_.erase(name); }
    void SetBool(const std::string& name, bool value) { SetFloat(name, value ? 1 : 0); }
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    void SetFloat(const std::string& name, float value);
    float GetFloat(std::string_view name) const;

protected:
    void OnEnable() override { Enter(controller_->states.front()); }
    void OnDisable() override;

private:
    struct BoundTrack {
        const Track* track;
        Handle<SceneObject> target;
        Vec2 rest;
    };

    struct BoundFrames {
        Handle<SceneObject> target;
        std::vector<const Sprite*> sprites;
        float framesPerSecond;
    };

    void Update() override;
    bool Holds(const AnimatorCondition& condition);
    void TakeTransition();
    void Enter(const AnimatorController::State& state);
    void Rest();
    void Pose() const;
    SceneObject* FindTarget(const std::string& path) const;
    bool isOffScreen() const;

    std::shared_ptr<const AnimatorController> controller_;
    const AnimatorController::State* state_;
    double time_ = 0;
    bool ended_ = false;
    float speed_ = 1;
    float offset_ = 0;
    std::vector<BoundTrack> tracks_;
    std::vector<BoundFrames> frames_;
    std::set<std::string> triggers_;
    std::map<std::string, float, std::less<>> values_;
};

} // namespace corvanta
