/*
 * Stands between Iaps and the platform's store. init hands the catalogue to the store, and until
 * OnInitialized is called, lookups give nothing and purchases are refused. Reported purchases and
 * failures leave through the two action members, which Iaps::Init fills. It has to do so before
 * the store reports a purchase, since without a handler ProcessPurchase answers Complete.
 */
#include "services/store/purchases_manager.h"

#include "base/log.h"
#include "data/iap_goods.h"
#include "platform/device.h"

namespace corvanta {
namespace {

std::vector<ProductDefinition> MakeCatalogue() {
    std::vector<ProductDefinition> catalogue;
    const auto addProduct = [&](const std::string& id, ProductType type) {
        // The product keeps the bare id, which is also its Google Play id; only the Apple id has a
        // prefix.
        catalogue.push_back({id, type, {{"AppleAppStore", "com.pellick.corvanta.ios." + id}, {"GooglePlay", id}}});
    };

    for (const std::string_view id : IAPGoods::Consumable)
        addProduct(std::string(id), ProductType::Consumable);
    for (const std::string_view id : IAPGoods::Stations) {
        addProduct(std::string(id), ProductType::NonConsumable);
        // Each station is two products: an id of station_a also registers station_a_alt.
        addProduct(std::string(id) + "_alt", ProductType::NonConsumable);
    }
    // Premium and the skins are bought once, but the stores know them as consumables.
    for (const std::string_view id : IAPGoods::NonConsumable)
        addProduct(std::string(id), ProductType::Consumable);
    return catalogue;
}

Storefront StorefrontToRestoreFrom(DevicePlatform platform) {
    // On an Apple device the platform alone decides. On Android it is the shop that installed the
    // game, so a copy from elsewhere gives Other, as does every remaining platform.
    if (platform == DevicePlatform::IPhone || platform == DevicePlatform::MacOS || platform == DevicePlatform::TvOS)
        return Storefront::Apple;
    const Storefront installedFrom = Store::Instance().storefront();
    const bool isAndroidShop = installedFrom == Storefront::Samsung || installedFrom == Storefront::GooglePlay;
    return platform == DevicePlatform::Android && isAndroidShop ? installedFrom : Storefront::Other;
}

} // namespace

void PurchasesManager::init() {
    // The flag is set before the store answers and is not reset on failure, so the catalogue is
    // registered once in a run.
    if (std::exchange(initializedCalled_, true))
        return;
    Log::Info("PurchasesManager.init");
    Store::Instance().Initialize(*this, *this, MakeCatalogue());
}

void PurchasesManager::OnInitialized() {
    Log::Info("OnInitialized: PASS");
    initialized_ = true;
}

void PurchasesManager::OnInitializeFailed(InitializationFailureReason reason) {
    Log::Info("OnInitializeFailed InitializationFailureReason:{}", ToString(reason));
}

std::optional<Product> PurchasesManager::getProduct(std::string_view id) const {
    return initialized_ ? Store::Instance().FindProduct(id) : std::nullopt;
}

void PurchasesManager::initiatePurchase(const std::string& productId, std::string_view payload) {
    if (!initialized_) {
        Log::Info("BuyProductID FAIL. Not initialized.");
        // A refusal must be reported too: Iaps has already asked for the overlay, and asks to hide
        // it only when a purchase or a failure comes back.
        return ReportFailure(nullptr, PurchaseFailureReason::Unknown);
    }
    const std::optional<Product> product = getProduct(productId);
    if (!product || !product->availableToPurchase) {
        if (product)
            Log::Error("product not availableToPurchase {}", productId);
        else
            Log::Error("product not found {}", productId);
        // Not found and not on sale differ only in the log. The product is passed as null in both
        // cases, so a handler has to accept null.
        return ReportFailure(nullptr, PurchaseFailureReason::ProductUnavailable);
    }
    Log::Info("storeController.InitiatePurchase: {} with payload: ${}", productId, payload);
    lockedUI_ = true;
    Store::Instance().InitiatePurchase(*product, payload);
}

PurchaseAnswer PurchasesManager::ProcessPurchase(const Product& product) {
    Log::Info("OnPurchased {} {}", product.id, product.transactionId);
    return actionProcessPurchase ? actionProcessPurchase(product) : PurchaseAnswer::Complete;
}

void PurchasesManager::confirmPendingPurchase(const Product& product) {
    Log::Info("confirmPendingPurchase {} {}", product.id, product.transactionId);
    Store::Instance().ConfirmPendingPurchase(product);
}

void PurchasesManager::OnPurchaseFailed(const Product* product, PurchaseFailureReason reason) {
    Log::Info("OnPurchaseFailed: FAIL. Product: '{}', PurchaseFailureReason: {}", product ? product->id : "",
              ToString(reason));
    lockedUI_ = false;
    ReportFailure(product, reason);
}

void PurchasesManager::ReportFailure(const Product* product, PurchaseFailureReason reason) {
    if (actionPurchaseFailed)
        actionPurchaseFailed(product, reason);
}

void PurchasesManager::restorePurchases() {
    Log::Info("RestorePurchases");
    const DevicePlatform platform = Device::Instance().info().platform;
    const Storefront storefront = StorefrontToRestoreFrom(platform);
    // The platform is judged before the state of the store, so an unsupported one gets the warning
    // and no result.
    if (storefront == Storefront::Other)
        return Log::Warning("{} is not a supported platform for the IAP restore button", ToString(platform));

    const auto onRestored = [](bool success) { Log::Info("Transactions restored: {}", success ? "True" : "False"); };
    if (initialized_)
        Store::Instance().RestoreTransactions(storefront, *this, onRestored);
    else
        onRestored(false);
}

} // namespace corvanta
