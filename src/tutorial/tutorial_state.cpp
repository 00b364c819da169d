/*
 * Keeps one screen in step with the tutor: each update compares the sequence's current step with
 * the one shown, hides the old if it differs, and shows the current one.
 */
#include "tutorial/tutorial_state.h"

#include "tutorial/stages.h"
#include "tutorial/tutor.h"

namespace corvanta {

using namespace Tutorial;

void TutorialState::Init(ITutorialState& state) {
    state_ = &state;
    binding_.EndOwned();
    if (Tutor* tutor = Tutor::TryInstance())
        tutor->OnTutorialUpdate.Subscribe(binding_, [this] { CheckTutorial(); });
    CheckTutorial();
}

void TutorialState::Deinit() {
    binding_.EndOwned();
    // Hiding goes through state_, so it must come before the pointer is cleared.
    HideTutorial();
    state_ = nullptr;
}

void TutorialState::CheckTutorial() {
    const Tutor* tutor = Tutor::TryInstance();
    const Sequence* sequence = tutor ? tutor->sequence() : nullptr;
    if (!state_ || !sequence || !sequence->isOnStep()) {
        HideTutorial();
        return;
    }
    const StepData& stepData = sequence->GetCurrentStep();
    // The same step is shown again without being hidden first.
    if (&stepData.GetValue() != currentTutorialStep_)
        HideTutorial();
    InitTutorialStep(stepData);
}

void TutorialState::HideTutorial() {
    if (currentTutorialStep_)
        DeinitTutorialStep();
}

void TutorialState::InitTutorialStep(const StepData& stepData) {
    currentTutorialStep_ = &stepData.GetValue();
    currentTutorialStep_->ShowOn(*state_, stepData.captionKey, true);
}

// Needs a shown step and a screen; HideTutorial checks the step, which is set only while state_
// is.
void TutorialState::DeinitTutorialStep() { std::exchange(currentTutorialStep_, nullptr)->ShowOn(*state_, "", false); }

} // namespace corvanta
