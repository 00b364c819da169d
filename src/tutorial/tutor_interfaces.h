// The tutor as its conditions and its steps see it.
#pragma once

#include "base/event.h"

namespace corvanta::Tutorial {

class IConditionTutor {
public:
    /// Something has happened that may start, complete or cancel the stage.
    virtual void CheckNextStageTriggers() = 0;

protected:
    ~IConditionTutor() = default;
};

class IStepTutor {
public:
    /// Raised by the robot's bubble when its button is pressed or its time is up.
    Event<> OnTutorialWindowClose;

    /// The player has done what the current step asks. This ends the step, also from inside its own callback.
    virtual void NextStep() = 0;

protected:
    ~IStepTutor() = default;
};

} // namespace corvanta::Tutorial
