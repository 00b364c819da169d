/*
 * Exercises the desktop versions of the store, the ads and the notifications on fake files and a
 * fake clock. Tests act, call Poll, and then look at what the callbacks recorded. A second object
 * on the same FakeFiles plays the next start of the game, which shows what was really kept, and
 * shouldFail picks the file operations that fail.
 */
#include "base/build_info.h"
#include "desktop/stand_ins/local_ads.h"
#include "desktop/stand_ins/local_notifications.h"
#include "desktop/stand_ins/local_store.h"
#include "support/fake_clock.h"
#include "support/fake_files.h"
#include "support/log_recorder.h"

#include <gmock/gmock.h>

#include <fstream>

namespace corvanta {
namespace {

using namespace std::chrono_literals;
using namespace testing;

/// One run of a game that leaves every purchase pending.
struct StoreRun final : Owner, IStoreListener {
    LocalStore store;
    std::vector<Product> purchases;
    std::vector<PurchaseFailureReason> failures;
    std::optional<InitializationFailureReason> unavailable;

    // When the constructor returns, the store has started and been polled, so purchases owed from
    // earlier runs are already in the list. The brackets put around a key mark text that went
    // through the lookup.
    explicit StoreRun(Files& files, const std::filesystem::path& priceList = BuildInfo::assetFolder() / "store.json")
        : store(priceList, files, [](auto key) { return "<" + std::string(key) + ">"; }) {
        store.SheetOpened.Subscribe(*this, [](const Product&) {});
        // "unlisted" is registered here but has no price.
        store.Initialize(*this, *this, {{"tools_40"}, {"unlisted"}});
        store.Poll();
    }

    // Takes the player's answer as a member function, Confirm or Cancel. The outcome reaches the
    // listener by the final Poll.
    void Buy(void (LocalStore::*answer)()) {
        store.InitiatePurchase(store.FindProduct("tools_40").value(), "");
        (store.*answer)();
        store.Poll();
    }

