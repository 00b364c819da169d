// Builds a session's world from its save, once, before the first tick. A save may be older than the design or edited
// by hand, so a number outside its range is held to it, and whatever cannot be placed is skipped, each with an error,
// after the host was asked to keep a copy.
#pragma once

#include "ecs/systems.h"
#include "simulation/session_access.h"

namespace corvanta {

class CreateGameSystem final : public System, SessionAccess {
public:
    CreateGameSystem(const SessionAccess& session, PlayerSave save) : SessionAccess(session), save_(std::move(save)) {}

    void Initialize() override;
    void TearDown() override { save_ = {}; }

private:
    void CreateEconomy();
    void CreateStation(const StationSave& station);
    void CreateUpgrade(const UpgradeSave& saved);
    void CreateResearch(const ResearchSave& saved);
    void RestoreLook(const BuildingProtoSave& saved);
    void CreateBuilding(const BuildingPackSave& pack);
    void SendEngineer(const EngineersSave& engineer);
    void Skip(const std::string& entry, std::string_view reason);
    void Report(const std::string& change);

    PlayerSave save_;
    bool isCopyKept_ = false;
};

} // namespace corvanta
