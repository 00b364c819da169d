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
    if (resolvedPurchases_.contains(transaction)) {
        // Left pending, it would be granted a second time at the next start.
        Log::Error("product {} already in resolvedPurchases", transaction);
        return PurchaseAnswer::Complete;
    }
    if (!processingPurchases_.insert(transaction).second) {
        Log::Info("product {} already in processingPurchases", transaction);
        return PurchaseAnswer::Pending;
    }
    Log::Info("product {} added to processingPurchases", transaction);
    SendAttributionEvents(product);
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
    const auto& pending = Instance().pendingPurchases_;
    return pending.empty() ? std::nullopt : std::optional(pending.front());
}

void Iaps::ResolvePendingPurchase(const Product& product) {
    Iaps& self = Instance();
    std::erase(self.pendingPurchases_, product);

    // Until the grant is on the disk, the store must be able to report the purchase again at the next start.
    GameKeeper* keeper = GameKeeper::TryInstance();
    if (keeper && !keeper->isSaveWritten()) {
        Log::Info("product {} waits for a save before it is confirmed", product.transactionId);
        self.grantedUnsaved_.push_back(product);
        keeper->SaveWritten.Unsubscribe(self);
        keeper->SaveWritten.Subscribe(self, [&self] {
            for (const Product& saved : std::exchange(self.grantedUnsaved_, {}))
                PurchasesManager::Instance().confirmPendingPurchase(saved);
        });
    } else {
        PurchasesManager::Instance().confirmPendingPurchase(product);
    }
    self.resolvedPurchases_.insert(product.transactionId);
    self.processingPurchases_.erase(product.transactionId);
}

} // namespace corvanta
