/*
 * Carries out the player's commands on the map: each system takes its batch of input entities in
 * Execute, changes buildings, obstacles or the player's means, and requests a save of the result.
 * Where money or tools are spent, a local copy runs through the batch and is written back once at
 * its end. Erasing and selling also create event entities, which stay until Cleanup destroys them.
 */
#include "simulation/commands/map_commands.h"

#include "simulation/world/lookups.h"

namespace corvanta {

void PlayerBuildSystem::Execute(Commands commands) {
    EngNotation money = economic_.money().value;
    for (const InputEntity command : commands) {
        const auto& [id, positions] = command.inputBuild();
        const BuildingProtoComponent& proto = ProtoOf(game_, id).buildingProto();
        const BuildingData& data = *db_.buildings.FindById(id);
        for (const Point pos : positions) {
            // Tested against the falling copy: 250 of money and a cost of 100 pay for two
            // positions, and the third finds 50 left. It is skipped rather than ending the loop,
            // since a later command may hold something cheaper.
            if (money < data.cost || FootingFor(game_, pos, data.size) != Footing::Free)
                continue;
            // Only a building that was really created is paid for.
            if (entityService_.CreateBuilding(data, proto, StationIdAt(game_, pos), pos,
                                              static_cast<float>(proto.lifetimeSeconds), data.size))
                money -= data.cost;
        }
    }
    economicService_.SetMoney(money);
    economicService_.SyncStats();
    RequestSave(game_);
}

void PlayerEraseSystem::Execute(Commands commands) {
    for (const InputEntity command : commands)
        for (const Point pos : command.inputErase().positions)
            if (const GameEntity building = BuildingAt(game_, pos))
                Demolish(building);
    economicService_.SyncStats();
    RequestSave(game_);
}

void PlayerEraseSystem::Demolish(GameEntity building) {
    const BuildingData& data = *entityService_.OriginOf(building).data;
    // Copied, because the position is still read after building.Destroy().
    const PositionComponent position = building.position();
    switch (data.type) {
    case BuildingType::OreConverter: entityService_.DeactivateOreConverter(building); break;
    case BuildingType::Ship: entityService_.DeactivateShip(building); break;
    case BuildingType::Refiller: StationOf(game_, position.stationId).RemoveRefiller(); break;
    case BuildingType::Engineers:
        // Engineers are not tied to one building here: demolishing it calls back every engineer at
        // work.
        for (const GameEntity entity : game_.GetGroup(GameMatcher::Timer))
            if (HasEngineerAtWork(entity))
                entityService_.ReturnEngineer(entity);
        break;
    default: break;
    }
    building.Destroy();
    // The building covers every cell of data.size, not just the one that was erased, and a link
    // left behind would lead to a destroyed entity.
    ForEachCellOf(position.value, data.size, [&](Point cell) { CellAt(game_, cell).RemoveBuildingLink(); });
    game_.CreateEntity().AddBuildingRemovedInfo(data.name, position.stationId, building);
}

void PlayerEraseSystem::Cleanup() {
    CommandSystem::Cleanup();
    game_.GetGroup(GameMatcher::BuildingRemovedInfo).DestroyEntities();
}

void PlayerSellEnergySystem::Execute(Commands) {
    const EngNotation energy = economic_.energy().value;
    // All the energy is sold one to one, however many commands came: 40 energy add 40 money. With
    // none to sell nothing is booked, but the event below still goes out.
    if (energy > EngNotation::zero) {
        economicService_.SetMoney(economic_.money().value + energy);
        economic_.ReplaceEnergy(EngNotation::zero, false);
    }
    game_.CreateEntity().AddSellEnergyEvent(energy);
    RequestSave(game_);
}

void PlayerSellEnergySystem::Cleanup() {
    CommandSystem::Cleanup();
    game_.GetGroup(GameMatcher::SellEnergyEvent).DestroyEntities();
}

void PlayerRefillSystem::Execute(Commands commands) {
    MoneyComponent money = economic_.money();
    bool anyRefilled = false;
    for (const InputEntity command : commands) {
        const GameEntity building = BuildingAt(game_, command.inputRefill().pos);
        // A building whose proto has a lifetime of zero has nothing to refill and is passed over.
        if (building && entityService_.OriginOf(building).proto.buildingProto().lifetimeSeconds > 0)
            anyRefilled |= entityService_.TryRefill(building, money);
    }
    if (!anyRefilled)
        return;
    economicService_.SetMoney(money.value);
    economicService_.SyncStats();
    RequestSave(game_);
}

void PlayerRemoveObstacleSystem::Execute(Commands commands) {
    PlayerInventoryComponent inventory = economic_.playerInventory();
    for (const InputEntity command : commands) {
        const GameEntity obstacle = ActiveObstacleAt(game_, command.inputRemoveObstacle().pos);
        if (!obstacle)
            continue;
        switch (command.inputRemoveObstacle().type) {
        case RemoveObstacleType::Free:
            // Sends an engineer instead of doing damage at once, and only if one is free and none
            // is on this obstacle already.
            if (game_.hasEngineers() && game_.engineers().free > 0 && !HasEngineerAtWork(obstacle))
                entityService_.SendEngineer(obstacle, Settings::ObstacleRemoveTimeTicks());
            break;
        case RemoveObstacleType::Ad: DamageObstacle(obstacle, false); break;
        case RemoveObstacleType::RemoveAll: DamageObstacle(obstacle, true); break;
        default:
            if (inventory.forestTools > 0) {
                // One tool takes one hit point, so an obstacle with 3 needs three such commands.
                --inventory.forestTools;
                DamageObstacle(obstacle, false);
            }
        }
    }
    economic_.ReplacePlayerInventory(inventory.forestTools, inventory.boughtSkins, inventory.allObstaclesRemoved);
    RequestSave(game_);
}

void PlayerRemoveObstacleSystem::DamageObstacle(GameEntity obstacle, bool destroy) {
    const int hp = destroy ? 0 : obstacle.obstacle().hp - 1;
    // An obstacle brought to zero by a tool or an ad may still have an engineer at work, who must
    // be returned or he would stay bound to it.
    if (hp <= 0 && HasEngineerAtWork(obstacle))
        entityService_.ReturnEngineer(obstacle);
    obstacle.ReplaceObstacle(hp, hp > 0);
}

void PlayerRemoveObstacleSystem::Cleanup() {
    CommandSystem::Cleanup();
    game_.GetGroup(GameMatcher::EngineerSentEvent).DestroyEntities();
}

} // namespace corvanta
