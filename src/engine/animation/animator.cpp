/*
 * Each frame Update advances the time, poses the bound tracks, reports the end of a clip and then
 * looks for a transition. Enter binds a state's tracks to their targets and records the pose each
 * target has; Rest writes that pose back and unbinds them. Rest must come before any new binding,
 * or an animated pose would be taken for the resting one.
 */
#include "engine/animation/animator.h"

#include "base/log.h"
#include "engine/assets/assets.h"
#include "engine/scene/scene.h"
#include "engine/time/time.h"
#include "engine/widgets/image.h"
#include "engine/world/camera.h"
#include "engine/world/sprite_renderer.h"

#include <algorithm>

namespace corvanta {
namespace {

// How far beyond the view an object's own position may lie while parts of it still show.
constexpr float CULLING_MARGIN = 320 / PIXELS_PER_UNIT;

// Holds the first value before the first key and the last value after the last, so keys must not
// be empty. Keys (0, 1) and (1, 1.1) with InOutSine give 1.05 at time 0.5.
float Sample(const std::vector<Keyframe>& keys, float time) {
    if (time <= keys.front().time)
        return keys.front().value;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const Keyframe &from = keys[i - 1], &to = keys[i];
        // Being strict, the comparison passes over two keys with the same time, which would
        // otherwise divide by zero.
        if (time < to.time)
            return from.value + (to.value - from.value) * Evaluate(to.ease, (time - from.time) / (to.time - from.time));
    }
    return keys.back().value;
}

Vec2 Read(const SceneObject& object, Channel channel) {
    switch (channel) {
    case Channel::X:
    case Channel::Y: return object.position();
    case Channel::Rotation: return Vec2(object.rotation());
    case Channel::Alpha: return Vec2(object.alpha());
    default: return object.scale();
    }
}

void Write(SceneObject& object, Channel channel, Vec2 rest, float value) {
    switch (channel) {
    // X and Y each keep the other axis as it is now, so that separate tracks can move the same
    // object.
    case Channel::X: return object.SetPosition({rest.x + value, object.position().y});
    case Channel::Y: return object.SetPosition({object.position().x, rest.y + value});
    case Channel::Rotation: return object.SetRotation(rest.x + value);
    case Channel::Scale: return object.SetScale(rest * value);
    case Channel::ScaleX: return object.SetScale({rest.x * value, object.scale().y});
    case Channel::ScaleY: return object.SetScale({object.scale().x, rest.y * value});
    case Channel::Alpha: return object.SetAlpha(rest.x * value);
    }
}

// The value with which Write gives back the rest pose: 0 where it adds, 1 where it multiplies.
float Neutral(Channel channel) {
    return channel == Channel::X || channel == Channel::Y || channel == Channel::Rotation ? 0 : 1;
}

void ShowFrame(SceneObject& object, const Sprite* sprite) {
    if (object.asDrawable())
        dynamic_cast<SpriteRenderer&>(object).SetSprite(sprite);
    else
        dynamic_cast<Image&>(object).SetSprite(sprite);
}

} // namespace

// state_ points into the controller, which the shared pointer keeps alive. A controller without
// states throws here.
Animator::Animator(std::shared_ptr<const AnimatorController> controller)
    : controller_(std::move(controller)), state_(&controller_->states.at(0)) {}

Animator::Animator(AnimatorController controller)
    : Animator(std::make_shared<const AnimatorController>(std::move(controller))) {}

Animator::Animator(AnimationClip clip) : Animator(AnimatorController{.states = {{"Default", std::move(clip)}}}) {}

void Animator::Play(std::string_view state) {
    const auto found = std::ranges::find(controller_->states, state, &AnimatorController::State::name);
    if (found == controller_->states.end())
        throw std::invalid_argument(fmt::format("The animator has no state \"{}\"", state));
    // A disabled animator only checks the name; OnEnable starts from the first state anyway.
    if (isEnabled())
        Enter(*found);
}

void Animator::SetFloat(const std::string& name, float value) {
    values_[name] = value;
    if (name == "speed")
        speed_ = value;
    else if (name == "offset")
        offset_ = value;
}

float Animator::GetFloat(std::string_view name) const {
    const auto found = values_.find(name);
    return found == values_.end() ? 0 : found->second;
}

void Animator::OnDisable() {
    Rest();
    triggers_.clear();
}

