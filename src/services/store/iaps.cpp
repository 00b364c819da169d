/*
 * Takes a purchase from the store's report to its confirmation, with its state held per
 * transaction id. OnPurchased lets Accept queue it; the simulation reads the queue with
 * GetNextPendingPurchase, records the grant in the save and calls ResolvePendingPurchase, which
 * passes it to AwaitSave. ConfirmSaved then confirms it, at once or when SaveWritten is raised. A
 * transaction stays in processingPurchases_ from the report until the confirmation moves it to
 * resolvedPurchases_, so that a repeated report is recognised.
 */
#include "services/store/iaps.h"

#include "base/log.h"
#include "platform/analytics_services.h"
#include "platform/preferences.h"
#include "services/store/purchases_manager.h"
#include "simulation/game_keeper.h"

namespace corvanta {
namespace {

constexpr auto FIRST_PURCHASE = "first_purchase";

void SendAttributionEvents(const Product& product) {
    AttributionSdk& attribution = AttributionSdk::Instance();
    // The flag in the preferences outlives the run, so Unique_PU goes out with the first sale
    // only, while af_purchase goes out with each sale passed in here.
    if (!Preferences::Instance().HasKey(FIRST_PURCHASE)) {
        Preferences::Instance().SetInt(FIRST_PURCHASE, 1);
        attribution.SendEvent("Unique_PU", {});
    }
    attribution.SendEvent("af_purchase", {{"af_currency", product.metadata.isoCurrencyCode},
                                          {"af_revenue", fmt::to_string(product.metadata.localizedPrice)},
                                          {"af_quantity", "1"},
                                          {"PRODUCT_ID", product.id},
                                          {"SKU", product.storeSpecificId},
                                          {"TRANSACTION_ID", product.transactionId}});
}

const PlayerSave* HeldSave() {
    GameKeeper* keeper = GameKeeper::TryInstance();
    return keeper ? keeper->getLastSave() : nullptr;
}

bool HoldsSave() { return HeldSave() != nullptr; }

/// Granted, if only in memory: the current save records it.
bool IsGranted(const std::string& transaction) {
    // Without a save the answer is false, which then means unknown rather than not granted; Accept
    // marks that case in unsure_.
    const PlayerSave* save = HeldSave();
    return save && save->purchases.IsGranted(transaction);
}

/// Granted, and on the disk.
bool IsGrantSaved(const std::string& transaction) {
    return IsGranted(transaction) && GameKeeper::Instance().isSaveWritten();
}

} // namespace

void Iaps::Init() {
    PurchasesManager& purchases = PurchasesManager::Instance();
    purchases.actionProcessPurchase = OnPurchased;
    purchases.actionPurchaseFailed = OnPurchaseFailed;
}

std::optional<Product> Iaps::GetProduct(std::string_view productId) {
    std::optional<Product> product = PurchasesManager::Instance().getProduct(productId);
    return product && product->availableToPurchase ? product : std::nullopt;
}

void Iaps::initiatePurchase(const std::optional<Product>& product) {
    if (!product)
        return Log::Error("initiatePurchase with null product");
    // The overlay is asked for first, because initiatePurchase can report a failure before it
    // returns. In the other order the false would come before the true, and the overlay would
    // stay.
    Instance().BlockingChanged(true);
    PurchasesManager::Instance().initiatePurchase(product->id);
}

void Iaps::RestorePurchases() { PurchasesManager::Instance().restorePurchases(); }

PurchaseAnswer Iaps::OnPurchased(const Product& product) {
    const PurchaseAnswer answer = Instance().Accept(product);
    Instance().BlockingChanged(false);
    return answer;
}

PurchaseAnswer Iaps::Accept(const Product& product) {
    const std::string& transaction = product.transactionId;
    if (transaction.empty()) {
        // Nothing could record it as granted, so it would be granted again at every tick. Answered complete, the
        // store forgets it instead of reporting it for ever.
        Log::Error("product {} came without a transaction id, and is not granted", product.id);
        return PurchaseAnswer::Complete;
    }
    if (resolvedPurchases_.contains(transaction)) {
        // Left pending, it would be granted a second time at the next start.
        Log::Error("product {} already in resolvedPurchases", transaction);
        return PurchaseAnswer::Complete;
    }
    // This has to come before the check of the save: a purchase granted in memory is still in this
    // set, and would otherwise join grantedUnsaved_ a second time.
    if (processingPurchases_.contains(transaction)) {
        Log::Info("product {} already in processingPurchases", transaction);
        return PurchaseAnswer::Pending;
    }
    if (IsGranted(transaction)) {
        // An earlier run granted it and died before the store heard so.
        if (IsGrantSaved(transaction)) {
            Log::Info("product {} was granted before, and is confirmed", transaction);
            return PurchaseAnswer::Complete;
        }
        processingPurchases_.insert(transaction);
        AwaitSave({product, false});
        return PurchaseAnswer::Pending;
    }
    processingPurchases_.insert(transaction);
    if (!HoldsSave())
        unsure_.insert(transaction);
    Log::Info("product {} added to processingPurchases", transaction);
    Log::Info("product {} {} added to pendingPurchases", transaction, product.id);
    pendingPurchases_.push_back(product);
    return PurchaseAnswer::Pending;
}

void Iaps::OnPurchaseFailed(const Product* product, PurchaseFailureReason reason) {
    const std::string id = product ? product->id : "";
    Log::Info("OnPurchaseFailed {}, {}", ToString(reason), id);
    Log::Info("purchase {}", id);
    Instance().BlockingChanged(false);
}

std::optional<Product> Iaps::GetNextPendingPurchase() {
    Iaps& self = Instance();
    std::deque<Product>& pending = self.pendingPurchases_;
    // A session plays a save, so now it can be told whether an earlier run granted what was reported before it.
    while (!pending.empty() && self.unsure_.erase(pending.front().transactionId) > 0) {
        // With A and B queued before a save was held, and only A recorded in it, A goes on to
        // AwaitSave as an old grant, while B loses its mark and is returned to be granted. The
        // mark is gone after one look, so the save must be held by then.
        if (!IsGranted(pending.front().transactionId))
            break;
        self.AwaitSave({pending.front(), false});
        pending.pop_front();
    }
    return pending.empty() ? std::nullopt : std::optional(pending.front());
}

void Iaps::ResolvePendingPurchase(const Product& product) {
    Iaps& self = Instance();
    // The tick must have recorded the transaction in the save before it calls this. Otherwise the
    // purchase stays in the queue, and GetNextPendingPurchase offers it again.
    if (!IsGranted(product.transactionId))
        return Log::Warning("product {} was not granted by its tick, and waits for the next", product.transactionId);
    std::erase(self.pendingPurchases_, product);
    self.AwaitSave({product});
}

void Iaps::AwaitSave(Unsaved granted) {
    grantedUnsaved_.push_back(std::move(granted));
    ConfirmSaved();
    if (grantedUnsaved_.empty())
        return;
    Log::Info("product {} waits for a save before it is confirmed", grantedUnsaved_.back().product.transactionId);
    if (GameKeeper* keeper = GameKeeper::TryInstance()) {
        // Unsubscribing first leaves one subscription, however many purchases wait.
        keeper->SaveWritten.Unsubscribe(*this);
        keeper->SaveWritten.Subscribe(*this, [this] { ConfirmSaved(); });
    }
}

void Iaps::ConfirmSaved() {
    // The list is taken out whole, so that entries still unsaved can go back into the member while
    // the loop runs over the old one.
    for (Unsaved& granted : std::exchange(grantedUnsaved_, {})) {
        const std::string& transaction = granted.product.transactionId;
        if (!IsGrantSaved(transaction)) {
            grantedUnsaved_.push_back(std::move(granted));
            continue;
        }
        if (granted.isNew)
            SendAttributionEvents(granted.product);
        PurchasesManager::Instance().confirmPendingPurchase(granted.product);
        // Entered here before it leaves processingPurchases_, so that the transaction does not
        // drop out of both sets in between.
        resolvedPurchases_.insert(transaction);
        processingPurchases_.erase(transaction);
    }
}

} // namespace corvanta
