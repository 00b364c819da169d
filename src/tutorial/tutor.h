// Leads the player through the tutorial during one session. Progress is one number in the world, the index of the next
// stage. The tutor prepares that stage, starts it when its triggers hold, walks its steps as the player acts, and then
// raises the number and asks for a save. It draws nothing: screens follow it through a TutorialState.
//
// It is called back from the middle of a tick's event pass, and may finish one stage and start the next in there.
#pragma once

#include "base/service.h"
#include "tutorial/sequence.h"

#include <optional>
#include <set>

namespace corvanta {

class TutorialDB;

namespace Tutorial {

struct TriggerConjunction;
struct TriggerDisjunction;

class Tutor final : public Service<Tutor>, public IConditionTutor, public IStepTutor {
public:
    /// Logs every decision.
    bool debug = false;

    /// The step to show may have changed.
    Event<> OnTutorialUpdate;

    Tutor() = default;
    ~Tutor();

    /// Plays these stages, those of the profile in play. Both must last until Deinit.
    void Init(Contexts& contexts, TutorialDB& stages);

    /// Throws outside Init and Deinit.
    TutorialDB& stages() const;

    /// Reports an unfinished stage as skipped, and raises no update.
    void Deinit();

    void CheckNextStageTriggers() override;
    void NextStep() override;

    /// Finishes the held stage, if any, whatever steps are left. The next one is not prepared.
    void CompleteCurrentSequence();

    /// Also true while a stage only waits for its start.
    bool IsSequenceActive() const { return sequence_.has_value(); }

    /// Null when no stage is held.
    const Sequence* sequence() const { return sequence_ ? &*sequence_ : nullptr; }

private:
    int progress() const;

    void CheckNextStage();
    TutorialStageData* GetNextStage() const;
    void PrepareNextSequence(TutorialStageData& data, int stage);
    void StartSequence(Sequence& sequence);
    void CheckSequence(Sequence& sequence);
    void CancelCurrentSequence();

    bool CheckTriggers(const TriggerDisjunction& triggersDisjunction, bool defaultValue) const;
    bool CheckTriggersConjunction(const TriggerConjunction& conjunction) const;

    /// A cancelled stage that starts over walks the same steps again: its start and each step are reported the first
    /// time only.
    void ReportStart(const Sequence& sequence);
    void ReportStep(const Sequence& sequence);

    void Log(std::string_view log) const;
    void LogSequence(std::string_view moment) const;

    std::optional<Sequence> sequence_;
    std::set<std::pair<int, int>> reported_; ///< Stages and steps; the step -1 is the stage's start.
    Contexts* contexts_ = nullptr;
    TutorialDB* stages_ = nullptr;
    std::string logColor_ = "orange";
};

} // namespace Tutorial

using Tutorial::Tutor;

} // namespace corvanta
