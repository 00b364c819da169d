/*
 * Drives the shop windows through the game's own widgets and checks what each purchase or rewarded
 * ad leaves behind. A test sets up the platform's store, ads or preferences, enters the game with
 * Play, taps widgets by path, and then compares button texts with the saved game. Buy and Watch
 * return the id of the product or ad placement that was asked for, so a wrong price variant shows
 * up as a wrong string. The parameterised subsidy tests run once for money and once for science.
 */
#include "engine/text/utf8.h"
#include "game/shops/shop_test.h"
#include "services/analytics/split_test.h"
#include "ui/shops/buy_station_state.h"
#include "ui/shops/subsidy_state.h"

namespace corvanta {
namespace {

using BankTest = ShopTest;
using BoostTest = ShopTest;

// Premium, skin2 and skin3 form a ladder, and what is already owned lowers the price of the rest.
// The number at the end of a product id counts the lower steps owned: skin_2_1 is sold after
// premium, skin_3_2 after premium and skin2, and plain skin_3 when nothing is owned.
TEST_F(BankTest, EachPurchaseMakesTheNextCheaper) {
    Play();
    Tap("RightPanel/shop");
    EXPECT_THAT(platform.social.events, Contains(HasSubstr("store='Bank'")));
    EXPECT_FALSE(Sees("discount"));
    EXPECT_THAT(TextOf("Bank/skin3"), AllOf(HasSubstr("+200%"), HasSubstr("$0.99")));

    EXPECT_EQ(Buy("Bank/premium/buy"), "premium");
    EXPECT_EQ(savedGame().economic.premiumLevel, 1);
    EXPECT_TRUE(Sees("Bank/premium/active"));
    // Both badges are joined so that one comparison covers them: skin2 shows -50% and skin3 shows
    // -33%. After skin2 is bought as well, skin3 goes on to -66%.
    EXPECT_EQ(TextOf("skin2/discount") + TextOf("skin3/discount"), "-50%-33%");

    EXPECT_EQ(Buy("skin2/buy"), "skin_2_1");
    EXPECT_TRUE(Sees("skin2/active") && Sees("skin1/use"));
    EXPECT_EQ(TextOf("skin3/discount"), "-66%");

    EXPECT_EQ(Buy("skin3/buy"), "skin_3_2");
    EXPECT_EQ(savedGame().economic.premiumLevel, 3);
    EXPECT_EQ(savedGame().economic.currentSkin, SkinType::Skin3);

    // An owned skin is put on without a purchase, and the button of the one taken off turns back
    // into "use".
    Tap("skin2/use");
    EXPECT_TRUE(Sees("skin2/active") && Sees("skin3/use"));
    EXPECT_EQ(savedGame().economic.currentSkin, SkinType::Skin2);
}

TEST_F(BankTest, TheTopSkinBringsEverythingAndAProductOffSaleSellsNothing) {
    platform.store.unavailable = {"skin_2"};
    Play();
    Tap("RightPanel/shop");
    // A product that the store does not offer has no price to show, so its button falls back to
    // the plain word.
    EXPECT_EQ(TextOf("skin2/buy"), "Buy");
    Tap("skin2/buy");
    EXPECT_FALSE(platform.store.openPurchase);

    EXPECT_EQ(Buy("skin3/buy"), "skin_3");
    // Skin2 arrives with skin3 although its own product is off sale: what is granted does not
    // depend on what can be bought separately.
    EXPECT_THAT(savedGame().inventory.skins, UnorderedElementsAre(SkinType::Skin2, SkinType::Skin3));
    EXPECT_TRUE(Sees("Bank/premium/active"));
}

// What a price opens, covers or closes the shop, so that nothing new lies under the second click.
TEST_F(BankTest, ADoubleClickOnAPriceBuysOnce) {
    constexpr Point ROCK{20, 17};
    // For real money the count is of clicks reported to analytics, because a purchase still
    // waiting for its answer has granted nothing yet.
    const auto storeClicks = [this] {
        return int(std::ranges::count_if(platform.engineAnalytics.events, [](const std::string& event) {
            return event.find("store_item_click") != std::string::npos;
        }));
    };
    // Each case names the price button, the way to its window, and how to count what the two taps
    // did. The station case subtracts the one station the player starts with, so two saved
    // stations count as one bought.
    const struct {
        const char* price;
        std::function<void()> open;
        std::function<int()> bought;
    } cases[] = {
        {"BuyStation/soft", [this] { Open(CellOfStation(2)); },
         [this] { return int(savedGame().map.stations.size()) - 1; }},
        {"Bank/premium/buy", [this] { Tap("RightPanel/shop"); }, storeClicks},
        {"smallTools/buy", [this] { Open(ROCK); }, storeClicks},
    };
    for (const auto& [price, open, bought] : cases) {
        SCOPED_TRACE(price);
        Play(Veteran({1, 9}));
        // Entering the game again does not replace the platform, so events of the previous case
        // would be counted here too.
        platform.engineAnalytics.events.clear();
        open();
        Wait(0.5);
        // The place is read once, before the first tap. The second tap must hit the same spot on
        // the screen, whatever has happened to the button by then.
        const Vec2 place = Get(price).worldPosition();
        TapAt(place);
        TapAt(place);
        Wait(1);
        EXPECT_EQ(bought(), 1);
        // The station is paid with game money and leaves no purchase open; the other cases do, and
        // it must not reach into the next round.
        if (platform.store.openPurchase)
            platform.store.Cancel();
    }
}

TEST_F(BoostTest, AnAdRaisesTheOfficesAndStartsTheWait) {
    Play();
    Tap("RightPanel/upgrades");
    EXPECT_FALSE(Sees("OfficesUpgrade/current"));
    Tap("OfficesUpgrade/watch");
    platform.ads.Close();
    Wait(0.2);
    EXPECT_EQ(logic().GetMoneyMultiplier(), 1) << "an ad that was cut short";

    EXPECT_EQ(Watch("OfficesUpgrade/watch"), "UpgradeOffices");
    EXPECT_FLOAT_EQ(savedGame().economic.moneyProductionMultiplier, 1.05f);
    EXPECT_EQ(TextOf("OfficesUpgrade/reward"), "+5%");
    EXPECT_THAT(TextOf("OfficesUpgrade/current"), HasSubstr("+5%"));
    Wait(30, 0.5);
    EXPECT_FALSE(CanTap("OfficesUpgrade/watch"));
    // The whole wait is about two minutes: 30 seconds have passed and 90 are left. The pattern
    // allows one second more for rounding.
    EXPECT_THAT(TextOf("OfficesUpgrade/watch"), MatchesRegex("01:3[01]"));
    // 30 + 91 = 121 seconds, just past the end of the wait.
    Wait(91, 1);
    EXPECT_TRUE(CanTap("OfficesUpgrade/watch"));
    EXPECT_EQ(TextOf("OfficesUpgrade/watch"), "Watch");
}

TEST_F(BoostTest, EitherBoostBlocksBothUntilItEnds) {
    Play();
    Tap("RightPanel/boost");
    EXPECT_EQ(Watch("Boost/watch"), "BuildingsBoost");
    EXPECT_EQ(savedGame().economic.buildingsBoostMultiplier, 2);
    EXPECT_EQ(TextOf("Boost/productivity"), "PRODUCTION x2");
    EXPECT_FALSE(CanTap("Boost/watch") || CanTap("Boost/buy"));

    // Eleven minutes away outlast the boost from the ad. The window stays open meanwhile, so it
    // has to notice the end by itself.
    Suspend(11min);
    Wait(0.2);
    EXPECT_FALSE(Sees("Boost/activated"));
    EXPECT_EQ(Buy("Boost/buy"), "buildings_boost");
    // The saved multiplier and the label are checked apart, since here they differ: 11 is saved
    // and x10 is shown.
    EXPECT_EQ(savedGame().economic.buildingsBoostMultiplier, 11);
    EXPECT_EQ(TextOf("Boost/productivity"), "PRODUCTION x10");
    EXPECT_FALSE(CanTap("Boost/watch") || CanTap("Boost/buy"));
}

TEST(BoostBannerTest, CapitalsCoverTheGamesAlphabets) {
    // The characters are those that a fixed offset would get wrong: ÷ lies among the Latin letters
    // but has no capital, ß has no single-letter capital in common use and stays, and ё is 80 code
    // points from Ё where р is 32 from Р.
    EXPECT_EQ(Utf8::ToUpper("Produção ÷ größer, ещё рост {PROCENT}"), "PRODUÇÃO ÷ GRÖßER, ЕЩЁ РОСТ {PROCENT}");
}

TEST_F(BoostTest, AdButtonsWaitForAnAd) {
    platform.ads.loadError = 204;
    Play();
    Tap("RightPanel/upgrades");
    EXPECT_FALSE(CanTap("OfficesUpgrade/watch"));
    Tap("OfficesUpgrade/close");
    Tap("RightPanel/boost");
    EXPECT_FALSE(CanTap("Boost/watch"));
    platform.ads.loadError.reset();
    // The window is not opened again: the button must come back by itself once an ad can be
    // loaded.
    WaitUntil([this] { return CanTap("Boost/watch"); });
}

/// With whether science is on offer. One of each resource is made a second.
class SubsidyTest : public ShopTest, public WithParamInterface<bool> {
protected:
    // Has to stay above kind, which is initialised from it: members are initialised in the order
    // of their declaration.
    const bool isScience = GetParam();
    const std::string kind = isScience ? "science" : "money";

