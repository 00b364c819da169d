#include "simulation/save/save_game_system.h"

#include "simulation/save/save_game_service.h"

namespace corvanta {

SaveGameSystem::SaveGameSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game().GetGroup(GameMatcher::SaveGame)), contexts_(contexts) {}

void SaveGameSystem::Execute(std::span<const GameEntity> requests) {
    requests.front().ReplaceSaveGame(std::make_shared<const PlayerSave>(SaveGameService::Snapshot(contexts_)));
}

void SaveGameSystem::Cleanup() {
    for (const GameEntity request : contexts_.game().GetGroup(GameMatcher::SaveGame))
        if (request.saveGame().save || !IsWaiting(request))
            request.Destroy();
}

} // namespace corvanta
