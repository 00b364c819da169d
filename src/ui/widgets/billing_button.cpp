/*
 * Hands clicks and product ids to the Billing it owns, and switches its legend between a localized
 * caption and the literal price.
 */
#include "ui/widgets/billing_button.h"

namespace corvanta {
namespace {

constexpr auto NO_PRICE = "Button.Buy";

} // namespace

BillingButton::BillingButton(Analytics::StoreId storeId, std::string predefinedProductID, std::string_view color)
    : SimpleButton(color), billing_(storeId, std::move(predefinedProductID)) {
    Caption(NO_PRICE).OnClick([this] { billing_.Buy(); });
}

void BillingButton::Init(std::string productId) {
    if (std::optional<std::string> price = billing_.Init(std::move(productId)))
        Text(std::move(*price));
}

void BillingButton::Deinit() {
    billing_.Init();
    // Puts back the localized component that setting a price removed.
    Caption(NO_PRICE);
}

} // namespace corvanta