    double saved() const { return (isScience ? savedGame().economic.science : savedGame().economic.money).ToDouble(); }
};

TEST_P(SubsidyTest, PaysSpansOfProductionAndComesBackLater) {
    Play(With(With(With(Veteran({}, {}), "Energy1", {{18, 19}}, 360), "Office1", {{19, 19}}), "Research1", {{20, 19}}));
    Wait(60, 1);
    Tap(kind + "Offer");
    Wait(1.7);
    EXPECT_FALSE(Sees("Subsidy/close") || Sees("Subsidy/decline"));
    // Comparing the two as unequal demands exactly one of the portraits.
    EXPECT_NE(Sees("Subsidy/man"), Sees("Subsidy/woman"));
    // At one a second, 300 is five minutes of production.
    EXPECT_EQ(TextOf("Subsidy/ad/amount"), "300.00");

    EXPECT_EQ(Watch("Subsidy/watch"), isScience ? "OfferScience" : "OfferMoney");
    // 60 from the first minute, 300 from the ad, and about 5 for the seconds spent in the window.
    EXPECT_NEAR(saved(), 365, 10);
    Wait(1);
    EXPECT_FALSE(CanTap("Subsidy/watch")) << "one ad a visit";

    // The sizes pay an hour, a day and a week of production, which at one a second equals the
    // number of seconds.
    for (const auto& [size, seconds] : {std::pair{"1", 3600}, {"2", 86400}, {"3", 604800}}) {
        const double before = saved();
        EXPECT_EQ(Buy(fmt::format("offer{}/buy", size)), fmt::format("offer_{}_{}", kind, size));
        EXPECT_NEAR(saved() - before, seconds, 10);
    }

    Tap(isScience ? "Subsidy/decline" : "Subsidy/close");
    // The offer returns about two minutes after it is closed: not yet after 118 seconds, but after
    // 118 + 3 = 121.
    Wait(118, 1);
    EXPECT_FALSE(Sees(kind + "Offer"));
    Wait(3, 1);
    Tap(kind + "Offer");
    EXPECT_TRUE(CanTap("Subsidy/watch"));
}

TEST_P(SubsidyTest, ANegativeProductionIsReported) {
    Play();
    logic().getEconomicContext().ReplaceMoneyStats(EngNotation::one, -EngNotation::one);
    logic().getEconomicContext().ReplaceScienceStats(-EngNotation::one);
    // Set before the window opens, because it decides which resource the window offers.
    States::State<SubsidyState>()->science = isScience;
    States::Open<SubsidyState>();
    EXPECT_THAT(log.failures(), SizeIs(4));
    // An hour at minus one a second: 3600 × -1 = -3.60K.
    ExpectLoggedFailure("negative rew1 offer -3.60K");
}

INSTANTIATE_TEST_SUITE_P(MoneyAndScience, SubsidyTest, Bool());

class BuyStationTest : public ShopTest {
protected:
    // Fixes the price group, so that the expected product ids do not depend on a draw. A test can
    // join another group, as long as it does so before Play.
    BuyStationTest() { JoinGroup(SplitTest::STATION_PRICES_A_control); }

