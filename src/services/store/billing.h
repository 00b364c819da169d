// What a store button does, apart from how it looks: which product it sells, at what price, and the purchase that a
// click starts. Until the store has initialised it has no product, and a click does nothing.
#pragma once

#include "data/eng_notation.h"
#include "platform/product.h"
#include "services/analytics/analytics.h"

namespace corvanta {

class Billing {
public:
    explicit Billing(Analytics::StoreId storeId, std::string predefinedProductID = {})
        : storeId_(storeId), predefinedProductID_(std::move(predefinedProductID)) {}

    /// Chooses the product; an empty id goes back to the predefined one. Returns the price to show, if there is one.
    std::optional<std::string> Init(std::string productId = {});

    const std::string& GetProductID() const;
    std::optional<Product> getProduct() const;

    void Buy() const;

private:
    Analytics::StoreId storeId_;
    std::string predefinedProductID_;
    std::string customProductId_;
};

/// One card of the subsidy screen.
struct OfferItem {
    bool science = false;  ///< It pays science rather than money.
    std::string productID; ///< Empty for the offer that an ad pays for.
    std::string durationText;
    EngNotation reward;
};

} // namespace corvanta
