// The in-app purchase store. It answers its listener on the main thread, in a later frame than the request. A
// purchase that the listener leaves pending is reported again after every initialisation until it is confirmed, so
// one that was paid for is never lost.
#pragma once

#include "base/owner.h"
#include "base/service.h"
#include "platform/product.h"

#include <functional>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

namespace corvanta {

enum class ProductType { Consumable, NonConsumable };

struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
    std::map<std::string, std::string> storeIds; ///< What each store, by name, calls the product.
};

enum class InitializationFailureReason { StoreUnavailable, EmptyCatalogue };
enum class PurchaseFailureReason { Unknown, ProductUnavailable, Cancelled, AnotherInProgress };
enum class PurchaseAnswer { Complete, Pending };

/// The shops whose purchases can be restored.
enum class Storefront { Other, Apple, Samsung, GooglePlay };

std::string_view ToString(InitializationFailureReason reason);
std::string_view ToString(PurchaseFailureReason reason);

class IStoreListener {
public:
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    virtual PurchaseAnswer ProcessPurchase(const Product& product) = 0;
    virtual void OnPurchaseFailed(const Product* product, PurchaseFailureReason reason) = 0;
    virtual void OnInitialized() = 0;

protected:
    ~IStoreListener() = default;
};

class Store : public Service<Store> {
public:
    virtual ~Store() = default;

    /// Registers the catalogue. The listener is called for as long as the owner lives.
    virtual void Initialize(const Owner& owner, IStoreListener& listener, std::vector<ProductDefinition> catalogue) = 0;

    /// A registered product, whether or not it is on sale.
    virtual std::optional<Product> FindProduct(std::string_view id) const = 0;

    /// Ends in ProcessPurchase or OnPurchaseFailed.
    virtual void InitiatePurchase(const Product& product, std::string_view payload) = 0;

    virtual void ConfirmPendingPurchase(const Product& product) = 0;

    /// The shop that the game was installed from.
    virtual Storefront storefront() const = 0;

    /// Has a shop report earlier purchases again, and tells whether it could.
    virtual void RestoreTransactions(Storefront from, const Owner& owner, std::function<void(bool)> onComplete) = 0;
};

} // namespace corvanta
