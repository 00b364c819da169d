/*
 * Moves each purchase through three stages: the product on the sheet, a transaction in
 * unconfirmed_, and its removal once the listener has granted it. Note writes unconfirmed_ out
 * after a sale and after a confirmation. The listener is spoken to only through Tell, which queues
 * the message until Poll. Initialize has to come first, since it supplies the listener that those
 * messages reach.
 */
#include "desktop/stand_ins/local_store.h"

#include "base/json.h"
#include "base/log.h"
#include "base/owned_callback.h"
#include "base/unique_ids.h"
#include "desktop/system/this_device.h"

#include <algorithm>

namespace corvanta {

void LocalStore::Listing::Fields(JsonFields& fields) {
    fields("id", id)("price", price)("title", title)("description", description);
}

void LocalStore::PriceList::Fields(JsonFields& fields) {
    fields("currency", currency)("symbol", symbol)("products", products);
    UniqueIds<std::string>("product").Take(fields, "products", products, &Listing::id);
}

void LocalStore::Transaction::Fields(JsonFields& fields) { fields("id", id)("productId", productId); }

LocalStore::LocalStore(std::filesystem::path priceListFile, Files& files, Localize localize)
    : priceListFile_(std::move(priceListFile)), purchasesFile_(files, "purchases.json"),
      localize_(std::move(localize)) {}

void LocalStore::Initialize(const Owner& owner, IStoreListener& listener, std::vector<ProductDefinition> catalogue) {
    owner_ = owner.token();
    listener_ = &listener;
    const auto fail = [this](InitializationFailureReason reason) {
        Tell([reason](IStoreListener& to) { to.OnInitializeFailed(reason); });
    };

    if (catalogue.empty())
        return fail(InitializationFailureReason::EmptyCatalogue);
    try {
        priceList_ = JsonReader::ParseFile(priceListFile_).As<PriceList>();
    } catch (const JsonError& error) {
        Log::Error("{}", error.what());
        return fail(InitializationFailureReason::StoreUnavailable);
    }

    catalogue_ = std::move(catalogue);
    // Queued ahead of Load, so that word of the start is posted before any sale that Owe finds in
    // the file.
    Tell(&IStoreListener::OnInitialized);
    purchasesFile_.Load([this](const JsonReader& document) { Owe(document); });
}

std::optional<Product> LocalStore::FindProduct(std::string_view id) const {
    if (std::ranges::count(catalogue_, id, &ProductDefinition::id) == 0)
        return std::nullopt;

    // A product in the catalogue but not in the price list still comes back, without metadata.
    // With the symbol "$", a price of 4.5 reads "$4.50".
    Product product{.id = std::string(id), .storeSpecificId = std::string(id)};
    const auto listing = std::ranges::find(priceList_.products, id, &Listing::id);
    if (listing != priceList_.products.end()) {
        product.availableToPurchase = true;
        product.metadata = {fmt::format("{}{:.2f}", priceList_.symbol, listing->price), localize_(listing->title),
                            localize_(listing->description), listing->price, priceList_.currency};
    }
    return product;
}

void LocalStore::InitiatePurchase(const Product& product, std::string_view) {
    if (sheet_)
        return ReportFailure(product, PurchaseFailureReason::AnotherInProgress);
    if (!SheetOpened.hasListeners())
        return ReportFailure(product, PurchaseFailureReason::Unknown);
    // Set before the event, because a listener may answer from inside it, and Confirm and Cancel
    // do nothing while sheet_ is empty.
    sheet_ = product;
    SheetOpened(product);
}

void LocalStore::Confirm() {
    const std::optional<Product> product = std::exchange(sheet_, {});
    if (!product)
        return;
    const Transaction sale{MakeUniqueId(), product->id};
    // Note writes the whole of unconfirmed_, so the sale has to be in it first. If the write fails
    // it is taken out again, or the next successful Note would store a sale that was reported as
    // failed.
    unconfirmed_.push_back(sale);
    if (Note())
        return Report(sale);
    std::erase_if(unconfirmed_, [&](const Transaction& each) { return each.id == sale.id; });
    ReportFailure(*product, PurchaseFailureReason::Unknown);
    FailureShown();
}

void LocalStore::Cancel() {
    if (const std::optional<Product> product = std::exchange(sheet_, {}))
        ReportFailure(*product, PurchaseFailureReason::Cancelled);
}

// A confirmation that cannot be written leaves the purchase to be reported at the next start, where the save's record
// of what was granted has it confirmed without a second grant.
void LocalStore::ConfirmPendingPurchase(const Product& product) {
    if (std::erase_if(unconfirmed_, [&](const Transaction& each) { return each.id == product.transactionId; }) > 0)
        Note();
}

void LocalStore::RestoreTransactions(Storefront, const Owner& owner, std::function<void(bool)> onComplete) {
    // The answer is false every time, and comes from the queue rather than during the call.
    answers_.Post([callback = OwnedCallback(owner, std::move(onComplete))] { callback(false); });
}

// The sales that the file holds stay owed until each is confirmed: they are reported, and written again with every
// change, even when the file reads only after this run began without it.
void LocalStore::Owe(const JsonReader& document) {
    for (const Transaction& sale : document.As<std::vector<Transaction>>())
        if (std::ranges::count(unconfirmed_, sale.id, &Transaction::id) == 0) {
            unconfirmed_.push_back(sale);
            Report(sale);
        }
}

bool LocalStore::Note() {
    return purchasesFile_.Save([this] { return ToJson(unconfirmed_); },
                               [this](const JsonReader& document) { Owe(document); });
}

void LocalStore::Report(const Transaction& transaction) {
    // The product is looked up at delivery. One that has left the catalogue is still reported,
    // with its bare id, so that it can be granted. Any answer but Complete leaves the sale owed
    // until ConfirmPendingPurchase.
    Tell([this, transaction](IStoreListener& listener) {
        Product purchase = FindProduct(transaction.productId).value_or(Product{.id = transaction.productId});
        purchase.transactionId = transaction.id;
        if (listener.ProcessPurchase(purchase) == PurchaseAnswer::Complete)
            ConfirmPendingPurchase(purchase);
    });
}

void LocalStore::ReportFailure(const Product& product, PurchaseFailureReason reason) {
    // Captures a copy, since the caller's product may be gone by the time of Poll. The listener's
    // pointer leads to that copy, which lives no longer than the message.
    Tell([product, reason](IStoreListener& listener) { listener.OnPurchaseFailed(&product, reason); });
}

void LocalStore::Tell(std::function<void(IStoreListener&)> message) {
    // Whether the owner is alive is asked at delivery, just before listener_ is used. A sale whose
    // report is dropped here stays in unconfirmed_.
    answers_.Post([this, message = std::move(message)] {
        if (owner_.isAlive())
            message(*listener_);
    });
}

} // namespace corvanta