void Animator::Update() {
    time_ += Time::deltaTime() * speed_;
    const AnimationClip& clip = state_->clip;
    const bool endsNow = !ended_ && !clip.loops && time_ >= clip.length;
    // The last pose is written even off the screen, since Update poses nothing after the end.
    if (endsNow || (!ended_ && !(cullsOffScreen && isOffScreen())))
        Pose();
    if (endsNow) {
        // Set before the event, because a handler may call Play, and setting it afterwards would
        // mark the new state as ended.
        ended_ = true;
        clipEnded(state_->name);
    }
    if (isEnabled())
        TakeTransition();
}

bool Animator::Holds(const AnimatorCondition& condition) {
    switch (condition.kind) {
    // time_ is not wrapped, so a looping clip of length 2 meets this from time 2 on.
    case AnimatorCondition::Kind::ClipEnded: return time_ >= state_->clip.length;
    case AnimatorCondition::Kind::Trigger: return triggers_.erase(condition.parameter) > 0;
    case AnimatorCondition::Kind::True: return GetBool(condition.parameter);
    case AnimatorCondition::Kind::False: return !GetBool(condition.parameter);
    }
    return false;
}

void Animator::TakeTransition() {
    for (const AnimatorController::Transition& transition : controller_->transitions) {
        if (transition.when.kind == AnimatorCondition::Kind::Trigger && triggers_.empty())
            continue;
        // Without the exception for the state it leads to, a True condition would restart that
        // state every frame.
        const bool leavesHere = transition.from.empty() ? !IsIn(transition.to) : IsIn(transition.from);
        // Holds uses up a trigger, so it must be asked only once the state fits.
        if (leavesHere && Holds(transition.when))
            return Play(transition.to);
    }
}

void Animator::Enter(const AnimatorController::State& state) {
    Rest();
    state_ = &state;
    time_ = 0;
    ended_ = state.clip.length <= 0; // A still pose has no end to report.

    for (const Track& track : state.clip.tracks)
        if (SceneObject* target = FindTarget(track.target))
            tracks_.push_back({&track, target, Read(*target, track.channel)});
    for (const FrameTrack& track : state.clip.frames) {
        BoundFrames& bound = frames_.emplace_back(BoundFrames{FindTarget(track.target), {}, track.framesPerSecond});
        std::ranges::transform(track.frames, std::back_inserter(bound.sprites), Assets::GetSprite);
    }
    // A state of length 0 counts as ended from the start and Update never poses it, so it must be
    // posed here.
    Pose();
}

void Animator::Rest() {
    for (const BoundTrack& bound : tracks_)
        if (bound.target)
            Write(*bound.target, bound.track->channel, bound.rest, Neutral(bound.track->channel));
    tracks_.clear();
    frames_.clear();
}

void Animator::Pose() const {
    const AnimationClip& clip = state_->clip;
    const bool wraps = clip.loops && clip.length > 0;
    // With length 2 and offset 0.25, time_ 3.75 gives played 4.25 and time 0.25. Keys use the
    // wrapped time, while frames run on across loops: 4.25 at 8 frames a second is frame 34, which
    // is index 2 of 4 sprites.
    const double played = wraps ? time_ + offset_ * clip.length : std::min<double>(time_, clip.length);
    const auto time = static_cast<float>(wraps ? played - std::floor(played / clip.length) * clip.length : played);

    for (const BoundTrack& bound : tracks_)
        if (SceneObject* target = bound.target.get())
            Write(*target, bound.track->channel, bound.rest, Sample(bound.track->keys, time));
    for (const BoundFrames& bound : frames_)
        if (bound.target && !bound.sprites.empty())
            ShowFrame(*bound.target, bound.sprites[std::size_t(played * bound.framesPerSecond) % bound.sprites.size()]);
}

SceneObject* Animator::FindTarget(const std::string& path) const {
    SceneObject* const target = object().Find(path);
    if (target == nullptr)
        Log::Error("The animation \"{}\" of {} finds no \"{}\"", state_->name, object().name(), path);
    return target;
}

bool Animator::isOffScreen() const {
    const Camera* const camera = Scene::Instance().camera();
    // Without a camera everything counts as off the screen.
    return camera == nullptr || !camera->visibleArea().Grown(CULLING_MARGIN).Contains(object().worldPosition());
}

} // namespace corvanta
