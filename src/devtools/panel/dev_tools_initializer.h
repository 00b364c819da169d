// Watches for the secret that turns on the developer mode: five quick taps in the top-right corner of the screen and
// then five in the top-left, each within a second of the one before. From then on the panel opens at every start,
// until the panel's "Exit Developer Mode". It also keeps the panel's view templates.
#pragma once

#include "engine/widgets/widget.h"

namespace corvanta {

class DevToolsInitializer final : public Widget {
public:
    static constexpr int SERIES_TAPS = 5;
    static constexpr double MOST_SECONDS_BETWEEN_TAPS = 1;
    static constexpr float CORNER = 200; ///< The side of the square at a corner, in canvas units.

    DevToolsInitializer();

    /// Makes the panel unless there is one.
    void show();

private:
    void Awake() override;
    void Update() override;
    void OnSecretTap(Vec2 position);

    int step_ = 0; ///< Finished series.
    double lastSecretClickTime_ = 0;
    int secretClicksCount_ = 0;
};

} // namespace corvanta
