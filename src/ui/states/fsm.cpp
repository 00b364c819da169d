#include "ui/states/fsm.h"

#include "base/log.h"
#include "base/type_name.h"

#include <algorithm>
#include <utility>

namespace corvanta {
namespace {

/// Keeps a request for the end of the running transition, unless one of its kind waits already.
template <class Request>
void Defer(Request& waiting, Request request) {
    if (waiting)
        Log::Warning("Too many state switches");
    else
        waiting = request;
}

} // namespace

void FSM::WarnOfMissing(const std::type_info& type) { Log::Warning("Can't find state {}", TypeName(type)); }

FSMState* FSM::StateNamed(std::string_view className) const {
    const auto found =
        std::ranges::find(states_, className, [](const auto& state) { return TypeName(typeid(*state.get())); });
    return found == states_.end() ? nullptr : found->get();
}

void FSM::Switch(FSMState& to) {
    if (isSwitching_)
        return Defer(nextState_, &to);
    if (Refuses(to))
        return;
    const bool wasTakingDown = std::exchange(isTakingDown_, true);
    FlushToTop();

    isSwitching_ = true;
    ExitCurrent();
    isTakingDown_ = wasTakingDown;
    currentState_ = &to;
    TellCurrent(&FSMState::Enter);
    EndTransition();
}

void FSM::Push(FSMState& to) {
    if (isSwitching_)
        return Defer(nextStateToPush_, &to);
    if (Refuses(to))
        return;

    isSwitching_ = true;
    if (currentState_ == &to) {
        ExitCurrent();
    } else {
        TellCurrent(&FSMState::Pause);
        queue_.push_back(std::exchange(currentState_, &to));
    }
    TellCurrent(&FSMState::Enter);
    EndTransition();
}

void FSM::Pop() {
    if (isSwitching_)
        return Defer(popQueued_, true);
    if (queue_.empty())
        return Log::Warning("Can't pop state. Current state is root state");

    isSwitching_ = true;
    do {
        ExitCurrent();
        currentState_ = queue_.back();
        queue_.pop_back();
    } while (currentState_ && currentState_->isLeaving_ && !queue_.empty());
    TellCurrent(&FSMState::Resume);
    EndTransition();
}

bool FSM::Refuses(const FSMState& to) {
    std::optional<std::string> why;
    Guarded([&] { why = to.WhyCannotEnter(); });
    if (!why)
        return false;
    const std::string refusal = fmt::format("{} cannot be entered: {}", TypeName(typeid(to)), *why);
    Log::Warning("{}", refusal);
    EntryRefused(refusal);
    return true;
}

void FSM::Close(FSMState& state) {
    if (state.isLeaving_)
        return;
    if (&state == currentState_) {
        state.isLeaving_ = !queue_.empty();
        return Pop();
    }
    // Below the root there is nothing to uncover.
    if (const auto covered = std::ranges::find(queue_, &state); covered != queue_.end() && covered != queue_.begin())
        state.isLeaving_ = true;
}

void FSM::FlushToTop() {
    nextStateToPush_ = nullptr;
    popQueued_ = isSwitching_ && !queue_.empty();
    while (!isSwitching_ && !queue_.empty())
        Pop();
}

void FSM::Tick() { TellCurrent(&FSMState::Tick); }
void FSM::Update() { TellCurrent(&FSMState::Update); }

void FSM::TellCurrent(void (FSMState::*operation)()) {
    if (currentState_)
        Guarded([&] { (currentState_->*operation)(); });
}

void FSM::ExitCurrent() {
    if (!currentState_)
        return;
    currentState_->isLeaving_ = true;
    TellCurrent(&FSMState::AboutToExit);
    TellCurrent(&FSMState::Exit);
    currentState_->isLeaving_ = false;
}

void FSM::EndTransition() {
    isSwitching_ = false;
    if (nextState_) {
        Switch(*std::exchange(nextState_, nullptr));
        return;
    }
    if (std::exchange(popQueued_, false))
        Pop();
    // A pop that ran has taken the waiting push along; one that was refused has not.
    if (nextStateToPush_)
        Push(*std::exchange(nextStateToPush_, nullptr));
}

void FSM::AddTransition(int transition, FSMState* stateFrom, FSMState& to) {
    transitions_.push_back({transition, stateFrom, &to});
}

void FSM::AddGlobalTransition(int transition, FSMState& to, StateList exclude) {
    AddFromEveryState(transitions_, transition, to, exclude);
}

void FSM::AddPopupTransition(int transition, FSMState* stateFrom, FSMState& stateTo) {
    popupTransitions_.push_back({transition, stateFrom, &stateTo});
}

void FSM::AddGlobalPopupTransition(int transition, FSMState& to, StateList exclude) {
    AddFromEveryState(popupTransitions_, transition, to, exclude);
}

void FSM::AddFromEveryState(std::vector<FSMTransition>& list, int transition, FSMState& to, StateList exclude) const {
    for (const auto& state : states_)
        if (std::ranges::find(exclude, state.get()) == exclude.end())
            list.push_back({transition, state.get(), &to});
}

void FSM::SpawnEvent(int eventName) {
    const auto leavesCurrent = [this](const FSMTransition& way) { return !way.from || way.from == currentState_; };

    for (const FSMTransition& way : transitions_)
        if (way.transition == eventName && leavesCurrent(way))
            return Switch(*way.to);

    for (const FSMTransition& way : popupTransitions_) {
        if (way.transition == eventName && leavesCurrent(way))
            return Push(*way.to);
        if (way.transition == eventName && way.to == currentState_)
            return Pop();
    }
    Log::Warning("Unit FSM: Event {} not handled", eventName);
}

void FSM::Log(std::string_view str) {
    if (!log_.empty())
        log_ += '\n';
    log_ += str;
}

} // namespace corvanta
