/*
 * Texts are looked up by key in the current language, filled in with numbers and names, and shown
 * by labels that follow a change of language. Before the design data is loaded they come from a
 * texts file, and afterwards from a table that these tests replace with their own rows. Which
 * language applies depends on the stored choice first and the system second. A format that can't
 * be filled in yields its key and a logged failure instead of an exception.
 */
#include "engine/widgets/label.h"
#include "services/localization/localized_text.h"
#include "services/services_fixture.h"

namespace corvanta {
namespace {

using L = Localization;

class LocalizationTest : public ServicesTest {
protected:
    // The design is loaded first because the table is then hung into its database. Init follows
    // the new rows, as it has to work on them.
    void UseTexts(std::vector<LocalizationItemData> rows) {
        LoadDesign();
        texts_.dataArray = std::move(rows);
        texts_.Init();
        GameKeeper::Instance().db()->localization = &texts_;
        Global::Instance().language = Language::en;
    }

private:
    // The database keeps a plain pointer to this table, so it lives in the fixture and not in
    // UseTexts.
    LocalizationItemsSO texts_;
};

TEST_F(LocalizationTest, TheStoredChoiceComesBeforeTheSystemsLanguage) {
    // A stored code counts regardless of case, as "ES4MX" shows. An unknown or empty one falls
    // through to the system's language, and an unsupported system language ends at English.
    const std::tuple<const char*, SystemLanguage, Language> cases[]{
        {"de", SystemLanguage::French, Language::de}, {"ES4MX", SystemLanguage::French, Language::es4mx},
        {"xx", SystemLanguage::French, Language::fr}, {"", SystemLanguage::Portuguese, Language::pt},
        {"", SystemLanguage::Italian, Language::it},  {"", SystemLanguage::Other, Language::en},
    };
    for (const auto& [stored, system, expected] : cases) {
        platform.preferences.SetString("lang", stored);
        platform.device.info().language = system;
        EXPECT_EQ(L::DetectLanguage(), expected) << stored;
    }

    L::ChangeLanguage(Language::pt4br);
    // Throws away what was not yet saved, so the choice survives only if ChangeLanguage saves it
    // itself.
    platform.preferences.LoseUnsaved();
    EXPECT_EQ(L::DetectLanguage(), Language::pt4br);
}

TEST_F(LocalizationTest, TheTextsFileServesInEveryLanguageUntilTheDesignIsLoaded) {
    platform.device.info().language = SystemLanguage::German;
    EXPECT_EQ(L::Localize("MapLoading.Title"), "Wird geladen...");
    EXPECT_EQ(L::Localize("Error.Quit"), "Beenden");
    platform.device.info().language = SystemLanguage::Russian;
    EXPECT_EQ(L::Localize("MapLoading.Title"), "Загрузка...");
    // A missing key shows itself behind a dollar sign, which makes the gap visible on screen,
    // while an empty key gives an empty text.
    EXPECT_EQ(L::Localize("No.Such.Text"), "$No.Such.Text");
    EXPECT_EQ(L::Localize(""), "");
}

TEST_F(LocalizationTest, ComposesTexts) {
    // Names belong to a single building such as Ship1, while descriptions belong to its type,
    // Ship. Some formats use an argument twice or in reverse order to show that the numbering is
    // respected.
    UseTexts({{"Bonus", "{0} and {0}"},
              {"Bank3.Boost", "{0} for {1}"},
              {"Upgrade.Level", "Level {0}"},
              {"Building.Ship1", "Cargo"},
              {"Building.Ship.Description", "{1} s of {0}"},
              {"Building.Office.Description", "Sells {0}"},
              {"Upgrade.Ship1.Production", "{0}: hold"},
              {"Upgrade.Ship.Production.Description", "{0} more"},
              {"Research.Ship1.Refill", "Refill"},
              {"Research.Ship1.Refill.Description", "As it is: {0}"}});
    const UpgradeData upgrade{.buildings = {"Ship1"}, .modifier = 1.15};
    const ResearchData unlock{.buildings = {"Ship1"}};
    const ResearchData refill{.buildings = {"Ship1"}, .type = ResearchType::Refill};
    const BuildingData ship{.type = BuildingType::Ship, .lifetime = 90, .production = {1.5, 3}};

    // Fractions are cut, not rounded: 12.9 gives 12%, and 659 seconds give 10 whole minutes.
    // Levels count from zero, so 2 of 9 reads 3/10, and -1 means that no maximum is shown. The
    // ship's 1.5 with exponent 3 becomes 1.50K. A refill's description is shown unformatted, with
    // its braces left in.
    const std::pair<std::string, const char*> cases[]{
        {L::GetWithAddedPercent("Bonus", 12.9f), "+12% and +12%"},
        {L::GetBuildingsBoost(100, 659), "+100% for 10"},
        {L::GetUpgradeLevel(0, -1), "Level 1"},
        {L::GetUpgradeLevel(2, 9), "Level 3/10"},
        {L::GetBuildingDescription(BuildingType::Office, "", {2, 0}, -1), "Sells 2.00"},
        {L::GetUpgradeName(BuildingType::Ship, upgrade), "Cargo: hold"},
        {L::GetUpgradeName(BuildingType::Energy, upgrade), "{0}: hold"},
        {L::GetUpgradeDescription(BuildingType::Ship, upgrade), "15% more"},
        {L::GetResearchName(unlock), "Cargo"},
        {L::GetResearchName(refill), "Refill"},
        {L::GetResearchDescription(unlock, ship), "90 s of 1.50K"},
        {L::GetResearchDescription(refill, ship), "As it is: {0}"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

TEST_F(LocalizationTest, ABrokenFormatIsLoggedAndShowsItsKey) {
    // The format asks for a second argument, but without a maximum only one is supplied.
    UseTexts({{"Upgrade.Level", "Level {1}"}});
    EXPECT_EQ(L::GetUpgradeLevel(0, -1), "Upgrade.Level");
    EXPECT_THAT(log.failures(), ElementsAre(StartsWith("Key: Upgrade.Level\nLocalized: Level {1}\n")));
}

// Such a text would cost more memory than it could ever show.
TEST_F(LocalizationTest, AWidthOrPrecisionBeyondALineIsABrokenFormat) {
    const auto key = "Building.Ship.Description";
    // Width and precision are refused in each way of writing them: plain, aligned, with a fill
    // character (even a brace), zero-padded, or taken from an argument, here two billion. 101 is
    // already too much, while the 100 used further down is accepted.
    for (const char* text : {"{:2000000000}", "{0:>2000000000}", "{:*^101}", "{0:}<999}", "{1:0999}", "{:.2000000000}",
                             "{1:{1}}", "{{:9}} {0:.{1}}"}) {
        UseTexts({{key, text}});
        log.Clear();
        EXPECT_TRUE(L::GetBuildingDescription(BuildingType::Ship, "", {1, 0}, 2'000'000'000) == key) << text;
        EXPECT_THAT(log.failures(), ElementsAre(StartsWith("Key: Building.Ship.Description\n"))) << text;
    }

    // Escaped braces are plain text, so their 5000 is no width. The first argument is the string
    // "1.00", which a width of 6 pads to "**1.00" and a precision of 1 cuts to "1". Padding 7 to
    // 100 digits takes 99 zeros.
    UseTexts({{key, "{{:5000}} {0:*>6} {0:.1} {1:0100}|"}});
    EXPECT_EQ(L::GetBuildingDescription(BuildingType::Ship, "", {1, 0}, 7),
              "{:5000} **1.00 1 " + std::string(99, '0') + "7|");
}

TEST_F(LocalizationTest, TheOfficesPercentageStaysAMultipleOfFive) {
    UseTexts({{"Bank2.CurrentOfficesUpgrades", "{0}"}});
    float multiplier = 1;
    // Adding 0.05f up to 500 times piles up rounding errors, as 0.05 has no exact binary form. The
    // percentage must still come out as a clean multiple, up to +2500%.
    for (int step = 0; step <= 500; ++step, multiplier += 0.05f)
        ASSERT_EQ(L::GetBankCurrentOfficesUpgrade(multiplier), fmt::format("+{}%", step * 5));
}

TEST_F(LocalizationTest, LabelsFollowTheLanguageWhileTheyLive) {
    UseTexts({{.key = "Yes", .en = "Yes!", .de = "Ja!"}, {.key = "No", .en = "No!", .de = "Nein!"}});
    // With an empty custom key the label's own text, "Yes", serves as the key.
    const auto add = [](const char* customKey) -> Label& {
        Label& label = Scene::Instance().canvas().Add<Label>("label", TextStyle(), "Yes");
        label.AddComponent<LocalizedText>(customKey);
        return label;
    };
    Label& byText = add("");
    Label& byKey = add("No");
    // A label that is gone must not be touched when the language changes later.
    add("").Destroy();
    Frame();
    EXPECT_EQ(byText.text() + byKey.text(), "Yes!No!");

    L::ChangeLanguage(Language::de);
    // No frame has run since the change, so the labels are updated within the call.
    EXPECT_EQ(byText.text() + byKey.text(), "Ja!Nein!");
    byKey.GetComponent<LocalizedText>()->SetKey("Yes");
    EXPECT_EQ(byKey.text(), "Ja!");
}

} // namespace
} // namespace corvanta
