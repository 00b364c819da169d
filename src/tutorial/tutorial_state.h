// The bridge between the tutor, who knows the current step, and a screen, which knows how to point at things. A screen
// that shows hints implements ITutorialState and binds a TutorialState while it is on top.
#pragma once

#include "base/owner.h"
#include "data/design/records.h"

namespace corvanta {

namespace Tutorial {
class Step;
struct StepData;
} // namespace Tutorial

/// One operation for each kind of step. A step may be shown many times over, and is hidden once, with an empty
/// caption, before another is shown. The keys are localization keys; they and the picture may be empty.
class ITutorialState {
public:
    using Text = const std::string&;

    virtual void SetTutorialResearch(Text imageRef, Text captionKey, Text windowKey, Text research, bool show) = 0;
    virtual void SetTutorialUpgrade(Text imageRef, Text captionKey, Text windowKey, Text upgrade, bool show) = 0;
    virtual void SetTutorialBuild(Text imageRef, Text captionKey, Text windowKey, Text building, bool show) = 0;
    virtual void SetTutorialSellEnergy(Text imageRef, Text captionKey, Text windowKey, bool show) = 0;
    virtual void SetTutorialWindow(Text imageRef, Text captionKey, Text windowKey, Text buttonKey, bool show) = 0;
    virtual void SetTutorialSendEngineer(Text imageRef, Text captionKey, Text windowKey, bool show) = 0;
    virtual void SetTutorialDestroyObstacle(Text imageRef, Text captionKey, Text windowKey, bool show) = 0;
    virtual void SetTutorialRefillShip(Text imageRef, Text captionKey, Text windowKey, bool show) = 0;
    virtual void SetTutorialBuyStation(Text imageRef, Text captionKey, Text windowKey, bool show) = 0;

protected:
    ~ITutorialState() = default;
};

class TutorialState {
public:
    /// Follows the session's tutor, if there is one, and shows the current step at once.
    void Init(ITutorialState& state);

    /// Stops following and hides what is shown.
    void Deinit();

    /// Shows the current step afresh, for a screen on which the thing to point at has changed.
    void CheckTutorial();

    void HideTutorial();

private:
    void InitTutorialStep(const Tutorial::StepData& stepData);
    void DeinitTutorialStep();

    const Tutorial::Step* currentTutorialStep_ = nullptr;
    ITutorialState* state_ = nullptr;
    Owner binding_;
};

} // namespace corvanta
