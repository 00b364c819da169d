/*
 * Ties one button's product id to Iaps: Init and Buy both look the product up afresh through
 * getProduct, so a price or a purchase depends on what the store offers at that moment.
 */
#include "services/store/billing.h"

#include "services/store/iaps.h"

namespace corvanta {

std::optional<std::string> Billing::Init(std::string productId) {
    customProductId_ = std::move(productId);
    const std::optional<Product> product = getProduct();
    return product ? std::optional(product->metadata.localizedPriceString) : std::nullopt;
}

const std::string& Billing::GetProductID() const {
    return customProductId_.empty() ? predefinedProductID_ : customProductId_;
}

std::optional<Product> Billing::getProduct() const { return Iaps::GetProduct(GetProductID()); }

void Billing::Buy() const {
    const std::optional<Product> product = getProduct();
    if (!product)
        return;
    const ProductMetadata& metadata = product->metadata;
    // Reported before the purchase starts, so it counts clicks, not sales.
    Analytics::StoreItemClick(storeId_, GetProductID(), metadata.localizedPrice, metadata.isoCurrencyCode);
    Iaps::initiatePurchase(product);
}

} // namespace corvanta
