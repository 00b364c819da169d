// The root of one session's world: its three contexts, and the look-ups by key in the Game context.
#pragma once

#include "entities/economic_context.h"
#include "entities/game_context.h"
#include "entities/input_context.h"

namespace corvanta {

class Contexts {
public:
    // The names of the Game context's entity indices.
    static constexpr std::string_view Active = "Active";
    static constexpr std::string_view Building = "Building";
    static constexpr std::string_view BuildingProto = "BuildingProto";
    static constexpr std::string_view Position = "Position";
    static constexpr std::string_view Research = "Research";
    static constexpr std::string_view Station = "Station";
    static constexpr std::string_view Upgrade = "Upgrade";

    Contexts();
    ~Contexts();

    /// A world for tools that have no session; made on first use. The game never touches it.
    static std::shared_ptr<Contexts> sharedInstance();

    EconomicContext& economic() const { return *economic_; }
    GameContext& game() const { return *game_; }
    InputContext& input() const { return *input_; }

    std::array<ContextBase*, 3> allContexts() const { return {&economic(), &game(), &input()}; }

    void Reset();

private:
    void InitializeEntityIndices();

    std::unique_ptr<EconomicContext> economic_;
    std::unique_ptr<GameContext> game_;
    std::unique_ptr<InputContext> input_;
};

/// Each gives the index's own set, which follows every change: walk a copy if you change the keys meanwhile.
inline namespace ContextsExtensions {

const std::vector<GameEntity>& GetEntitiesWithActive(const GameContext& context, bool value);
const std::vector<GameEntity>& GetEntitiesWithBuilding(const GameContext& context, BuildingType type);
const std::vector<GameEntity>& GetEntitiesWithBuildingProto(const GameContext& context, const std::string& id);
const std::vector<GameEntity>& GetEntitiesWithPosition(const GameContext& context, Point value);
const std::vector<GameEntity>& GetEntitiesWithResearch(const GameContext& context, const std::string& id);
const std::vector<GameEntity>& GetEntitiesWithStation(const GameContext& context, int id);
const std::vector<GameEntity>& GetEntitiesWithUpgrade(const GameContext& context, const std::string& id);

} // namespace ContextsExtensions
} // namespace corvanta
