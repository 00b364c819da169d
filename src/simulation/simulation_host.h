// Everything a session needs from the app around it: the time, a place for its saves, the store's purchases, and an
// ear for what is worth reporting. In the game this is the GameKeeper.
#pragma once

#include "platform/product.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace corvanta {

struct PlayerSave;

class SimulationHost {
public:
    using EventParameters = std::vector<std::pair<std::string, std::string>>;

    virtual ~SimulationHost() = default;

    /// Seconds since the app started, as the engine's fixed step counts them.
    virtual double fixedTime() const = 0;

    /// Takes each snapshot, in the tick that made it.
    virtual void SetPlayerSave(PlayerSave save) = 0;

    /// Called once, before a session changes a number of its save or leaves out anything that the design cannot place.
    virtual void KeepCopyOfSave() = 0;

    /// The oldest product that was bought and is not granted yet.
    virtual std::optional<Product> GetNextPendingPurchase() = 0;

    /// Called after the tick that was given the product. The tick's save records the grant, but may not have reached
    /// the disk; a product that the tick did not grant is offered again.
    virtual void ResolvePendingPurchase(const Product& product) = 0;

    /// An analytics event, with no parameters or with three.
    virtual void ReportEvent(const std::string& id, const EventParameters& parameters) = 0;
};

} // namespace corvanta
