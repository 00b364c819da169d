/*
 * Acts out a store whose messages to the listener are queued by Tell and delivered by Poll.
 * InitiatePurchase leaves a purchase open for Approve or Cancel to end. An approved one stays in
 * unconfirmed until it is confirmed, and Initialize reports whatever is still there, even after
 * EndRun.
 */
#include "support/fake_store.h"

#include "base/owned_callback.h"

#include <algorithm>

namespace corvanta {

Product FakeStore::Approve() {
    Product purchase = std::exchange(openPurchase, {}).value();
    // The counter goes on across EndRun, so "t1" from one run is not given out again in the next.
    purchase.transactionId = "t" + std::to_string(++transactions_);
    purchase.receipt = "secret receipt";
    Report(purchase);
    return purchase;
}

void FakeStore::Cancel() {
    Tell([product = std::exchange(openPurchase, {}).value()](IStoreListener& listener) {
        listener.OnPurchaseFailed(&product, PurchaseFailureReason::Cancelled);
    });
}

void FakeStore::Report(const Product& purchase) {
    // A purchase reported twice is listed once, but the listener hears of it both times.
    if (std::ranges::count(unconfirmed, purchase.transactionId, &Product::transactionId) == 0)
        unconfirmed.push_back(purchase);
    Tell([this, purchase](IStoreListener& listener) {
        if (listener.ProcessPurchase(purchase) == PurchaseAnswer::Complete)
            ConfirmPendingPurchase(purchase);
    });
}

void FakeStore::EndRun() {
    answers_.Clear();
    catalogue.clear();
    openPurchase.reset();
}

void FakeStore::Initialize(const Owner& owner, IStoreListener& listener, std::vector<ProductDefinition> products) {
    owner_ = owner.token();
    listener_ = &listener;
    if (initializationFailure)
        return Tell([reason = *initializationFailure](IStoreListener& to) { to.OnInitializeFailed(reason); });

    catalogue = std::move(products);
    Tell(&IStoreListener::OnInitialized);
    // Report finds these already listed, so it adds nothing to the vector that this loop walks.
    // They are queued after OnInitialized.
    for (const Product& purchase : unconfirmed)
        Report(purchase);
}

std::optional<Product> FakeStore::FindProduct(std::string_view id) const {
    const auto found = std::ranges::find(catalogue, id, &ProductDefinition::id);
    if (found == catalogue.end())
        return std::nullopt;
    return Product{.id = found->id,
                   .storeSpecificId = "sku." + found->id,
                   .availableToPurchase = !unavailable.contains(id),
                   .metadata = {"$0.99", "Title of " + found->id, "Description of " + found->id, 0.99, "USD"}};
}

void FakeStore::ConfirmPendingPurchase(const Product& product) {
    if (losesConfirmations)
        return;
    // Copies the id because product may refer to an element of unconfirmed, which erase_if moves
    // about.
    std::erase_if(unconfirmed, [id = product.transactionId](const Product& each) { return each.transactionId == id; });
}

void FakeStore::RestoreTransactions(Storefront from, const Owner& owner, std::function<void(bool)> onComplete) {
    restoreRequests.push_back(from);
    for (const Product& purchase : restorable)
        Report(purchase);
    answers_.Post([callback = OwnedCallback(owner, std::move(onComplete))] { callback(true); });
}

void FakeStore::Tell(std::function<void(IStoreListener&)> message) {
    answers_.Post([this, message = std::move(message)] {
        // Checked on delivery, not on posting: the owner may have died in between, and its
        // listener must then not be touched.
        if (owner_.isAlive())
            message(*listener_);
    });
}

} // namespace corvanta
