/*
 * Follows purchases from the button through a fake store to their grant in a session, and checks
 * that a sale is neither lost nor granted twice. Buy has the store approve a purchase, the next
 * Frame brings the report to the app, and a Tick grants one pending purchase and confirms it if
 * the grant reached the disk. The fake device outlives Restart, so its files, unconfirmed
 * purchases and recorded events carry over to the next run. The app does not, so a test that goes
 * on selling after a restart has to call OpenStore and StartSession again.
 */
#include "services/services_fixture.h"
#include "services/store/billing.h"

namespace corvanta {
namespace {

class StoreTest : public ServicesTest {
protected:
    // Subscribes before the store starts, so that no change of the cover is missed. The closing
    // frame lets the store's answer arrive. Restart does not reset blocked, which keeps its last
    // value until the next change.
    void OpenStore() {
        Iaps::Instance().BlockingChanged.Subscribe(owner, [this](bool shown) { blocked = shown; });
        Iaps::Init();
        PurchasesManager::Instance().init();
        Frame();
    }

    // Returns the product as the store approved it, with its transaction, so that a test can look
    // for it among the unconfirmed or report it again. The app has not handled it until the next
    // Frame.
    Product Buy(const char* id) {
        Iaps::initiatePurchase(Iaps::GetProduct(id));
        return platform.store.Approve();
    }

