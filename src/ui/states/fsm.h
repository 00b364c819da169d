// The stack machine that runs the screens. One state is current; those that a push covered wait below it, paused.
//
// Every switch, push, pop, close and flush is a request, and requests are carried out one at a time, in the order
// asked. One asked for from inside a state's Enter, Exit, Pause or Resume waits until that transition is over, behind
// what the same transition asked for before it and ahead of anything that was already waiting: what a transition
// asks for follows it. A request that is refused, or finds nothing left to do, is dropped alone.
//
// While a switch takes down the states it replaces, what they ask for is dropped with them. While a flush takes them
// down, it waits for the next frame: a screen that is asked for as another closes then opens over the one for which
// the flush made room, and is seen.
//
// A state may refuse to be entered. It is asked before anything is left, so a refusal leaves every state as it was.
// Misuse is a logged warning. An exception from a state is logged, and the transition goes on.
#pragma once

#include "base/event.h"
#include "base/owner.h"

#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace corvanta {

class FSM;

/// A state is made once and serves every visit, so a field that Enter does not reset keeps its last value.
class FSMState : public Owner {
public:
    explicit FSMState(FSM& fsm) : fsm(fsm) {}
    virtual ~FSMState() = default;

    virtual void Enter() {}
    virtual void Exit() {}
    virtual void Pause() {}
    virtual void Resume() {}

    // For the current state only: every fixed step, and every frame.
    virtual void Tick() {}
    virtual void Update() {}

    /// Called just before Exit, while nothing of the visit has been taken down yet.
    virtual void AboutToExit() {}

    /// Why the state cannot be entered now, in words for whoever asked for it; nothing when it can.
    virtual std::optional<std::string> WhyCannotEnter() const { return std::nullopt; }

    bool isCurrent() const;

    /// Ends this visit. A state that is covered leaves as soon as the states above it have gone, without being
    /// resumed; one that is not on the stack, or already on its way out, stays as it is.
    void Close();

protected:
    FSM& fsm;

    /// From a Close, or the start of its exit, until its exit is over.
    bool isLeaving() const { return isLeaving_; }

private:
    friend class FSM;
    bool isLeaving_ = false;
};

class FSM {
public:
    using StateList = std::span<const FSMState* const>;

    /// The order of registering decides every look-up.
    template <class T>
    T& AddState(std::unique_ptr<T> state) {
        return static_cast<T&>(*states_.emplace_back(std::move(state)));
    }
    void RegisterState(std::unique_ptr<FSMState> state) { AddState(std::move(state)); }

    FSMState* currentState() const { return currentState_; }

    /// The states below the current one, from the bottom up. A push before the first switch stacks a null.
    std::span<FSMState* const> coveredStates() const { return queue_; }

    /// True while a switch takes down the states it replaces. A state that exits then is not being closed by the
    /// player, and what it does on closing is not due.
    bool isTakingDown() const { return takingDown_ == TakingDown::ForSwitch; }

    /// Raised with the reason, already logged, when a switch or a push was refused.
    Event<const std::string&> EntryRefused;
    /// Raised once a switch has entered its state.
    Event<> Switched;

    /// The first state that is a T; null, with a warning, when there is none.
    template <class T>
    T* State() const {
        for (const auto& state : states_)
            if (auto* found = dynamic_cast<T*>(state.get()))
                return found;
        WarnOfMissing(typeid(T));
        return nullptr;
    }

    /// The first state of the class with that name, or null.
    FSMState* StateNamed(std::string_view className) const;

    /// Pops everything, then replaces the root state.
    void Switch(FSMState& to);

    /// Pushing the current state makes it exit and enter again.
    void Push(FSMState& to);

    template <class T>
    void Push() {
        if (T* state = State<T>())
            Push(*state);
    }

    void Pop();

    /// See FSMState::Close. The root state never closes.
    void Close(FSMState& state);

    /// Pops until the root state is current.
    void FlushToTop();

    void Tick();

    /// Every frame: carries out what waited for it, then updates the current state.
    void Update();

    // Transitions by event number. A null `from` stands for any state.
    void AddTransition(int transition, FSMState* stateFrom, FSMState& to);
    void AddGlobalTransition(int transition, FSMState& to, StateList exclude = {});

    /// The event pushes `stateTo`, and pops it again when it is current.
    void AddPopupTransition(int transition, FSMState* stateFrom, FSMState& stateTo);
    void AddGlobalPopupTransition(int transition, FSMState& to, StateList exclude = {});

    void SpawnEvent(int eventName);

    void Log(std::string_view str);
    const std::string& log() const { return log_; }

private:
    struct FSMTransition {
        int transition;
        FSMState* from;
        FSMState* to;
    };

    struct Request {
        enum Kind { Switch, Push, Pop, Close, Flush } kind;
        FSMState* state = nullptr;
        bool waitsForFrame = false;
    };

    static void WarnOfMissing(const std::type_info& type);

    void AddFromEveryState(std::vector<FSMTransition>& list, int transition, FSMState& to, StateList exclude) const;
    void Ask(Request request);
    void RunRequests();
    void Run(const Request& request);
    void RunSwitch(FSMState& to);
    void RunPush(FSMState& to);
    enum class TakingDown { No, ForSwitch, ForFlush };
    void TakeDownAboveRoot(TakingDown reason);
    void Uncover();
    void TellCurrent(void (FSMState::*operation)());
    void ExitCurrent();
    bool Refuses(const FSMState& to);
    bool isAboveRoot(const FSMState& state) const;

    std::vector<std::unique_ptr<FSMState>> states_;
    std::string log_;
    FSMState* currentState_ = nullptr;
    std::vector<FSMTransition> transitions_;
    std::vector<FSMTransition> popupTransitions_;
    std::vector<FSMState*> queue_; ///< The paused states. A push before the first switch stacks a null.

    /// Those that wait for the next frame lie at the back.
    std::deque<Request> requests_;
    std::size_t askedByRunning_ = 0; ///< How many of the first requests the one that runs has asked for.
    bool isSwitching_ = false;       ///< While requests are carried out.
    TakingDown takingDown_ = TakingDown::No;
};

inline bool FSMState::isCurrent() const { return fsm.currentState() == this; }
inline void FSMState::Close() { fsm.Close(*this); }

} // namespace corvanta
