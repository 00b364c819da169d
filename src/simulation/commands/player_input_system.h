// The base of the systems that carry out commands. Each is handed the commands of its kind in the order they were
// given, and destroys every one of them at the end of the tick, whether or not it could be carried out. So a tick
// leaves no command behind: one that comes after its system's turn, from a listener, ends unread.
#pragma once

#include "ecs/systems.h"
#include "simulation/session_access.h"

namespace corvanta {

class PlayerInputSystem : public ReactiveSystem<InputEntity>, protected SessionAccess {
public:
    using Commands = std::span<const InputEntity>;

    void Cleanup() override { inputs_.DestroyEntities(); }

protected:
    PlayerInputSystem(const SessionAccess& session, Matcher<InputComponentsLookup> commands)
        : ReactiveSystem(session.contexts().input().GetGroup(commands)), SessionAccess(session),
          inputs_(input_.GetGroup(commands)) {}

private:
    bool Filter(InputEntity command) const final { return inputs_.Contains(command); }

    Group<InputEntity> inputs_;
};

/// The system for the commands that a matcher names.
template <Matcher<InputComponentsLookup> COMMANDS>
class CommandSystem : public PlayerInputSystem {
public:
    explicit CommandSystem(const SessionAccess& session) : PlayerInputSystem(session, COMMANDS) {}
};

} // namespace corvanta
