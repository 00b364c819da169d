// One item of the store. A product from the catalogue has no transaction; one that reports a purchase has.
#pragma once

#include <string>

namespace corvanta {

struct ProductMetadata {
    std::string localizedPriceString;
    std::string localizedTitle;
    std::string localizedDescription;
    double localizedPrice = 0;
    std::string isoCurrencyCode;

    bool operator==(const ProductMetadata&) const = default;
};

struct Product {
    std::string id;
    std::string storeSpecificId;
    std::string transactionId;
    std::string receipt; ///< Proof of payment: it must stay out of the log, which is uploaded.
    bool availableToPurchase = false;
    ProductMetadata metadata;

    bool operator==(const Product&) const = default;
};

} // namespace corvanta
