// Talks to the platform's store: registers the catalogue, starts and restores purchases, and passes on what the store
// reports. A store that fails to initialise stays unavailable until the next start. The game goes through Iaps.
#pragma once

#include "platform/store.h"

namespace corvanta {

class PurchasesManager final : public Service<PurchasesManager>, public IStoreListener, Owner {
public:
    /// Takes each reported purchase. One that it leaves pending must later be given to confirmPendingPurchase.
    std::function<PurchaseAnswer(const Product&)> actionProcessPurchase;
    std::function<void(const Product*, PurchaseFailureReason)> actionPurchaseFailed;

    /// Only the first call does anything.
    void init();

    bool IsInitialized() const { return initialized_; }
    bool lockedUI() const { return lockedUI_; }

    std::optional<Product> getProduct(std::string_view id) const;
    void initiatePurchase(const std::string& productId, std::string_view payload = {});
    void confirmPendingPurchase(const Product& product);
    void restorePurchases();

    void OnInitializeFailed(InitializationFailureReason reason) override;
    PurchaseAnswer ProcessPurchase(const Product& product) override;
    void OnPurchaseFailed(const Product* product, PurchaseFailureReason reason) override;
    void OnInitialized() override;

private:
    void ReportFailure(const Product* product, PurchaseFailureReason reason);

    bool lockedUI_ = false;
    bool initializedCalled_ = false;
    bool initialized_ = false;
};

} // namespace corvanta
