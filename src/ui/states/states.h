// The screens' state machine, together with all that outlasts a screen: the design, the save and the running session
// (see GameKeeper). A ticker in the scene feeds it the engine's fixed steps and frames.
#pragma once

#include "base/event.h"
#include "engine/scene/scene_object.h"
#include "simulation/game_keeper.h"
#include "ui/states/fsm.h"

namespace corvanta {

class GameStateBase;

namespace Tutorial {
class Tutor;
}

class GameStatesTicker final : public SceneObject {
public:
    Event<> OnFixedUpdate;
    Event<> OnUpdate;
    Event<> OnDisabled;

private:
    void FixedUpdate() override { OnFixedUpdate(); }
    void Update() override;
    void OnDisable() override { OnDisabled(); }
};

class States final : public GameKeeper, public FSM, Owner {
public:
    std::unique_ptr<Tutorial::Tutor> tutorial; ///< Null outside a session.

    States();
    ~States() override;

    static States& Instance() { return static_cast<States&>(GameKeeper::Instance()); }

    template <class T>
    static T* State() {
        return Instance().FSM::State<T>();
    }

    static void Change(FSMState& to) { Instance().Switch(to); }

    template <class T>
    static void Change() {
        if (T* state = State<T>())
            Change(*state);
    }

    /// Null before the start.
    static GameStateBase* Current();

    template <class T>
    static bool IsCurrent() {
        return dynamic_cast<T*>(Instance().currentState()) != nullptr;
    }

    /// Closes every screen above the root, which in the game is the map.
    static void Flush() { Instance().FlushToTop(); }
    void PopToMapState() { FlushToTop(); }

    /// Closes every screen above the root and opens this one.
    template <class T>
    static void Open() {
        Flush();
        Instance().Push<T>();
    }

    /// Switches to the state of the class with that name. Only the first call does anything.
    void StartFrom(std::string_view startState);

    static std::string Localize(std::string_view key);

private:
    double fixedTime() const override;
    std::optional<Product> GetNextPendingPurchase() override;
    void ResolvePendingPurchase(const Product& product) override;
    void ReportEvent(const std::string& id, const EventParameters& parameters) override;
    void ShowDiskFull() override;
    void ShowCannotWrite() override;
    void ShowDiskUnreadable(std::function<void()> retry) override;
    void UploadDatabase(const std::string& json) override;
    void EnterMap() override;

    bool isStarted_ = false;
};

} // namespace corvanta
