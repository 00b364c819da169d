/*
 * Reads the stages from JSON and switches their conditions on and off. Read fills the lists in
 * place, Init then gathers pointers to the conditions in them, and only after that do Prepare,
 * Start and End have conditions to work on. A step is chosen by its type, which indexes both the
 * table of names and the array of steps.
 */
#include "tutorial/stages.h"

#include <array>

namespace corvanta::Tutorial {
namespace {

struct StepKind {
    std::string_view name;
    std::string_view member; ///< Where the asset keeps a step of this kind.
};

// Must keep the order of TutorialStepType, whose value is the index: SendEngineer is 5 and so
// finds "sendEngineers". A new kind needs an entry here and in StepData::GetValue, at the same
// place.
constexpr std::array<StepKind, 9> STEP_KINDS = {{
    {"Window", "window"},
    {"SellEnergy", "sellEnergy"},
    {"Build", "build"},
    {"Upgrade", "upgrade"},
    {"Research", "research"},
    {"SendEngineer", "sendEngineers"},
    {"DestroyObstacle", "destroyObstacle"},
    {"RefillShip", "refillShip"},
    {"BuyStation", "buyStation"},
}};

const StepKind& KindOf(TutorialStepType type) { return STEP_KINDS.at(static_cast<std::size_t>(type)); }

void ReadEach(auto& records, const JsonReader& json, const DesignIds& ids) {
    // Each record is created inside its container and read there, so it has its final address from
    // the start.
    for (const JsonReader& element : json.elements())
        records.emplace_back().Read(element, ids);
}

} // namespace

// ---- Triggers

/// In the order in which the conditions are checked.
void TriggerConjunction::ForEachList(const auto& visit) {
    // Each name is also the key under which Read finds the list in the asset, so renaming one
    // changes the format.
    visit("build", build);
    visit("upgrade", upgrade);
    visit("research", research);
    visit("buildingCost", buildingCost);
    visit("upgradeCost", upgradeCost);
    visit("researchCost", researchCost);
    visit("energySold", energySold);
    visit("engineersSent", engineersSent);
    visit("notEnoughSpace", notEnoughSpace);
    visit("hasObstacles", hasObstacles);
    visit("obstacleDestroyed", obstacleDestroyed);
    visit("hasTools", hasTools);
    visit("refillShip", refillShip);
    visit("buyStation", buyStation);
}

void TriggerConjunction::Read(const JsonReader& json, const DesignIds& ids) {
    ForEachList([&](std::string_view name, auto& conditions) {
        for (const JsonReader& element : json[name].elements()) {
            Condition& condition = conditions.emplace_back();
            element["negation"].Read(condition.negation);
            condition.Read(element, ids);
        }
    });
}

void TriggerConjunction::Init() {
    // Without this a second Init would list each condition twice. The pointers lead into the lists
    // above, so Init has to run again after a condition is added or removed.
    triggers_.clear();
    ForEachList([this](std::string_view, auto& conditions) {
        for (Condition& condition : conditions)
            triggers_.push_back(&condition);
    });
}

void TriggerDisjunction::Read(const JsonReader& json, const DesignIds& ids) {
    ReadEach(conjunctions, json["conjunctions"], ids);
}

void TriggerDisjunction::Init() {
    for (TriggerConjunction& conjunction : conjunctions)
        conjunction.Init();
}

void TriggerDisjunction::Start(Contexts& contexts, IConditionTutor& tutor) {
    // All conditions of all conjunctions listen, whatever their present answer, since a change in
    // any of them may complete a conjunction. Two conjunctions with 2 and 3 conditions give 5
    // listeners.
    for (const TriggerConjunction& conjunction : conjunctions)
        for (Condition* condition : conjunction.GetTriggers())
            condition->Start(contexts, tutor);
}

void TriggerDisjunction::End(Contexts& contexts) {
    for (const TriggerConjunction& conjunction : conjunctions)
        for (Condition* condition : conjunction.GetTriggers())
            condition->End(contexts);
}

// ---- Steps

void StepData::Read(const JsonReader& json, const DesignIds& ids) {
    json["captionKey"].Read(captionKey);
    json["type"].Read(type);
    // The type has to be read before this line, as it selects both the step and the member: Build
    // reads "build" into build, and the other eight steps keep their defaults.
    GetValue().Read(json[KindOf(type).member], ids);
}

Step& StepData::GetValue() {
    // In the order of TutorialStepType, like STEP_KINDS. The array's size catches a surplus step,
    // but not two that are swapped.
    const std::array<Step*, STEP_KINDS.size()> steps = {
        &window, &sellEnergy, &build, &upgrade, &research, &sendEngineers, &destroyObstacle, &refillShip, &buyStation};
    return *steps.at(static_cast<std::size_t>(type));
}

std::string_view StepData::ToString() const { return KindOf(type).name; }

// ---- Stages

void TutorialStageData::Read(const JsonReader& json, const DesignIds& ids) {
    json["description"].Read(description);
    startTriggersAnd.Read(json["startTriggersAnd"], ids);
    completeTriggersAnd.Read(json["completeTriggersAnd"], ids);
    cancelTriggersAnd.Read(json["cancelTriggersAnd"], ids);
    ReadEach(steps.list, json["steps"]["list"], ids);
    // Sequence::Start takes the current step without asking whether there is one, so an empty list
    // is refused while the asset is read.
    if (steps.list.empty())
        json["steps"].Fail("a stage needs at least one step");
}

void TutorialStageData::Init() {
    startTriggersAnd.Init();
    completeTriggersAnd.Init();
    cancelTriggersAnd.Init();
}

void TutorialStageData::Prepare(Contexts& contexts, IConditionTutor& tutor) {
    started_ = false;
    startTriggersAnd.Start(contexts, tutor);
}

void TutorialStageData::Start(Contexts& contexts, IConditionTutor& tutor) {
    started_ = true;
    // The start conditions stop before the complete conditions begin, so the two sets never listen
    // together and started_ is enough to tell End which one to end.
    startTriggersAnd.End(contexts);
    completeTriggersAnd.Start(contexts, tutor);
}

void TutorialStageData::End(Contexts& contexts) {
    (started_ ? completeTriggersAnd : startTriggersAnd).End(contexts);
    started_ = false;
}

void TutorialData::Read(const JsonReader& json, const DesignIds& ids) {
    if (!json.isObject())
        json.Fail("expected an object");
    eraseWindow.Read(json["eraseWindow"], ids);
    ReadEach(array, json["array"], ids);
}

void TutorialData::Init() {
    for (TutorialStageData& stage : array)
        stage.Init();
}

} // namespace corvanta::Tutorial
