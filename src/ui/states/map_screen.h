// What the screens of this floor may ask of the map, which stands a floor above them.
#pragma once

#include "base/event.h"
#include "base/service.h"
#include "data/point.h"

#include <optional>

namespace corvanta {

class FSMState;
struct BuildingData;

/// A loading window that stays up until the next state has set itself up.
class IStateLoader {
public:
    virtual void StateLoaded() = 0;

protected:
    ~IStateLoader() = default;
};

class IMapScreen : public Service<IMapScreen> {
public:
    Event<> CameraMoved;

    /// Switches to the map, which starts a session from the current save. A running one ends first.
    virtual void SwitchToMap(IStateLoader* loader = nullptr) = 0;

    virtual void sellEnergy() = 0;

    // The next offer of the kind becomes due after a while.
    virtual void MoneyOfferClosed() = 0;
    virtual void ScienceOfferClosed() = 0;

    /// Pushes the mode in which buildings are placed, with a first marker on `cell` if one is given.
    virtual void StartBuilding(const BuildingData& building, std::optional<Point> cell) = 0;

    /// The state of the mode in which buildings are demolished.
    virtual FSMState& eraseMode() = 0;

    /// The cell in the middle of the screen.
    virtual Point GetCameraPosition() const = 0;

protected:
    ~IMapScreen() = default;
};

} // namespace corvanta
