/*
 * Drives one stage's data and its current step together. Prepare sets the start conditions
 * listening, Start trades them for the complete conditions and starts the current step, and
 * NextStep walks on until step has passed the end of the list. Deinit and Stop end whatever still
 * listens.
 */
#include "tutorial/sequence.h"

#include "services/analytics/analytics.h"
#include "tutorial/stages.h"

#include <array>

namespace corvanta::Tutorial {

std::string_view ToString(SequenceState state) {
    constexpr std::array NAMES = {"Prepared", "Active", "StageCompleted", "Ended", "Canceled"};
    return NAMES.at(static_cast<std::size_t>(state));
}

void Sequence::Prepare(Contexts& contexts, IConditionTutor& tutor) {
    state = SequenceState::Prepared;
    data->Prepare(contexts, tutor);
}

void Sequence::Start(Contexts& contexts, IConditionTutor& conditionTutor, IStepTutor& stepTutor) {
    state = SequenceState::Active;
    data->Start(contexts, conditionTutor);
    GetCurrentStep().GetValue().Start(contexts, stepTutor);
}

void Sequence::NextStep(Contexts& contexts, IStepTutor& tutor) {
    GetCurrentStep().GetValue().End(contexts);
    ++step;
    // After the last of three steps, step is 3, which GetCurrentStep would reject with an
    // exception, so nothing more is started.
    if (!IsCompleted())
        GetCurrentStep().GetValue().Start(contexts, tutor);
}

void Sequence::Deinit(Contexts& contexts) {
    if (IsCompleted())
        Analytics::TutorialComplete(data->description);
    else
        Analytics::TutorialSkip(data->description);
    Stop(contexts);
}

void Sequence::Stop(Contexts& contexts) {
    // A waiting sequence has not started its step, and a completed one ended its last step in
    // NextStep; only the conditions are then left to end.
    if (isOnStep())
        GetCurrentStep().GetValue().End(contexts);
    data->End(contexts);
}

StepData& Sequence::GetCurrentStep() const { return data->steps.list.at(static_cast<std::size_t>(step)); }

bool Sequence::IsCompleted() const { return step >= std::ssize(data->steps.list); }

} // namespace corvanta::Tutorial
