// What a view may ask of the running session. Nothing here changes the game. A Handle to it tests false once the
// session has been freed.
#pragma once

#include "base/owner.h"
#include "entities/economic_context.h"
#include "entities/game_context.h"

namespace corvanta {

struct BuildingData;

class IMapLogicInfo : public Owner {
public:
    virtual ~IMapLogicInfo() = default;

    /// An empty entity for the caller's listeners. Keep it in a ScopedEntity.
    virtual EconomicEntity CreateEconomicListener() = 0;

    virtual EngNotation GetBuildingCost(const BuildingData& data) const = 0;
    virtual EngNotation GetPlayerMoney() const = 0;
    virtual EngNotation GetPlayerScience() const = 0;
    virtual EngNotation GetPlayerEnergy() const = 0;

    /// Replaces the list's content with the ore converters left of, right of, above and below the cell.
    virtual void FindConvertersAround(Point pos, std::vector<GameEntity>& list) const = 0;

    // Both are 0 while no engineers' base stands.
    virtual int GetFreeEngineers() const = 0;
    virtual int GetMaxEngineers() const = 0;

    virtual bool IsSkinBought(SkinType skinType) const = 0;
    virtual SkinType GetCurrentSkin() const = 0;
    virtual bool IsStationBought(int stationId) const = 0;

    /// The share of its lifetime that a building has left; 0 when no timer runs.
    virtual float GetLifetime(GameEntity entity) const = 0;

    /// The seconds left until a timer's `expiresAt`, never below 0.
    virtual float ExpirationTimeToSeconds(int expiration) const = 0;

    /// The part of a ship's production that its converters can use. The buffer is left holding them.
    virtual EngNotation GetShipEffectiveProduction(GameEntity ship, std::vector<GameEntity>& buffer) const = 0;

    /// True while time away is being replayed; views skip their animations meanwhile.
    virtual bool IsResumingGame() const = 0;

    /// Throws for an id that is not in the catalogue.
    virtual const BuildingProtoComponent& GetBuildingProto(const std::string& id) const = 0;
};

} // namespace corvanta