    bool blocked = false;
};

TEST_F(StoreTest, RegistersTheWholeCatalogueOnce) {
    OpenStore();
    // A second init must neither register the products again nor log a second time, as the size
    // and the log count below show.
    PurchasesManager::Instance().init();
    const auto& catalogue = platform.store.catalogue;

    ASSERT_EQ(catalogue.size(), 10u + 48u + 6u);
    EXPECT_EQ(std::ranges::count(catalogue, ProductType::NonConsumable, &ProductDefinition::type), 48);
    EXPECT_THAT(catalogue[11].storeIds, ElementsAre(Pair("AppleAppStore", "com.pellick.corvanta.ios.stations_all_alt"),
                                                    Pair("GooglePlay", "stations_all_alt")));
    // Index 58 is 10 + 48, the first place after the first two terms of the sum above, so the
    // order of the catalogue is checked as well as its size.
    EXPECT_EQ(catalogue[58].id, "premium");
    EXPECT_EQ(catalogue[58].type, ProductType::Consumable);
    EXPECT_EQ(log.Count("PurchasesManager.init"), 1);
}

TEST_F(StoreTest, AButtonSellsOnlyWhatTheStoreOffers) {
    Billing button(Analytics::StoreId::Obstacle, "tools_40");
    EXPECT_FALSE(button.Init()) << "before the store has initialised";
    button.Buy();

    platform.store.unavailable = {"tools_100"};
    OpenStore();
    EXPECT_FALSE(button.Init("tools_100"));
    button.Buy();
    EXPECT_FALSE(blocked || platform.store.openPurchase);

    // Without an argument the button goes back to the id it was built with; the refused tools_100
    // does not stick.
    EXPECT_EQ(button.Init(), "$0.99");
    button.Buy();
    EXPECT_TRUE(blocked);
    // One event in all, so the two clicks on a button without an offer sent nothing.
    EXPECT_THAT(platform.engineAnalytics.events,
                ElementsAre("standard:store_item_click type='soft' item_id='tools_40' amount=0.99 currency='USD'"));

    platform.store.Cancel();
    Frame();
    EXPECT_FALSE(blocked || PurchasesManager::Instance().lockedUI() || Iaps::GetNextPendingPurchase());
}

TEST_F(StoreTest, PurchasesAreGrantedOneATickAndConfirmedOnlyThen) {
    OpenStore();
    StartSession();
    const int tools = logic().DemolisherCount();
    Buy("tools_40");
    const Product second = Buy("tools_100");
    Frame();
    EXPECT_FALSE(blocked);
    // The screen is uncovered once the reports are in, but both sales stay open with the store
    // until their grants.
    EXPECT_EQ(platform.store.unconfirmed.size(), 2u);

    Tick();
    EXPECT_EQ(logic().DemolisherCount(), tools + 40);
    EXPECT_THAT(platform.store.unconfirmed, ElementsAre(second));
    Tick();
    EXPECT_EQ(logic().DemolisherCount(), tools + 140);
    EXPECT_THAT(platform.store.unconfirmed, IsEmpty());
    // Unique_PU goes out ahead of the first sale and is not repeated for the second.
    EXPECT_THAT(platform.attribution.events,
                ElementsAre("Unique_PU",
                            "af_purchase af_currency='USD' af_revenue='0.99' af_quantity='1' PRODUCT_ID='tools_40' "
                            "SKU='sku.tools_40' TRANSACTION_ID='t1'",
                            HasSubstr("PRODUCT_ID='tools_100'")));
}

TEST_F(StoreTest, APurchaseSurvivesDyingBeforeItsGrantAndIsGrantedOnce) {
    OpenStore();
    StartSession();
    const int tools = logic().DemolisherCount();
    Buy("tools_40");
    Frame();

    // The first run finds the purchase still pending and grants it. The second starts from a save
    // that already holds the 40 tools and must add nothing.
    for (int run = 0; run < 2; ++run) {
        Restart();
        OpenStore();
        StartSession();
        Tick();
        EXPECT_EQ(logic().DemolisherCount(), tools + 40);
    }
}

TEST_F(StoreTest, AGrantThatCouldNotBeSavedIsConfirmedOnlyOnceASaveIsWritten) {
    const auto diskFull = [](std::string_view operation, auto) { return operation == "Write"; };
    for (const bool survives : {true, false}) {
        Restart();
        OpenStore();
        StartSession();
        // Counted afresh in each pass, because the second pass plays on from the save of the first
        // and so starts 40 tools higher.
        const int tools = logic().DemolisherCount();
        Buy("tools_40");
        Frame();

        platform.files.shouldFail = diskFull;
        Tick();
        // The failed write does not take the grant back: the session has the tools in memory while
        // the store still counts the sale as open.
        EXPECT_EQ(logic().DemolisherCount(), tools + 40);
        EXPECT_THAT(platform.store.unconfirmed, SizeIs(1)) << "the grant is not on the disk";
        platform.files.shouldFail = nullptr;

        if (survives) {
            // The next save that succeeds carries the grant to the disk, and that also confirms
            // the sale without another tick.
            logic().addSaveGame();
        } else {
            // Dying loses the tools that were only in memory. The store reports the unconfirmed
            // sale again and the tick grants it anew, so the total is still 40 more.
            Restart();
            OpenStore();
            StartSession();
            Tick();
        }
        EXPECT_EQ(logic().DemolisherCount(), tools + 40) << (survives ? "saved" : "after dying");
        EXPECT_THAT(platform.store.unconfirmed, IsEmpty()) << (survives ? "saved" : "after dying");
    }
}

// Dies at each point between the store's report and its confirmation, and starts again: the second run grants what
// the first did not put on the disk, and tells the attribution of the sale only if the first did not.
TEST_F(StoreTest, APurchaseIsGrantedAndAttributedOnceWhereverTheAppDies) {
    const std::pair<const char*, std::function<void()>> deaths[] = {
        {"before the grant", [] {}},
        {"while the grant is saved",
         [this] {
             // Here writing succeeds and the rename fails, a later step of saving than the one the
             // other tests break.
             platform.files.shouldFail = [](std::string_view operation, auto) { return operation == "Rename"; };
             Tick();
         }},
        {"before the store notes the confirmation",
         [this] {
             // The grant is on the disk but the store forgets that it was confirmed, so the next
             // run hears of a sale it has to recognise as granted.
             platform.store.losesConfirmations = true;
             Tick();
         }},
        {"after the confirmation", [this] { Tick(); }},
    };
    for (const auto& [death, play] : deaths) {
        SCOPED_TRACE(death);
        Restart();
        OpenStore();
        StartSession();
        const int tools = logic().DemolisherCount();
        // Empties the record of the earlier passes, so that the count at the end covers the two
        // runs of this death alone.
        TakeCustomEvents();
        Buy("tools_40");
        Frame();
        play();
        platform.files.shouldFail = nullptr;
        platform.store.losesConfirmations = false;

        Restart();
        OpenStore();
        StartSession();
        // The first tick grants what is still owed, and the second would show a grant made twice.
        Tick();
        Tick();
        EXPECT_EQ(logic().DemolisherCount(), tools + 40);
        EXPECT_THAT(platform.store.unconfirmed, IsEmpty());
        EXPECT_THAT(TakeCustomEvents(), Contains(StartsWith("af_purchase")).Times(1));
    }
}

TEST_F(StoreTest, AReportRepeatedBeforeTheGrantIsOnTheDiskIsLeftPending) {
    OpenStore();
    StartSession();
    const int tools = logic().DemolisherCount();
    const Product purchase = Buy("tools_40");
    Frame();
    platform.files.shouldFail = [](std::string_view operation, auto) { return operation == "Write"; };
    Tick();
    // The session already knows this transaction, but confirming it now would lose the purchase if
    // the app died before a save was written.
    platform.store.Report(purchase);
    Frame();
    EXPECT_THAT(platform.store.unconfirmed, SizeIs(1)) << "the grant is only in memory";

    platform.files.shouldFail = nullptr;
    Restart();
    OpenStore();
    StartSession();
    Tick();
    EXPECT_EQ(logic().DemolisherCount(), tools + 40);
    EXPECT_THAT(platform.store.unconfirmed, IsEmpty());
}

// The command of a grant whose tick threw stays behind, and the next tick is given the purchase once more.
TEST_F(StoreTest, AGrantWhoseTickThrewIsNotGrantedAgain) {
    // Disarms itself before it throws, so the first inventory event fails and the later ones pass.
    struct ThrowingOnce : IAnyPlayerInventoryListener {
        void OnAnyPlayerInventory(EconomicEntity, int, const std::vector<SkinType>&, bool) override {
            if (std::exchange(armed, false))
                throw std::runtime_error("listener");
        }
        bool armed = true;
    } throwing;
    OpenStore();
    StartSession();
    const int tools = logic().DemolisherCount();
    Buy("stations_all");
    Frame();
    logic().CreateEconomicListener().AddAnyPlayerInventoryListener(&throwing);

    EXPECT_THROW(Tick(), std::runtime_error);
    Tick();
    Tick();
    // The purchase is worth 200 tools. Two more ticks follow the one that threw, and a second
    // grant would make it 400.
    EXPECT_EQ(logic().DemolisherCount(), tools + 200);
    EXPECT_THAT(platform.store.unconfirmed, IsEmpty());
    // The store is left closed in this run, so the tools can come from the save and not from a new
    // grant.
    Restart();
    StartSession();
    EXPECT_EQ(logic().DemolisherCount(), tools + 200) << "on the disk";
}

TEST_F(StoreTest, ARepeatedReportIsDroppedAndUncoversTheScreen) {
    OpenStore();
    StartSession();
    const int tools = logic().DemolisherCount();
    const Product purchase = Buy("tools_40");
    // Sets blocked by hand to stand for a covered screen, after a frame has delivered what was
    // waiting, so that the repeated report is what uncovers it.
    const auto reportAgain = [&] {
        Frame();
        blocked = true;
        platform.store.Report(purchase);
        Frame();
        EXPECT_FALSE(blocked);
    };

    reportAgain();
    // The first repeat comes before the grant and adds no second open sale. The one after the tick
    // meets a granted transaction, and it alone logs the failure expected at the end.
    EXPECT_THAT(platform.store.unconfirmed, SizeIs(1));
    Tick();
    reportAgain();
    Tick();

    EXPECT_EQ(logic().DemolisherCount(), tools + 40);
    EXPECT_THAT(platform.store.unconfirmed, IsEmpty());
    EXPECT_THAT(log.failures(), ElementsAre("product t1 already in resolvedPurchases"));
}

// A transaction id is what makes a grant once only; a sale without one could never be told from its repeats.
TEST_F(StoreTest, ASaleWithoutATransactionIsRefusedOnceAndConfirmed) {
    OpenStore();
    StartSession();
    const int tools = logic().DemolisherCount();
    // Taken from the catalogue and not from an approved purchase, which is why it has no
    // transaction id.
    const Product sale = Iaps::GetProduct("tools_100").value();
    ASSERT_EQ(sale.transactionId, "");
    for (int run = 0; run < 2; ++run) {
        platform.store.Report(sale);
        Frame();
        for (int tick = 0; tick < 4; ++tick)
            Tick();
        EXPECT_EQ(logic().DemolisherCount(), tools);
        EXPECT_THAT(platform.store.unconfirmed, IsEmpty());
        EXPECT_FALSE(Iaps::GetNextPendingPurchase());
        // One line for the one report of this run. In the second run a further line would mean
        // that the refused sale had come back after the restart.
        EXPECT_THAT(log.failures(), ElementsAre(HasSubstr("tools_100 came without a transaction id")));
        log.Clear();
        Restart();
        OpenStore();
        StartSession();
    }
}

TEST_F(StoreTest, WithNobodyToTakeItAPurchaseIsAnsweredComplete) {
    OpenStore();
    // Removed after the store has opened and before the sale, so the report finds no handler. It
    // is then confirmed at once and leaves nothing pending.
    PurchasesManager::Instance().actionProcessPurchase = nullptr;
    Buy("tools_40");
    Frame();

    EXPECT_THAT(platform.store.unconfirmed, IsEmpty());
    EXPECT_FALSE(Iaps::GetNextPendingPurchase());
}

TEST_F(StoreTest, TheReceiptNeverReachesTheLog) {
    OpenStore();
    const Product purchase = Buy("tools_40");
    Frame();
    // Called directly, because the failure path also writes the product to the log and must leave
    // the receipt out.
    PurchasesManager::Instance().OnPurchaseFailed(&purchase, PurchaseFailureReason::Unknown);

    EXPECT_TRUE(log.Contains("Product: 'tools_40', PurchaseFailureReason: Unknown"));
    EXPECT_FALSE(log.Contains(purchase.receipt));
}

TEST_F(StoreTest, APurchaseThatCannotStartUncoversTheScreen) {
    platform.store.initializationFailure = InitializationFailureReason::StoreUnavailable;
    OpenStore();
    Iaps::initiatePurchase(Product{.id = "tools_40"});
    EXPECT_TRUE(log.Contains("BuyProductID FAIL. Not initialized."));
    EXPECT_FALSE(blocked);

    platform.store.initializationFailure.reset();
    platform.store.unavailable = {"premium"};
    Restart();
    OpenStore();
    Iaps::initiatePurchase(std::nullopt);
    Iaps::initiatePurchase(Product{.id = "nothing"});
    Iaps::initiatePurchase(Product{.id = "premium"});
    EXPECT_FALSE(blocked);
    // The log is not cleared between the two halves, so this also shows that the store which
    // failed to initialise left no line among the failures.
    EXPECT_THAT(log.failures(), ElementsAre("initiatePurchase with null product", "product not found nothing",
                                            "product not availableToPurchase premium"));
}

TEST_F(StoreTest, RestoresThroughThePlatformsOwnShop) {
    using enum DevicePlatform;
    using enum Storefront;
    OpenStore();
    platform.store.restorable = {{.id = "station_0", .transactionId = "old"}};
    // The first three ask Apple although their storefront is Other, and Android goes by the
    // storefront. The last two ask nobody: an Android without a known shop, and Linux even with
    // GooglePlay as its storefront. That makes five requests from seven installations.
    const std::pair<DevicePlatform, Storefront> installations[]{
        {IPhone, Other},       {MacOS, Other},   {TvOS, Other},      {Android, Samsung},
        {Android, GooglePlay}, {Android, Other}, {Linux, GooglePlay}};
    for (const auto& installation : installations) {
        std::tie(platform.device.info().platform, platform.store.installedFrom) = installation;
        Iaps::RestorePurchases();
    }
    Frame();

    EXPECT_THAT(platform.store.restoreRequests, ElementsAre(Apple, Apple, Apple, Samsung, GooglePlay));
    EXPECT_EQ(log.Count("Transactions restored: True"), 5);
    EXPECT_TRUE(log.Contains("Linux is not a supported platform for the IAP restore button"));
    EXPECT_EQ(Iaps::GetNextPendingPurchase().value().id, "station_0");
}

} // namespace
} // namespace corvanta
