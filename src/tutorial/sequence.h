// One run through a stage: waiting for its start, then walking its steps. It reports to analytics how the run ends; the
// tutor reports its start and its steps.
#pragma once

#include "tutorial/tutor_interfaces.h"

#include <string_view>

namespace corvanta {
class Contexts;
}

namespace corvanta::Tutorial {

struct StepData;
class TutorialStageData;

enum class SequenceState {
    Prepared,       ///< Waits for its start triggers; nothing is shown.
    Active,         ///< On a step.
    StageCompleted, ///< On a step, and past cancelling.
    Ended,
    Canceled,
};

std::string_view ToString(SequenceState state);

struct Sequence {
    SequenceState state = SequenceState::Prepared;
    int stage = 0;
    int step = 0;
    TutorialStageData* data = nullptr;

    void Prepare(Contexts& contexts, IConditionTutor& tutor);
    void Start(Contexts& contexts, IConditionTutor& conditionTutor, IStepTutor& stepTutor);
    void NextStep(Contexts& contexts, IStepTutor& tutor);

    /// Reports the stage as complete if all its steps are done and as skipped otherwise, then stops.
    void Deinit(Contexts& contexts);

    /// Ends the step and the conditions without a report.
    void Stop(Contexts& contexts);

    StepData& GetCurrentStep() const;
    bool IsCompleted() const;
    bool isOnStep() const { return state != SequenceState::Prepared && !IsCompleted(); }
};

} // namespace corvanta::Tutorial
