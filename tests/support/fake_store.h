// A store that sells every registered product for $0.99. A purchase stays open until the test approves or cancels it.
#pragma once

#include "platform/call_queue.h"
#include "platform/store.h"

#include <set>

namespace corvanta {

class FakeStore final : public Store {
public:
    std::optional<InitializationFailureReason> initializationFailure;
    std::set<std::string, std::less<>> unavailable;
    Storefront installedFrom = Storefront::Other;

    /// What a restore reports.
    std::vector<Product> restorable;

    /// Confirmations are lost, as they are when the app dies before the store notes them.
    bool losesConfirmations = false;

    std::vector<ProductDefinition> catalogue;
    std::optional<Product> openPurchase;
    std::vector<Product> unconfirmed;
    std::vector<Storefront> restoreRequests;

    /// The player pays for the open purchase. Returns it, with its transaction.
    Product Approve();
    void Cancel();

    /// Reports a purchase that no button started, or one that was reported before.
    void Report(const Product& purchase);

    void Poll() { answers_.Run(); }

    /// Forgets all that dies with the app; the unconfirmed purchases stay.
    void EndRun();

    void Initialize(const Owner& owner, IStoreListener& listener, std::vector<ProductDefinition> products) override;
    std::optional<Product> FindProduct(std::string_view id) const override;
    void InitiatePurchase(const Product& product, std::string_view) override { openPurchase = product; }
    void ConfirmPendingPurchase(const Product& product) override;
    Storefront storefront() const override { return installedFrom; }
    void RestoreTransactions(Storefront from, const Owner& owner, std::function<void(bool)> onComplete) override;

private:
    void Tell(std::function<void(IStoreListener&)> message);

    OwnerToken owner_;
    IStoreListener* listener_ = nullptr;
    CallQueue answers_;
    int transactions_ = 0;
};

} // namespace corvanta