    void OnInitialized() override {}
    void OnInitializeFailed(InitializationFailureReason reason) override { unavailable = reason; }
    void OnPurchaseFailed(const Product*, PurchaseFailureReason reason) override { failures.push_back(reason); }
    PurchaseAnswer ProcessPurchase(const Product& product) override {
        purchases.push_back(product);
        // Leaves the purchase owed until a test calls ConfirmPendingPurchase.
        return PurchaseAnswer::Pending;
    }
};

TEST(LocalStore, SellsWhatIsBothRegisteredAndListed) {
    FakeFiles files;
    const StoreRun run(files);

    EXPECT_EQ(run.store.FindProduct("tools_40")->metadata.localizedPriceString, "$1.99");
    EXPECT_EQ(run.store.FindProduct("tools_40")->metadata.localizedTitle, "<Product.Tools40>");
    // A registered product without a price can be found but not bought; one that was never
    // registered is not found at all.
    EXPECT_FALSE(run.store.FindProduct("unlisted")->availableToPurchase);
    EXPECT_FALSE(run.store.FindProduct("tools_100"));
    EXPECT_FALSE(run.unavailable);
}

TEST(LocalStore, RefusesAPriceListThatListsAProductTwice) {
    LogRecorder log;
    // The process id keeps test processes that run side by side from sharing the file.
    const auto priceList = std::filesystem::temp_directory_path() / fmt::format("corvanta-prices-{}.json", getpid());
    // The temporary stream closes at the end of this statement, so the list is complete before the
    // store reads it.
    std::ofstream(priceList) << R"({"products": [{"id": "tools_40", "price": 1.99}, {"id": "tools_40", "price": 0}]})";
    FakeFiles files;
    const StoreRun run(files, priceList);
    std::filesystem::remove(priceList);

    EXPECT_EQ(run.unavailable, InitializationFailureReason::StoreUnavailable);
    EXPECT_THAT(log.failures(), ElementsAre(EndsWith(R"(.json: products[1]: another product has the id "tools_40")")));
}

TEST(LocalStore, ReportsAPurchaseAtEveryStartUntilItIsConfirmed) {
    FakeFiles files;
    std::vector<Product> bought;
    {
        StoreRun run(files);
        run.Buy(&LocalStore::Confirm);
        run.Buy(&LocalStore::Confirm);
        bought = run.purchases;
    }
    {
        StoreRun run(files);
        EXPECT_EQ(run.purchases, bought);
        // Both sales are of the same product, so confirming one must remove just that one and
        // leave the other owed.
        run.store.ConfirmPendingPurchase(bought.at(0));
    }
    EXPECT_THAT(StoreRun(files).purchases, ElementsAre(bought.at(1)));
}

// A sale that is noted in a file that the disk will not give up is owed until the file reads, and no later sale
// writes over it meanwhile.
TEST(LocalStore, ASaleThatCannotBeReadStaysOwedUntilItIsReported) {
    LogRecorder log;
    FakeFiles files;
    Product owed;
    {
        StoreRun run(files);
        run.Buy(&LocalStore::Confirm);
        owed = run.purchases.at(0);
    }
    const std::string noted = files.contents.at("purchases.json");
    int reads = 0;
    // Only reads are counted, since && stops at other operations. The first read sees reads at 0
    // and fails; the later ones succeed.
    files.shouldFail = [&](std::string_view operation, const std::string&) { return operation == "Read" && !reads++; };
    EXPECT_THAT(StoreRun(files).purchases, ElementsAre(owed)) << "a read that fails once is tried again";

    files.shouldFail = [](std::string_view operation, const std::string&) { return operation == "Read"; };
    StoreRun run(files);
    EXPECT_THAT(run.purchases, IsEmpty());
    // Noting this sale would mean writing a list without the owed one, so the store refuses it
    // instead.
    run.Buy(&LocalStore::Confirm);
    EXPECT_THAT(run.failures, ElementsAre(PurchaseFailureReason::Unknown)) << "the new sale cannot be noted";
    // The file is untouched and no other file has appeared.
    EXPECT_THAT(files.contents, ElementsAre(Pair("purchases.json", noted)));

    // Once the disk gives the file up, the next sale finds the one that is owed.
    files.shouldFail = {};
    run.Buy(&LocalStore::Confirm);
    // The owed sale is reported ahead of the new one. An ASSERT, because the lines below index
    // into the list.
    ASSERT_THAT(run.purchases, ElementsAre(owed, Field(&Product::id, "tools_40")));
    run.store.ConfirmPendingPurchase(owed);
    EXPECT_THAT(StoreRun(files).purchases, ElementsAre(run.purchases.at(1)));
    EXPECT_THAT(files.contents, ElementsAre(Pair("purchases.json", _)));
}

TEST(LocalStore, APurchaseFailsWhenCancelledOrWhenItCannotBeNoted) {
    LogRecorder log;
    FakeFiles files;
    StoreRun run(files);
    int told = 0;
    // Counts the failures that the store itself shows to the player, apart from those reported to
    // the listener.
    run.store.FailureShown.Subscribe(run, [&] { ++told; });
    run.Buy(&LocalStore::Cancel);
    EXPECT_EQ(told, 0) << "the player cancelled it, and needs no telling";
    // Every file operation fails from here on, so a confirmed sale cannot be noted.
    files.shouldFail = [](auto, auto) { return true; };
    run.Buy(&LocalStore::Confirm);

    EXPECT_THAT(run.failures, ElementsAre(PurchaseFailureReason::Cancelled, PurchaseFailureReason::Unknown));
    EXPECT_THAT(run.purchases, IsEmpty());
    EXPECT_EQ(told, 1) << "a sale refused is told by the store";
}

TEST(LocalAds, RewardsOnlyAnAdWatchedToItsEnd) {
    LocalAds ads;
    Owner owner;
    std::string heard;
    AdEvents& events = ads.EventsOf(AdFormat::Rewarded);
    events.DisplayFailed.Subscribe(owner, [&](const auto&, int) { heard += "failed "; });
    events.ReceivedReward.Subscribe(owner, [&](const auto&) { heard += "reward "; });
    events.Hidden.Subscribe(owner, [&](const auto&) { heard += "hidden "; });
    // Takes one ad from loading to closing and returns what was heard, emptying the record for the
    // next call. The second Close must not report the ad hidden again, and a shown ad is used up,
    // so each call loads anew.
    const auto watch = [&](double seconds) {
        ads.Load(AdFormat::Rewarded, "unit");
        ads.Poll();
        ads.Show(AdFormat::Rewarded, "unit", "Offer");
        ads.Advance(seconds);
        ads.Close();
        ads.Close();
        ads.Poll();
        EXPECT_FALSE(ads.IsReady(AdFormat::Rewarded, "unit"));
        return std::exchange(heard, {});
    };

    EXPECT_EQ(watch(60), "failed ") << "nobody draws the placeholder";
    ads.PlaceholderOpened.Subscribe(owner, [](const auto&) {});
    // A tenth of a second short earns nothing. The full time earns the reward, and it is reported
    // before the ad is hidden.
    EXPECT_EQ(watch(LocalAds::REWARDED_SECONDS - 0.1), "hidden ");
    EXPECT_EQ(watch(LocalAds::REWARDED_SECONDS), "reward hidden ");
}

TEST(LocalNotifications, ShowsOnceWhatFallsDueWhileMinimised) {
    FakeFiles files;
    FakeClock clock;
    // Fire times are local, so a mix-up with UTC would move them by three hours.
    clock.zoneOffset = 3h;
    std::vector<std::string> shown;
    const auto show = [&](const std::string&, const Notification& each) { shown.push_back(each.text); };
    {
        LocalNotifications earlierRun(files, clock, show);
        for (const int hours : {1, 2, 3})
            earlierRun.Schedule({.text = std::to_string(hours), .fireTime = clock.localNow() + hours * 1h});
    }
    // Knows the three notifications only through the files that the earlier run left.
    LocalNotifications notifications(files, clock, show);

    clock.Advance(1h);
    // The first falls due while the window is in front, so it is dropped, and the poll right after
    // must not bring it back. The second falls due while minimised and shows once, despite two
    // polls. The third is cancelled an hour before its time.
    notifications.Poll(false);
    notifications.Poll(true);
    clock.Advance(1h);
    notifications.Poll(true);
    notifications.Poll(true);
    notifications.CancelAll();
    clock.Advance(1h);
    notifications.Poll(true);

    EXPECT_THAT(shown, ElementsAre("2"));
}

TEST(LocalNotifications, AScheduleThatCannotBeReadIsNotWrittenOver) {
    LogRecorder log;
    FakeFiles files;
    FakeClock clock;
    const auto show = [](const std::string&, const Notification&) {};
    // The temporary is gone after this statement, so the schedule has to be in the file by then.
    LocalNotifications(files, clock, show).Schedule({.text = "kept", .fireTime = clock.localNow() + 1h});
    const std::string kept = files.contents.at("notifications.json");

    files.shouldFail = [](std::string_view operation, const std::string&) { return operation == "Read"; };
    LocalNotifications notifications(files, clock, show);
    // Cancelling, scheduling and polling each get a chance to write, and none may while the old
    // schedule cannot be read.
    notifications.CancelAll();
    notifications.Schedule({.text = "new", .fireTime = clock.localNow() + 2h});
    notifications.Poll(false);
    EXPECT_THAT(files.contents, ElementsAre(Pair("notifications.json", kept)));

    // Once it reads, the schedule replaces it as ever.
    files.shouldFail = {};
    notifications.CancelAll();
    notifications.Poll(false);
    // Neither "kept" nor "new" is left: the cancelled schedule is written as an empty list.
    EXPECT_EQ(files.contents.at("notifications.json"), "[]");
}

} // namespace
} // namespace corvanta
