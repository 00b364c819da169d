// In-app purchases as the game sees them. A purchase that the store reports waits in a queue until the simulation
// takes it, one each tick, and only when that tick has granted and saved it is the store told that it is complete.
// If the app dies in between, the store reports it again at the next start. No transaction is queued twice in a run.
#pragma once

#include "base/event.h"
#include "base/owner.h"
#include "base/service.h"
#include "platform/store.h"

#include <deque>
#include <set>

namespace corvanta {

class Iaps : public Service<Iaps>, Owner {
public:
    /// Asks for the overlay that covers the screen while the store is at work: true to show it, false to hide it.
    Event<bool> BlockingChanged;

    /// Connects to the PurchasesManager.
    static void Init();

    /// None until the store has initialised, and for a product that is not on sale.
    static std::optional<Product> GetProduct(std::string_view productId);

    static void initiatePurchase(const std::optional<Product>& product);
    static void RestorePurchases();

    static PurchaseAnswer OnPurchased(const Product& product);
    static void OnPurchaseFailed(const Product* product, PurchaseFailureReason reason);

    /// The oldest purchase that has not been granted.
    static std::optional<Product> GetNextPendingPurchase();
    static void ResolvePendingPurchase(const Product& product);

private:
    PurchaseAnswer Accept(const Product& product);

    std::set<std::string> processingPurchases_;
    std::set<std::string> resolvedPurchases_;
    std::deque<Product> pendingPurchases_;
    std::vector<Product> grantedUnsaved_; ///< Granted by a tick whose save could not be written.
};

} // namespace corvanta
