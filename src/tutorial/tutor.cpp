/*
 * Compares triggers with the world to move the player from stage to stage. Control runs through
 * CheckNextStageTriggers: it judges the held sequence, drops it once it has ended or been
 * cancelled, and prepares the stage at progress() when none is held. Finishing a stage raises that
 * number; cancelling leaves it, so the same stage is prepared again. Contexts and stages are
 * borrowed from Init until Deinit, and playing a stage needs both.
 */
#include "tutorial/tutor.h"

#include "base/log.h"
#include "services/analytics/analytics.h"
#include "tutorial/tutorial_db.h"

#include <algorithm>

namespace corvanta::Tutorial {
namespace {

/// Analytics numbers the steps 100, 101, ... in the first stage, 200, 201, ... in the second.
constexpr int STEP_NUMBERS_PER_STAGE = 100;

} // namespace

// The stages outlive the tutor, and must not call it back once it is gone.
Tutor::~Tutor() {
    if (sequence_)
        sequence_->Stop(*contexts_);
}

void Tutor::Init(Contexts& contexts, TutorialDB& stages) {
    contexts_ = &contexts;
    stages_ = &stages;
    CheckNextStageTriggers();
}

void Tutor::Deinit() {
    // Needs contexts_, so it comes before the pointers are cleared. The reset also leaves the
    // destructor nothing to stop.
    if (sequence_)
        sequence_->Deinit(*contexts_);
    sequence_.reset();
    contexts_ = nullptr;
    stages_ = nullptr;
}

TutorialDB& Tutor::stages() const {
    if (!stages_)
        throw std::logic_error("The tutor plays no stages");
    return *stages_;
}

void Tutor::CheckNextStageTriggers() {
    Log("Check triggers");
    if (sequence_) {
        LogSequence("before check");
        CheckSequence(*sequence_);
        LogSequence("after check");
        if (sequence_->state == SequenceState::Ended)
            CompleteCurrentSequence();
        else if (sequence_->state == SequenceState::Canceled)
            CancelCurrentSequence();
    }
    // Tested afresh and not as an else: a stage dropped just above makes room for the next one in
    // the same call.
    if (!sequence_)
        CheckNextStage();
}

void Tutor::NextStep() {
    // Throws std::bad_optional_access when no stage is held. Do not use the reference after
    // CheckNextStageTriggers, which may drop or replace the sequence.
    Sequence& sequence = sequence_.value();
    Log(fmt::format("Next step {}/{}", sequence.stage, sequence.step));
    // Comes before the sequence moves on, so that the step reported is the one just done.
    ReportStep(sequence);
    sequence.NextStep(*contexts_, *this);
    CheckNextStageTriggers();
    OnTutorialUpdate();
}

void Tutor::CompleteCurrentSequence() {
    if (!sequence_)
        return;
    // Progress is never lowered here. Finishing stage 3 gives next = 4, which is written and saved
    // while progress is 3 or less, but not when it is 4 already, as after a skip.
    if (const int next = stages().GetStageId(*sequence_->data) + 1; progress() < next) {
        contexts_->game().ReplaceTutorial(next);
        contexts_->game().CreateEntity().AddSaveGame(nullptr);
    }
    sequence_->Deinit(*contexts_);
    sequence_.reset();
    OnTutorialUpdate();
}

int Tutor::progress() const { return contexts_->game().tutorial().stage; }

void Tutor::CheckNextStage() {
    TutorialStageData* data = GetNextStage();
    if (!data) {
        Log("Complete!");
        return;
    }
    Log(fmt::format("Next stage: {}, <color=red>{}</color>", progress(), data->description));
    PrepareNextSequence(*data, progress());
}

TutorialStageData* Tutor::GetNextStage() const { return stages().FindStage(progress()); }

void Tutor::PrepareNextSequence(TutorialStageData& data, int stage) {
    Sequence& sequence = sequence_.emplace(Sequence{.stage = stage, .data = &data});
    sequence.Prepare(*contexts_, *this);
    LogSequence("prepare");
    // Empty start triggers hold, so such a stage starts at once. Otherwise it is skipped if its
    // complete triggers hold already, where an empty list does not count. Failing both, it stays
    // held and waits for a later check.
    if (CheckTriggers(data.startTriggersAnd, true)) {
        StartSequence(sequence);
    } else if (CheckTriggers(data.completeTriggersAnd, false)) {
        // A skip is not worth a save of its own: if it is lost, the next session skips the stage again.
        contexts_->game().ReplaceTutorial(progress() + 1);
        CompleteCurrentSequence();
        CheckNextStage();
    }
}

void Tutor::StartSequence(Sequence& sequence) {
    ReportStart(sequence);
    sequence.Start(*contexts_, *this, *this);
    LogSequence("start");
    OnTutorialUpdate();
}

void Tutor::CheckSequence(Sequence& sequence) {
    if (sequence.state == SequenceState::Ended || sequence.state == SequenceState::Canceled)
        return;
    if (sequence.IsCompleted()) {
        sequence.state = SequenceState::Ended;
        return;
    }
    const TutorialStageData& data = *sequence.data;
    if (sequence.state == SequenceState::Prepared && CheckTriggers(data.startTriggersAnd, true))
        StartSequence(sequence);
    if (sequence.state != SequenceState::Active)
        return;
    // Completion wins when both lists hold. An empty complete list holds here, and an empty cancel
    // list never does. StageCompleted alone does not release the stage: Ended is set only once
    // IsCompleted holds.
    if (CheckTriggers(data.completeTriggersAnd, true))
        sequence.state = SequenceState::StageCompleted;
    else if (CheckTriggers(data.cancelTriggersAnd, false))
        sequence.state = SequenceState::Canceled;
}

void Tutor::CancelCurrentSequence() {
    LogSequence("cancel");
    sequence_->Stop(*contexts_);
    sequence_.reset();
    OnTutorialUpdate();
}

bool Tutor::CheckTriggers(const TriggerDisjunction& triggersDisjunction, bool defaultValue) const {
    if (triggersDisjunction.conjunctions.empty())
        return defaultValue;
    // An OR of ANDs: one conjunction whose conditions all hold is enough, and a conjunction
    // without conditions holds by itself.
    return std::ranges::any_of(triggersDisjunction.conjunctions,
                               [this](const auto& conjunction) { return CheckTriggersConjunction(conjunction); });
}

bool Tutor::CheckTriggersConjunction(const TriggerConjunction& conjunction) const {
    return std::ranges::all_of(conjunction.GetTriggers(),
                               [this](const Condition* condition) { return condition->Check(*contexts_); });
}

void Tutor::ReportStart(const Sequence& sequence) {
    if (reported_.emplace(sequence.stage, -1).second)
        Analytics::TutorialStart(sequence.data->description);
}

void Tutor::ReportStep(const Sequence& sequence) {
    if (!reported_.emplace(sequence.stage, sequence.step).second)
        return;
    // Stage 0, step 3 is sent as 103, and stage 2, step 1 as 301.
    Analytics::Custom("tutorial", "step",
                      std::to_string((sequence.stage + 1) * STEP_NUMBERS_PER_STAGE + sequence.step));
    Analytics::TutorialStep(sequence.step, sequence.data->description);
}

void Tutor::Log(std::string_view log) const {
    if (debug)
        corvanta::Log::Info("<color={}>Tutor: {}</color>", logColor_, log);
}

void Tutor::LogSequence(std::string_view moment) const {
    // Reads the held sequence unchecked, so it must be called before a reset.
    Log(fmt::format("\tSequence {}. State: {}, step: {}", moment, ToString(sequence_->state), sequence_->step));
}

} // namespace corvanta::Tutorial
