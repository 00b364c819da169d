// The button through which anything is bought in the store. It shows its product's price and starts the purchase;
// until it has a price it says "Buy", and without a product a click does nothing.
#pragma once

#include "services/store/billing.h"
#include "ui/widgets/simple_button.h"

namespace corvanta {

class BillingButton final : public SimpleButton {
public:
    explicit BillingButton(Analytics::StoreId storeId, std::string predefinedProductID = {},
                           std::string_view color = "amber");

    /// Call it whenever the screen opens. An empty id keeps the predefined product.
    void Init(std::string productId = {});

    /// Forgets the product that Init chose, and its price.
    void Deinit();

    const std::string& GetProductID() const { return billing_.GetProductID(); }
    std::optional<Product> getProduct() const { return billing_.getProduct(); }

private:
    Billing billing_;
};

} // namespace corvanta
