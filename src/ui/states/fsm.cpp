/*
 * Carries out changes of the current state through one queue: the public calls build requests, Ask
 * places them, RunRequests takes them from the front and Run picks the steps. The stack is
 * currentState_ plus queue_, whose back lies just below the current state. isSwitching_ keeps a
 * call made inside a transition from starting a second loop, and takingDown_ decides whether its
 * request is queued, held for a frame or dropped. SpawnEvent turns event numbers into the same
 * requests.
 */
#include "ui/states/fsm.h"

#include "base/log.h"
#include "base/type_name.h"

#include <algorithm>
#include <utility>

namespace corvanta {

void FSM::WarnOfMissing(const std::type_info& type) { Log::Warning("Can't find state {}", TypeName(type)); }

FSMState* FSM::StateNamed(std::string_view className) const {
    const auto found =
        std::ranges::find(states_, className, [](const auto& state) { return TypeName(typeid(*state.get())); });
    return found == states_.end() ? nullptr : found->get();
}

// Outside a transition the request has been dealt with when the call returns. Inside one it is
// only queued or dropped, so currentState_ has not changed yet.
void FSM::Switch(FSMState& to) { Ask({Request::Switch, &to}); }
void FSM::Push(FSMState& to) { Ask({Request::Push, &to}); }
void FSM::Pop() { Ask({Request::Pop}); }
void FSM::FlushToTop() { Ask({Request::Flush}); }

void FSM::Close(FSMState& state) {
    if (state.isLeaving_ || !isAboveRoot(state))
        return;
    // For a covered state the flag does the work: its Close request finds another state current
    // and does nothing, but Uncover sees the flag and exits the state without resuming it.
    state.isLeaving_ = true;
    Ask({Request::Close, &state});
}

bool FSM::isAboveRoot(const FSMState& state) const {
    if (&state == currentState_)
        return !queue_.empty();
    // The root lies at the bottom, below every paused state.
    const auto covered = std::ranges::find(queue_, &state);
    return covered != queue_.end() && covered != queue_.begin();
}

void FSM::Ask(Request request) {
    if (takingDown_ == TakingDown::ForSwitch)
        return;
    if (takingDown_ == TakingDown::ForFlush) {
        request.waitsForFrame = true;
        requests_.push_back(request);
        return;
    }
    // If D waits and the running request asks for B, then C, they go in at 0 and 1, giving B, C,
    // D.
    requests_.insert(requests_.begin() + static_cast<std::ptrdiff_t>(askedByRunning_++), request);
    if (!isSwitching_)
        RunRequests();
}

void FSM::RunRequests() {
    isSwitching_ = true;
    while (!requests_.empty() && !requests_.front().waitsForFrame) {
        // Copied, because pop_front destroys the element and Run may insert new ones.
        const Request next = requests_.front();
        requests_.pop_front();
        askedByRunning_ = 0;
        Run(next);
    }
    askedByRunning_ = 0;
    isSwitching_ = false;
}

void FSM::Run(const Request& request) {
    switch (request.kind) {
    case Request::Switch: return RunSwitch(*request.state);
    case Request::Push: return RunPush(*request.state);
    case Request::Pop:
        if (queue_.empty())
            return Log::Warning("Can't pop state. Current state is root state");
        return Uncover();
    case Request::Close:
        // One that is covered leaves as it is uncovered. One whose visit has ended meanwhile is no longer leaving.
        if (request.state == currentState_ && request.state->isLeaving_ && !queue_.empty())
            Uncover();
        return;
    case Request::Flush: return TakeDownAboveRoot(TakingDown::ForFlush);
    }
}

void FSM::RunSwitch(FSMState& to) {
    if (Refuses(to))
        return;
    TakeDownAboveRoot(TakingDown::ForSwitch);
    // TakeDownAboveRoot has reset this to No, but what the root asks for in its exit must be
    // dropped too. It is cleared before Enter, so what the new state asks for is kept.
    takingDown_ = TakingDown::ForSwitch;
    ExitCurrent();
    takingDown_ = TakingDown::No;
    currentState_ = &to;
    TellCurrent(&FSMState::Enter);
    Switched();
}

void FSM::RunPush(FSMState& to) {
    if (Refuses(to))
        return;
    if (currentState_ == &to) {
        ExitCurrent();
    } else {
        TellCurrent(&FSMState::Pause);
        queue_.push_back(std::exchange(currentState_, &to));
    }
    TellCurrent(&FSMState::Enter);
}

void FSM::TakeDownAboveRoot(TakingDown reason) {
    takingDown_ = reason;
    while (!queue_.empty())
        Uncover();
    takingDown_ = TakingDown::No;
}

void FSM::Uncover() {
    // With R and a leaving A in queue_ and C current, C exits, A exits unresumed, and R resumes.
    // Callers check that queue_ is not empty, as back() needs an element.
    do {
        ExitCurrent();
        currentState_ = queue_.back();
        queue_.pop_back();
    } while (currentState_ && currentState_->isLeaving_ && !queue_.empty());
    TellCurrent(&FSMState::Resume);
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

void FSM::Tick() { TellCurrent(&FSMState::Tick); }

void FSM::Update() {
    if (!isSwitching_ && !requests_.empty()) {
        // Cleared for all before the run, so requests that a flush holds back during it keep their
        // mark until the next frame.
        for (Request& request : requests_)
            request.waitsForFrame = false;
        RunRequests();
    }
    TellCurrent(&FSMState::Update);
}

void FSM::TellCurrent(void (FSMState::*operation)()) {
    if (currentState_)
        Guarded([&] { (currentState_->*operation)(); });
}

void FSM::ExitCurrent() {
    if (!currentState_)
        return;
    currentState_->isLeaving_ = true;
    // Two separate guarded calls, so an exception in AboutToExit does not skip Exit.
    TellCurrent(&FSMState::AboutToExit);
    TellCurrent(&FSMState::Exit);
    currentState_->isLeaving_ = false;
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
    // Only states registered so far get an entry.
    for (const auto& state : states_)
        if (std::ranges::find(exclude, state.get()) == exclude.end())
            list.push_back({transition, state.get(), &to});
}

void FSM::SpawnEvent(int eventName) {
    const auto leavesCurrent = [this](const FSMTransition& way) { return !way.from || way.from == currentState_; };

    // Plain transitions are searched first, so they win over a popup for the same event. In each
    // list the first match ends the search.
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
