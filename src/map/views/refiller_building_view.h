// The refiller, which sends an astronaut to every building that it refills, as many at once as it takes. Its gates
// are open while any of them is leaving or landing.
#pragma once

#include "map/views/building_view.h"

namespace corvanta {

class Animator;
class FlyingObjectView;

class RefillerBuildingView : public BuildingView {
public:
    // Set by the template.
    std::function<std::unique_ptr<FlyingObjectView>()> astronautViewPrefab;
    Animator* animator = nullptr; ///< The gates: the bool "GatesOpened" leads to the state "Opened".

    /// Whether a trip was started.
    bool RequestRefill(const Handle<SceneObject>& target);

    void DeinitFirstPass() override { deinited_ = true; }
    void DeinitSecondPass() override;

private:
    Routine AnimateRoutine(Vec2 target);
    void UpdateShipLanding(int leaving, int landing);
    bool areGatesNeeded() const { return leavingShips_ > 0 || landingShips_ > 0; }

    int leavingShips_ = 0;
    int landingShips_ = 0;
    bool deinited_ = false;
};

} // namespace corvanta
