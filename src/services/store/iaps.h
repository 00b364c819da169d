// In-app purchases as the game sees them. A purchase that the store reports waits in a queue until the simulation
// takes it, one each tick. That tick records the transaction in the save beside its goods, and only once the save is on
// the disk is the store told that the purchase is complete, and the sale told to the attribution. Whatever dies when,
// the store reports the purchase again until it heard "complete", and a transaction that the save records is never
// granted again: one that the disk holds is answered complete at once, one granted only in memory waits for its save.
// A purchase without a transaction id could never be told from its repeats, so it is refused, logged, and answered
// complete for the store to forget.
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
    struct Unsaved {
        Product product;
        bool isNew = true; ///< Granted in this run, so its sale has not been told yet.
    };

    PurchaseAnswer Accept(const Product& product);
    void AwaitSave(Unsaved granted);
    void ConfirmSaved();

    std::set<std::string> processingPurchases_; ///< Reported in this run and not yet confirmed.
    std::set<std::string> resolvedPurchases_;   ///< Confirmed in this run.
    std::deque<Product> pendingPurchases_;
    std::set<std::string> unsure_;        ///< Reported before any save was held, which may record them as granted.
    std::vector<Unsaved> grantedUnsaved_; ///< Granted, but not yet in a save on the disk.
};

} // namespace corvanta
