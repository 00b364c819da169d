/*
 * Serves the save requests of a tick together in Execute and removes them in Cleanup.
 */
#include "simulation/save/save_game_system.h"

#include "simulation/save/save_game_service.h"

namespace corvanta {

SaveGameSystem::SaveGameSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game().GetGroup(GameMatcher::SaveGame)), contexts_(contexts) {}

void SaveGameSystem::Initialize() { ascensions_ = contexts_.game().ascension().value; }

void SaveGameSystem::Execute(std::span<const GameEntity> requests) {
    PlayerSave save = SaveGameService::Snapshot(contexts_);
    if (save.map.id != ascensions_)
        save.ResetForAscension();
    requests.front().ReplaceSaveGame(std::make_shared<const PlayerSave>(std::move(save)));
}

void SaveGameSystem::Cleanup() {
    // A request without a save goes too once it no longer waits: the snapshot on the first one has
    // served it.
    for (const GameEntity request : contexts_.game().GetGroup(GameMatcher::SaveGame))
        if (request.saveGame().save || !IsWaiting(request))
            request.Destroy();
}

} // namespace corvanta
