// The economy's model. Energy plants and ore converters make energy; offices turn it into money one for one, up to
// their capacity; what they leave goes into storage, which batteries enlarge; labs make science.
#pragma once

#include "entities/contexts.h"

namespace corvanta {

class EntityService;
struct StaticDatabase;

class EconomicService {
public:
    explicit EconomicService(EntityService& entityService) : entityService_(entityService) {}

    void Init(Contexts& contexts, const StaticDatabase& staticDatabase);

    /// Recomputes the production statistics. Call it after anything that changes what the buildings yield.
    void SyncStats();

    /// Announces a new balance, and raises the most ever held if it is passed.
    void SetMoney(EngNotation value);

    /// Announces new stored energy, cut off at the capacity.
    void StoreEnergy(EngNotation value);

    /// Issues the command for a boost that ends this many seconds from now.
    void AddInputBuildingsBoost(float multiplier, float seconds, bool ads);

    static EngNotation AscensionModifiedProduction(int ascensionValue, EngNotation production);

private:
    struct Totals {
        EngNotation energy;
        EngNotation officeCapacity;
        EngNotation science;
        EngNotation storage;
    };

    Totals SumActiveBuildings() const;

    EntityService& entityService_;
    Contexts* contexts_ = nullptr;
    const StaticDatabase* db_ = nullptr;
};

} // namespace corvanta
