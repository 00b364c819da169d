/*
 * Prepares logging and tweens in Awake, then removes the splash and makes the first switch in
 * Start.
 */
#include "ui/states/states_starter.h"

#include "engine/animation/tweens.h"
#include "engine/widgets/image.h"
#include "services/diagnostics/log_reporter.h"
#include "ui/states/states.h"

namespace corvanta {
namespace {

constexpr int TWEEN_CAPACITY = 3125;
constexpr int SEQUENCE_CAPACITY = 50;

} // namespace

StatesStarter::StatesStarter(std::string startState)
    : startState_(std::move(startState)), blackSplash_(Add<Solid>("blackSplash", Color::Grey(0))) {}

void StatesStarter::Awake() {
    Dev::LogTracer::start();
    Tweens::SetCapacity(TWEEN_CAPACITY, SEQUENCE_CAPACITY);
    LogReporter::HookLog();
    Log::Info("StatesStarter Awake");
}

void StatesStarter::Start() {
    Log::Info("StatesStarter Start");
    blackSplash_->Destroy();
    // Not done in Awake, since StartFrom acts only once and a state that is not registered yet
    // would not be found.
    States::Instance().StartFrom(startState_);
}

} // namespace corvanta
