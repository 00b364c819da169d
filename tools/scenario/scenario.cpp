/*
 * Turns a JSON description into a list of closures over one headless game and runs them in order.
 * The constructor first builds the game from the design and save, because reading a step looks up
 * ids in that game's database. Each step's fields are parsed and bound while reading, so playing
 * needs no JSON input. Playing changes the game in place, and report steps pass its current state
 * to the callback.
 */
#include "scenario/scenario.h"

#include "base/json.h"

#include <fmt/format.h>

namespace corvanta {
namespace {

Profiles ReadDesign(const JsonReader& design) { return design ? Profiles::Read(design) : Profiles::Load(); }
PlayerSave ReadSave(const JsonReader& save) { return save ? save.As<PlayerSave>() : NewGame(); }

// Returns a reference into the catalogue, not a copy. The dereference at the end relies on Fail
// not returning when the id is unknown.
template <class Catalogue, class Record>
const Record& Find(const JsonReader& id, const Catalogue& catalogue,
                   const Record* (Catalogue::*find)(std::string_view) const) {
    const Record* record = (catalogue.*find)(id.As<std::string>());
    if (!record)
        id.Fail(fmt::format("the design has no {:?}", id.As<std::string>()));
    return *record;
}

// The bound is inclusive: with a least of 1, a value of 1 passes and 0 fails with "expected 1 or
// more".
int AtLeast(int least, const JsonReader& member) {
    const int value = member.As<int>();
    if (value < least)
        member.Fail(fmt::format("expected {} or more", least));
    return value;
}

// Puts figures read from the live logic beside the snapshot, all taken at the same tick.
std::string Report(const HeadlessGame& game) {
    const MapLogic& logic = game.logic();
    const auto& money = logic.GetPlayerMoneyStats();
    const auto& energy = logic.GetPlayerEnergyStats();

    JsonWriter out;
    out.BeginObject().Member("tick", game.tick()).Member("save", game.Snapshot());
    out.Member("overflow", game.contexts().economic().energy().overflow);
    out.Key("engineers").BeginObject();
    out.Member("free", logic.GetFreeEngineers()).Member("maxFree", logic.GetMaxEngineers()).EndObject();
    out.Key("moneyStats").BeginObject();
    out.Member("maxOfficesProduction", money.maxOfficesProduction).Member("production", money.production).EndObject();
    out.Key("scienceStats").BeginObject().Member("production", logic.GetPlayerScienceStats().production).EndObject();
    out.Key("energyStats").BeginObject().Member("maxProduction", energy.maxProduction);
    out.Member("production", energy.production).Member("maxStore", energy.maxStore).EndObject();
    return out.EndObject().text();
}

} // namespace

// The initialiser list runs before the check of file, so the game is already built when a
// non-object is rejected.
Scenario::Scenario(const JsonReader& file) : game_(ReadDesign(file["design"]), ReadSave(file["save"])) {
    if (!file)
        file.Fail("expected an object");
    for (const JsonReader& step : file["steps"].elements())
        steps_.push_back(ReadStep(step));
}

// The callback is stored before the loop because report steps, made earlier, read the member only
// when they run. A second call carries on from the state the first one left.
void Scenario::Play(const std::function<void(const std::string&)>& onReport) {
    onReport_ = onReport;
    for (const Step& step : steps_)
        step();
}

Scenario::Step Scenario::ReadStep(const JsonReader& step) {
    // A reload replaces the MapLogic, so a step finds it only when it runs.
    const auto command = [this](auto operation, auto... arguments) -> Step {
        // Operation and arguments are captured by copy, so they outlive the reader. The captured
        // this ties each step to this Scenario, which must stay at its address.
        return [=, this] { (game_.logic().*operation)(arguments...); };
    };
    const auto cell = [&] { return step["cell"].As<Point>(); };
    const auto cells = [&] { return step["cells"].As<std::vector<Point>>(); };
    const auto amount = [&](const char* name) { return step[name].Or(EngNotation::zero); };
    // The cref keeps command from copying the record; the step refers to the database entry, which
    // must remain valid until it runs, even after a reload.
    const auto record = [&](const auto& catalogue, auto find) { return std::cref(Find(step["id"], catalogue, find)); };
    const StaticDatabase& db = game_.db();

    const auto deed = step["do"].As<std::string>();
    if (deed == "build")
        return command(&MapLogic::PlayerBuild, record(db.buildings, &BuildingsDB::FindById), cells());
    if (deed == "erase")
        return command(&MapLogic::PlayerErase, cells());
    if (deed == "refill")
        return command(&MapLogic::PlayerRefill, cell());
    if (deed == "sell")
        return command(&MapLogic::PlayerSellEnergy);
    if (deed == "obstacle")
        return command(&MapLogic::PlayerRemoveObstacle, cell(), RemoveObstacleType{step["type"].As<int>()});
    if (deed == "research")
        return command(&MapLogic::PlayerBuyResearch, record(db.researches, &ResearchesDB::GetResearch));
    if (deed == "upgrade")
        return command(&MapLogic::PlayerBuyUpgrade, record(db.upgrades, &UpgradesDB::FindUpgrade));
    if (deed == "station")
        return command(&MapLogic::PlayerBuyStation, step["id"].As<int>());
    if (deed == "ascend")
        return command(&MapLogic::PlayerAscension);
    if (deed == "offices")
        return command(&MapLogic::PlayerApplyOfficesUpgrade);
    if (deed == "boost")
        return command(&MapLogic::PlayerBuildingsBoostAds, step["percent"].As<int>(), step["seconds"].As<float>());
    if (deed == "double")
        return command(&MapLogic::PlayerDoubleIncome, amount("money"), amount("science"));
    if (deed == "subsidy")
        return command(&MapLogic::PlayerSubsidy, amount("money"), amount("science"));
    if (deed == "skin")
        return command(&MapLogic::PlayerSetCurrentSkin, step["type"].As<SkinType>());
    if (deed == "cheat")
        return command(&MapLogic::PlayerCheat, step["type"].As<CheatType>());
    // Binding the address of game_ early works across reloads, since Restart is called on that
    // same object.
    if (deed == "purchase")
        return std::bind_front(&HeadlessGame::Purchase, &game_, step["product"].As<std::string>());
    if (deed == "ticks")
        return std::bind_front(&HeadlessGame::Ticks, &game_, AtLeast(0, step["count"]));
    // A count of 0 is accepted, but a step of 0 is refused.
    if (deed == "forced")
        return std::bind_front(&HeadlessGame::ForcedTicks, &game_, AtLeast(0, step["count"]), AtLeast(1, step["step"]));
    // The snapshot is taken when the step runs and goes through JSON text and back, so the game
    // restarts from what serialisation preserves.
    if (deed == "reload")
        return [this] { game_.Restart(FromJson<PlayerSave>(ToJson(game_.Snapshot()), "the reloaded save")); };
    if (deed == "report")
        return [this] { onReport_(Report(game_)); };
    // Reached only when no name matched; no return follows, so Fail has to throw.
    step["do"].Fail(fmt::format("there is no step {:?}", deed));
}

} // namespace corvanta
