// What an Animator plays, written as data:
//
//     AnimationClip{.length = 2, .loops = true, .tracks = {{"core", Channel::Scale, {{0, 1}, {1, 1.1f}, {2, 1}}}}}
//
// Tracks name their target by its path below the animated object; the empty path is that object. Values are relative
// to the pose the target had when it was first animated: moves and turns add to it, scale and alpha multiply it.
#pragma once

#include "engine/animation/ease.h"

#include <string>
#include <vector>

namespace corvanta {

enum class Channel { X, Y, Rotation, Scale, ScaleX, ScaleY, Alpha };

struct Keyframe {
    float time = 0;
    float value = 0;
    Ease ease = Ease::InOutSine; ///< On the way to this key.
};

struct Track {
    std::string target;
    Channel channel = Channel::X;
    std::vector<Keyframe> keys; ///< In the order of their times; at least one.
};

/// Sprites shown in turn, over and over, by an Image or a SpriteRenderer.
struct FrameTrack {
    std::string target;
    std::vector<std::string> frames;
    float framesPerSecond = 8;
};

struct AnimationClip {
    float length = 0;
    bool loops = false;
    std::vector<Track> tracks;
    std::vector<FrameTrack> frames;
};

/// When a transition is taken. Parameters need no declaring; one that was never set is false.
struct AnimatorCondition {
    enum class Kind { ClipEnded, Trigger, True, False };

    Kind kind = Kind::ClipEnded;
    std::string parameter;
};

namespace When {

inline AnimatorCondition ClipEnded() { return {}; }
inline AnimatorCondition Trigger(std::string name) { return {AnimatorCondition::Kind::Trigger, std::move(name)}; }
inline AnimatorCondition True(std::string name) { return {AnimatorCondition::Kind::True, std::move(name)}; }
inline AnimatorCondition False(std::string name) { return {AnimatorCondition::Kind::False, std::move(name)}; }

} // namespace When

/// The states of an animator, the first being where it starts, and the ways between them.
struct AnimatorController {
    struct State {
        std::string name;
        AnimationClip clip;
    };

    struct Transition {
        std::string from; ///< Empty for any state but the one it leads to.
        std::string to;
        AnimatorCondition when;
    };

    std::vector<State> states;
    std::vector<Transition> transitions;
};

} // namespace corvanta
