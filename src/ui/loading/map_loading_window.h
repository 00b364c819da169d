// The progress window between the video and the map. Its bar shows time, half a second to a step, not finished work.
#pragma once

#include "engine/widgets/label.h"
#include "ui/loading/loading_curtain.h"

namespace corvanta {

class MapLoadingWindow final : public LoadingCurtain {
public:
    MapLoadingWindow();

    /// Raised when the opening animation has played.
    Event<> OnStarted;

    void AddSteps(int steps);

    /// Opens the window with the text of a key. One that is already open raises OnStarted at once.
    void Init(std::string_view text);
    void NextStep(std::string_view text);
    void HideText();
    void UpdateTime(float t);

    /// Closes the window a moment later.
    void StateLoaded() override;
    void EndLoading() { StateLoaded(); }

    /// Resets the window without an animation.
    void Deinit();

private:
    float MaxTime() const;
    Routine Run();
    void OnClosed() override { Deinit(); }

    Label& tip_;
    int stepsCount_ = 0;
    int currentStep_ = 0;
    float time_ = 0;
    bool isStarted_ = false;
};

} // namespace corvanta