    void JoinGroup(const char* group) {
        platform.preferences.SetInt("FIRST_LAUNCH", 0);
        platform.preferences.SetString(SplitTest::PP_STATION_PRICES, group);
    }

    /// Opens the popup without the way there.
    void Offer(int stationId) {
        States::State<BuyStationState>()->stationId = stationId;
        States::Open<BuyStationState>();
        Wait(0.1);
    }

    std::string productOnSale() const { return Get<BillingButton>("BuyStation/hard").GetProductID(); }
    // An empty result means that no badge is shown.
    std::string discount() const { return Sees("BuyStation/discount") ? TextOf("BuyStation/discount") : ""; }
};

TEST_F(BuyStationTest, TheMoneyButtonFollowsTheMoney) {
    Play(Veteran({9, 6}));
    Open(CellOfStation(2));
    EXPECT_EQ(TextOf("BuyStation/soft"), "10.00M");
    EXPECT_FALSE(CanTap("BuyStation/soft"));
    // 9M + 1M is exactly the price of 10M, so the button must accept an equal sum, and nothing is
    // left afterwards.
    logic().PlayerSubsidy({1, 6}, {});
    Tap("BuyStation/soft");
    EXPECT_EQ(currentState(), "MapState");
    EXPECT_THAT(savedGame().map.stations,
                Contains(AllOf(Field(&StationSave::id, 2), Field(&StationSave::isPaid, false))));
    EXPECT_TRUE(savedGame().economic.money.isZero());
}

TEST_F(BuyStationTest, TheStoreSellsOneStationOrAll) {
    Play();
    Open(CellOfStation(1));
    EXPECT_FALSE(Sees("BuyStation/soft"));
    EXPECT_EQ(TextOf("BuyStation/description"), "Description of station_0");
    EXPECT_EQ(Buy("BuyStation/hard"), "station_0");
    EXPECT_EQ(currentState(), "MapState");
    EXPECT_THAT(savedGame().map.stations,
                Contains(AllOf(Field(&StationSave::id, 1), Field(&StationSave::isPaid, true))));

    const int tools = logic().DemolisherCount();
    Open(CellOfStation(2));
    EXPECT_EQ(Buy("BuyStation/all/buy"), "stations_all");
    EXPECT_THAT(savedGame().map.stations, SizeIs(Gt(3)));
    EXPECT_EQ(logic().DemolisherCount(), tools + 200);
}

TEST_F(BuyStationTest, TheTierRisesWithTheDistanceFromThePlayersWealth) {
    // The pairs sit on both sides of each step: up to 6 is tier 0, 7 to 12 tier 1, 13 to 15 tier
    // 2, and 16 tier 3.
    for (const auto& [dif, tier] : {std::pair{6, 0}, {7, 1}, {12, 1}, {13, 2}, {15, 2}, {16, 3}})
        EXPECT_EQ(BuyStationState::GetDif(dif), tier) << dif;

    Play(Veteran({1, 6}));
    const auto expectOffer = [this](int stationId, const std::string& product, const std::string& badge) {
        Offer(stationId);
        EXPECT_EQ(productOnSale(), product);
        EXPECT_EQ(discount(), badge) << product;
    };
    // The first number in the id is the station's own less one, the second is the tier: station 8
    // sells as station_7_1. With that product off sale the offer drops to station_7_0, and the
    // badge grows from -50% to -75%.
    expectOffer(2, "station_1_0", "");
    expectOffer(3, "station_2_0", "-50%");
    expectOffer(5, "station_4_1", "-33%");
    expectOffer(8, "station_7_1", "-50%");
    platform.store.unavailable = {"station_7_1"};
    expectOffer(8, "station_7_0", "-75%");
}

TEST_F(BuyStationTest, TheLowPriceGroupGetsTheTwinOrNothing) {
    JoinGroup(SplitTest::STATION_PRICES_B_low);
    platform.store.unavailable = {"station_2_0_alt"};
    Play();
    Offer(2);
    EXPECT_EQ(productOnSale(), "station_1_0_alt");
    // Analytics gets the id without the _alt ending; the closing quote in the pattern makes sure
    // of it.
    EXPECT_THAT(platform.social.events, Contains(HasSubstr("window='station_1_0'")));

    Offer(3);
    EXPECT_EQ(TextOf("hard/legend"), "Buy");
    Tap("BuyStation/hard");
    EXPECT_FALSE(platform.store.openPurchase) << "the station of the visit before";

    Offer(3);
    EXPECT_EQ(Buy("BuyStation/all/buy"), "stations_all_alt");
}

} // namespace
} // namespace corvanta
