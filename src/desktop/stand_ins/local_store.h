// Stands in for a phone's store, and charges nothing. Prices and titles come from store.json. A purchase waits on a
// sheet: whoever draws it listens to SheetOpened and answers with Confirm or Cancel; with nobody listening it fails.
// A confirmed purchase is noted in purchases.json before the game hears of it, and stays there until it is granted.
// While the disk will not give that file up, nothing is sold, so that no sale noted in it is written over.
#pragma once

#include "base/event.h"
#include "desktop/system/json_file.h"
#include "platform/call_queue.h"
#include "platform/store.h"

#include <filesystem>

namespace corvanta {

class JsonFields;
class JsonReader;

class LocalStore final : public Store {
public:
    /// Gives the text of a localization key.
    using Localize = std::function<std::string(std::string_view key)>;

    Event<const Product&> SheetOpened;
    /// A confirmed purchase could not be made, and whoever draws the sheet tells the player so, as a store does.
    Event<> FailureShown;

    LocalStore(std::filesystem::path priceListFile, Files& files, Localize localize);

    /// The product on the sheet, while it is open.
    const std::optional<Product>& sheet() const { return sheet_; }
    void Confirm();
    void Cancel();

    void Poll() { answers_.Run(); }

    void Initialize(const Owner& owner, IStoreListener& listener, std::vector<ProductDefinition> catalogue) override;
    std::optional<Product> FindProduct(std::string_view id) const override;
    void InitiatePurchase(const Product& product, std::string_view payload) override;
    void ConfirmPendingPurchase(const Product& product) override;
    Storefront storefront() const override { return Storefront::Other; }
    void RestoreTransactions(Storefront from, const Owner& owner, std::function<void(bool)> onComplete) override;

private:
    struct Listing {
        std::string id;
        double price = 0;
        std::string title;
        std::string description;

        void Fields(JsonFields& fields);
    };

    struct PriceList {
        std::string currency;
        std::string symbol;
        std::vector<Listing> products;

        void Fields(JsonFields& fields);
    };

    struct Transaction {
        std::string id;
        std::string productId;

        void Fields(JsonFields& fields);
    };

    void Owe(const JsonReader& document);
    /// Writes the sales that are owed, and says whether they are on the disk.
    bool Note();
    void Report(const Transaction& transaction);
    void ReportFailure(const Product& product, PurchaseFailureReason reason);
    void Tell(std::function<void(IStoreListener&)> message);

    std::filesystem::path priceListFile_;
    JsonFile purchasesFile_;
    Localize localize_;
    PriceList priceList_;
    std::vector<ProductDefinition> catalogue_;
    std::vector<Transaction> unconfirmed_;
    std::optional<Product> sheet_;
    OwnerToken owner_;
    IStoreListener* listener_ = nullptr;
    CallQueue answers_;
};

} // namespace corvanta
