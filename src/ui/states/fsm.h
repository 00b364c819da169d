// The stack machine that runs the screens. One state is current; those that a push covered wait below it, paused.
//
// A switch, push or pop that is asked for from inside a state's Enter, Exit, Pause or Resume waits until that
// transition is over, at most one of each kind. A waiting switch cancels the other two; a pop goes before a push.
// Misuse is a logged warning. An exception from a state is logged, and the transition goes on.
//
// A state may refuse to be entered. It is asked before anything is left, so a refusal leaves every state as it was.
#pragma once

#include "base/event.h"
#include "base/owner.h"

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

    /// True while a switch takes down the states it replaces. A state that exits then is not being closed by the
    /// player, and what it does on closing is not due.
    bool isTakingDown() const { return isTakingDown_; }

    /// Raised with the reason, already logged, when a switch or a push was refused.
    Event<const std::string&> EntryRefused;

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

    /// Pops until the root state is current. During a transition it counts as one pop.
    void FlushToTop();

    void Tick();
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

    static void WarnOfMissing(const std::type_info& type);

    void AddFromEveryState(std::vector<FSMTransition>& list, int transition, FSMState& to, StateList exclude) const;
    void TellCurrent(void (FSMState::*operation)());
    void ExitCurrent();
    void EndTransition();
    bool Refuses(const FSMState& to);

    std::vector<std::unique_ptr<FSMState>> states_;
    std::string log_;
    FSMState* currentState_ = nullptr;
    std::vector<FSMTransition> transitions_;
    std::vector<FSMTransition> popupTransitions_;
    FSMState* nextState_ = nullptr;
    FSMState* nextStateToPush_ = nullptr;
    bool popQueued_ = false;
    std::vector<FSMState*> queue_; ///< The paused states. A push before the first switch stacks a null.
    bool isSwitching_ = false;
    bool isTakingDown_ = false;
};

inline bool FSMState::isCurrent() const { return fsm.currentState() == this; }
inline void FSMState::Close() { fsm.Close(*this); }

} // namespace corvanta
