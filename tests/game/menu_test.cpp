// The menu, the support mail and the small dialogs.

#include "base/build_info.h"
#include "data/utils.h"
#include "engine/assets/assets.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/screen.h"
#include "engine/widgets/input_field.h"
#include "game/map/map_test.h"
#include "loopback/loopback_server.h"
#include "services/analytics/analytics_tracker.h"
#include "services/sound_manager.h"
#include "ui/dialogs/link_notice.h"
#include "ui/menu/menu_state.h"
#include "ui/widgets/theme.h"

namespace corvanta {
namespace {

// Turns each %XX back into its byte. The search goes on behind the decoded character, so a decoded
// '%' is not read again: "%2541" becomes "%41", not "A". A '%' without a hex digit after it makes
// stoi throw. A '+' stays as it is, so a space written that way would show up in the comparison.
std::string Unescaped(std::string text) {
    for (auto at = text.find('%'); at != std::string::npos; at = text.find('%', at + 1))
        text.replace(at, 3, 1, static_cast<char>(std::stoi(text.substr(at + 1, 2), nullptr, 16)));
    return text;
}

class MenuTest : public MapTest {
protected:
    // Ends with the menu open on the map, where the "Menu/..." paths used by the tests can be
    // found.
    void OpenMenu(const PlayerSave& save = Veteran()) {
        EnterMap(save);
        Tap("BottomBar/menu");
    }

    bool CanTap(std::string_view path) const { return Get<Button>(path).isInteractable(); }

    // Runs frames until a link arrives, since an upload takes real time that the test clock does
    // not cover. The list is emptied as the link is taken, so the next call waits for a new one.
    // If none comes in time, the expectation fails and at(0) throws on the empty list.
    std::string AwaitLink() {
        EXPECT_TRUE(PollUntil([this] { Frame(); }, [this] { return !platform.links.opened.empty(); }));
        return std::exchange(platform.links.opened, {}).at(0);
    }

    /// As a player who reads the caption before tapping again.
    void TapReset() {
        // Without the pause, two calls in a row could be taken for one double click and the second
        // would not count.
        Wait(PointerRouter::DOUBLE_CLICK_SECONDS);
        Tap("Menu/reset");
    }

    // Opens the dialog, checks that it starts with no star filled and its button disabled, and
    // taps the stars in the given order. The last star decides the rating. Sending or closing is
    // left to the caller.
    void Rate(std::initializer_list<int> stars) {
        Tap("Menu/rate");
        Wait(1.2);
        EXPECT_FALSE(CanTap("Rate/rate"));
        EXPECT_FALSE(Sees("Rate/filled"));
        for (const int star : stars)
            Tap(fmt::format("Rate/star{}", star));
    }
};

TEST_F(MenuTest, TheHudButtonOpensAndClosesIt) {
    OpenMenu();
    EXPECT_EQ(currentState(), "MenuState");
    EXPECT_THAT(TextOf("Menu/version"), StartsWith(fmt::format("v{}", BuildInfo::version())));
    EXPECT_FALSE(Sees("Menu/restore"));
    EXPECT_FALSE(CanTap("Menu/ascend"));

    // The same button closes the menu again, so after an even number of taps the map is back.
    Tap("BottomBar/menu");
    EXPECT_EQ(currentState(), "MapState");
    Tap("BottomBar/menu");
    EXPECT_EQ(Get("Menu/flags").children().size(), 9);
    Tap("Menu/close");
    EXPECT_EQ(currentState(), "MapState");
}

TEST_F(MenuTest, AFlagChangesTheLanguageForGood) {
    OpenMenu();
    // This flag leaves the language in English; the next one does change it.
    Tap("flags/it");
    EXPECT_EQ(TextOf("languages"), "Language English");

    Tap("flags/de");
    EXPECT_EQ(TextOf("languages"), "Sprache Deutsch");
    EXPECT_EQ(TextOf("Menu/reset"), "Neu anfangen");
    EXPECT_EQ(Get<Image>("de/icon").sprite(), Assets::GetSprite("ui/language/icon_language_de"));
    EXPECT_TRUE(Sees("de/selected"));
    EXPECT_FALSE(Sees("en/selected"));

    // No flag is tapped after the restart, so the German caption has to come from what was stored.
    Restart();
    Tap("BottomBar/menu");
    EXPECT_EQ(TextOf("languages"), "Sprache Deutsch");
}

TEST_F(MenuTest, SoundAndMusicAreSwitchedApart) {
    // Set before the game starts, so the menu has to open with the sound already off and the music
    // still on.
    platform.preferences.SetInt("SOUND_MUTE", 1);
    OpenMenu();
    // Builds the icon's name from the button and the face: "sound" with "_off" gives
    // "ui/icons/sound_off".
    const auto shows = [this](const std::string& name, const std::string& face) {
        return Get<Image>("Menu/" + name + "/content/icon").sprite() == Assets::GetSprite("ui/icons/" + name + face);
    };
    EXPECT_TRUE(shows("sound", "_off") && shows("music", "_on"));

    Tap("Menu/sound");
    Tap("Menu/music");

    EXPECT_TRUE(shows("sound", "_on") && shows("music", "_off"));
    // Switching the sound back on removes the key instead of storing a zero, while muting the
    // music stores a 1.
    EXPECT_FALSE(platform.preferences.HasKey("SOUND_MUTE"));
    EXPECT_EQ(platform.preferences.GetInt("MUSIC_MUTE"), 1);
    EXPECT_TRUE(SoundManager::Instance().musicSource().isMuted());
}

TEST_F(MenuTest, AResetTakesThreeTapsInOneVisitAndKeepsPurchases) {
    PlayerSave save = With(Veteran(), "Energy1", {{18, 19}});
    save.economic.premiumLevel = 1;
    OpenMenu(save);
    TapReset();
    TapReset();
    EXPECT_EQ(TextOf("Menu/reset"), "Yes, erase it!");
    // Closing the menu forgets the two taps made so far. The next tap asks "Are you sure?" again,
    // and the building survives the fourth tap in total, which is just the second of this visit.
    Tap("Menu/close");
    Tap("BottomBar/menu");
    TapReset();
    EXPECT_EQ(TextOf("Menu/reset"), "Are you sure?");
    TapReset();
    EXPECT_EQ(BuildingAt({18, 19}), "Energy1");

    // The third tap within one visit is the one that erases.
    TapReset();
    Wait(1);

    EXPECT_EQ(currentState(), "MapState");
    EXPECT_EQ(BuildingAt({18, 19}), "");
    // The purchased level outlives the reset, while the map is empty and the money is back at 10.
    EXPECT_EQ(logic().PremiumLevel(), 1);
    EXPECT_EQ(savedGame().economic.money, EngNotation(10, 0));
    EXPECT_EQ(AnalyticsTracker::Instance().state().resets, 1);
}

// Each caption is to be read before the next tap counts, so quick clicks, however many, take one step at most.
TEST_F(MenuTest, NoBurstOfClicksResets) {
    OpenMenu();
    // The gaps run from nearly simultaneous clicks to slow ones. Five clicks 0.35 s apart last 4 *
    // 0.35 = 1.4 s, and even those may move the caption a single step.
    for (const double gap : {0.012, 0.08, 0.25, 0.35})
        for (int count = 2; count <= 5; ++count) {
            SCOPED_TRACE(fmt::format("{} clicks {} s apart", count, gap));
            // Keeps the burst apart from the tap that opened the menu, so its first click is not
            // paired with that one.
            Wait(PointerRouter::DOUBLE_CLICK_SECONDS);
            Burst(Get("Menu/reset").worldPosition(), count, gap);
            Wait(1);
            EXPECT_FALSE(log.Contains("ResetProgress"));
            EXPECT_EQ(TextOf("Menu/reset"), "Are you sure?");
            // Closing and reopening puts the caption back to its first step, so the next burst
            // starts from the same point.
            Tap("Menu/close");
            Tap("BottomBar/menu");
        }
}

TEST_F(MenuTest, TheThirdSkinIsOfferedSoldAndPutOn) {
    PlayerSave save = Veteran();
    save.economic.premiumLevel = 1;
    OpenMenu(save);
    EXPECT_THAT(TextOf("Menu/skin3"), AllOf(HasSubstr("+200%"), HasSubstr("-33%")));
    // The offer is reported as soon as the menu shows it, before anything is tapped.
    EXPECT_THAT(platform.social.events, Contains("store_opened store='Menu' window='skin_3_1'"));

    Tap("Menu/skin3/buy");
    EXPECT_THAT(platform.social.events, Contains(StartsWith("initiated_checkout content_type='Menu'")));
    // While the purchase is open the close button cannot be tapped, and Tap throws for a button it
    // cannot reach. Approving the purchase ends that.
    EXPECT_ANY_THROW(Tap("Menu/close"));
    EXPECT_EQ(platform.store.Approve().id, "skin_3_1");
    Wait(1);
    // The skin is put on by the purchase itself, without a tap on "use".
    EXPECT_TRUE(Sees("Menu/skin3/active"));

    // Another skin has to be worn first, so that the tap on "use" has something to change.
    logic().PlayerSetCurrentSkin(SkinType::Skin1);
    Tap("Menu/skin3/use");
    EXPECT_EQ(savedGame().economic.currentSkin, SkinType::Skin3);
}

TEST_F(MenuTest, LinksOpenTheConfiguredAddresses) {
    OpenMenu();
    for (const auto* button : {"Menu/community", "Menu/musicCredits", "Menu/privacy"})
        Tap(button);
    EXPECT_THAT(platform.links.opened, ElementsAre("https://chat.test", "https://music.test", "https://privacy.test"));
    EXPECT_THAT(platform.engineAnalytics.events, Contains(StartsWith("MusicBy")));
}

// The support mail comes once its log has been uploaded, and the button waits for it: the burst goes on meanwhile.
TEST_F(MenuTest, ABurstOfClicksOpensALinkOnce) {
    OpenMenu();
    for (const char* button : {"Menu/community", "Menu/musicCredits", "Menu/privacy", "Menu/support"})
        for (const double gap : {0.08, 0.25, 0.35})
            for (int count = 2; count <= 5; ++count) {
                SCOPED_TRACE(fmt::format("{} clicks {} s apart on {}", count, gap, button));
                Wait(1);
                // Emptied before the burst, so the count below covers this burst alone.
                log.Clear();
                Burst(Get(button).worldPosition(), count, gap);
                Wait(1);
                // Compared as a string_view, because == on two char pointers would compare
                // addresses instead of text.
                if (std::string_view(button) == "Menu/support") {
                    EXPECT_EQ(log.Count("SEND_SAVE_AND_LOG"), 1) << "mails asked for";
                    AwaitLink(); // Before the next burst: the upload takes real time.
                } else
                    EXPECT_EQ(std::exchange(platform.links.opened, {}).size(), 1);
            }
}

TEST_F(MenuTest, AButtonWithNowhereToGoSaysSo) {
    const std::string noAddress = "This version of the game has no address for this link.";
    const std::string cannotOpen = "Nothing on this device could open the link.";
    // A reference to the settings the game reads, so a case takes an address away by clearing the
    // field just before its tap.
    DeploymentSettings& settings = platform.deployment.settings();
    const struct {
        const char* what;
        std::function<void()> press;
        std::string says;
    } cases[] = {
        {"Community without an address",
         [&] {
             settings.chatUrl.clear();
             Tap("Menu/community");
         },
         noAddress},
        {"Music credits without an address",
         [&] {
             settings.musicCreditsUrl.clear();
             Tap("Menu/musicCredits");
         },
         noAddress},
        {"Privacy policy without an address",
         [&] {
             settings.privacyPolicyUrl.clear();
             Tap("Menu/privacy");
         },
         noAddress},
        {"Support without an address",
         [&] {
             settings.supportEmail.clear();
             Tap("Menu/support");
         },
         "This version of the game has no support address to write to."},
        {"Privacy policy on a device without a browser",
         [&] {
             platform.links.canOpen = false;
             Tap("Menu/privacy");
         },
         cannotOpen},
        {"Support on a device without a mail app",
         [&] {
             platform.links.canOpen = false;
             Tap("Menu/support");
         },
         "No mail app on this device could open the mail."},
        {"the store page, which the device takes and then cannot show",
         [&] {
             Rate({5});
             Tap("Rate/rate");
             // The device accepts the link first and the failure is reported afterwards, with the
             // address that was opened. AwaitLink also empties the list, which the check for no
             // opened links relies on.
             platform.links.failed(AwaitLink());
         },
         cannotOpen},
    };
    OpenMenu();
    for (const auto& [what, press, says] : cases) {
        SCOPED_TRACE(what);
        // The cases share these settings, so they are copied here and put back at the end of the
        // round. Otherwise the case without a mail app would still find the support address
        // cleared by an earlier case, and would get the wrong notice.
        const DeploymentSettings kept = settings;
        // Several cases expect the same text, so a notice left over from the round before would
        // make this one pass for nothing.
        EXPECT_FALSE(SeesText(says));
        press();
        // The mail is made once its log has been uploaded, which takes real time.
        EXPECT_TRUE(PollUntil([this] { Frame(); }, [this] { return Sees("LinkNotice/text"); }));
        Wait(0.5);
        EXPECT_EQ(TextOf("LinkNotice"), says);
        // The support button is disabled while its mail is being made, so it has to be usable
        // again after a failure too.
        EXPECT_TRUE(CanTap("Menu/support"));
        EXPECT_THAT(platform.links.opened, IsEmpty());

        // The notice goes away by itself after this time, without a tap.
        Wait(LinkNotice::SHOWN_SECONDS);
        EXPECT_FALSE(Sees("LinkNotice/text"));
        settings = kept;
        platform.links.canOpen = true;
    }
}

TEST_F(MenuTest, TheSupportMailNamesTheUploadedLog) {
    OpenMenu();
    platform.preferences.SetFloat("IAP", 1);
    // '&' would end the body of a mailto link and '+' may be read as a space, so the name has to
    // arrive as %26, %2B and, for its spaces, %20.
    platform.device.info().name = "R&D + me";
    // The server's answer to the upload is what the mail names at its end, as "log: 77".
    platform.web.respond = [](const WebRequest&) { return WebResponse{.text = "77"}; };

    Tap("Menu/support");
    EXPECT_FALSE(CanTap("Menu/support"));
    // Closing the menu does not stop the upload. The mail still opens, and the button is usable
    // when the menu is opened again.
    Tap("Menu/close");
    const std::string mail = AwaitLink();

    EXPECT_THAT(mail, AllOf(HasSubstr("R%26D%20%2B%20me"), Not(HasSubstr("+"))));
    // The subject ends with 01234, the first five characters of the device id listed in the body.
    EXPECT_EQ(Unescaped(mail), "mailto:support@corvanta.test?subject=!Corvanta - support request - 01234"
                               "&body=[Please describe what happened here]\n\n\n\n\n\n"
                               "Please leave the following information intact as it helps us diagnose your issue\n"
                               "- - - - - - - - - - - - - - -\n version: " +
                                   std::string(BuildInfo::version()) +
                                   "\n device_name: R&D + me\n device_model: Test model\n device_os: Test OS\n"
                                   " device_id: 0123456789abcdef\n log: 77\n");
    Tap("BottomBar/menu");
    EXPECT_TRUE(CanTap("Menu/support"));
}

TEST_F(MenuTest, ALowRatingBecomesAMailAndAHighOneOpensTheStore) {
    OpenMenu();
    // The second tap lowers the rating from 5 to 3, so star 4 is no longer filled.
    Rate({5, 3});
    EXPECT_TRUE(Sees("star3/filled"));
    EXPECT_FALSE(Sees("star4/filled"));
    Tap("Rate/rate");
    EXPECT_EQ(currentState(), "MenuState");
    // Three stars lead to a mail instead of the store. It goes out although the log could not be
    // uploaded, and says so in its last line.
    EXPECT_THAT(Unescaped(AwaitLink()),
                AllOf(HasSubstr("=Corvanta - rate game - ★★★ - 01234&body=[Please describe what "
                                "do you think about game]\n"),
                      EndsWith(" log: not sent (the game could not upload it)\n")));
    EXPECT_FALSE(platform.preferences.HasKey("LAST_RATEUS_NATIVE_DIALOG"));

    Rate({2, 4});
    Tap("Rate/rate");
    EXPECT_EQ(AwaitLink(), "market://details?id=test.corvanta");
    // The note of the time is kept for the store route alone; the mail above left the key unset. A
    // missing key would give the default DateTime, far in the past, and fail the comparison.
    EXPECT_LT(platform.clock.utcNow() - Utils::PrefsGetDateTime("LAST_RATEUS_NATIVE_DIALOG", {}), 1s);
}

TEST_F(MenuTest, ClosingTheRateDialogOnlyNotesThatItWasShown) {
    OpenMenu();
    Rate({5});
    Tap("Rate/close");

    EXPECT_EQ(currentState(), "MenuState");
    // The limit is wider than a second because Rate itself waits 1.2 s after opening the dialog.
    EXPECT_LT(platform.clock.utcNow() - Utils::PrefsGetDateTime("LAST_RATEUS_SHOW", {}), 3s);
    EXPECT_FALSE(platform.preferences.HasKey("LAST_RATEUS_NATIVE_DIALOG"));
    EXPECT_THAT(platform.links.opened, IsEmpty());
}

TEST_F(MenuTest, TheEnergyCounterExplainsAFullStorage) {
    PlayerSave save = With(Veteran(), "Energy1", {{18, 19}, {19, 19}}, 300);
    save.economic.energy = {200, 0};
    Play(save);

    Tap("TopBar/energy");
    // The expected numbers come from the running game, so the text is checked against the current
    // storage and production instead of fixed values.
    const EnergyStatsComponent& stats = logic().GetPlayerEnergyStats();
    EXPECT_THAT(TextOf("EconomyWarning/description"),
                HasSubstr("<b>" + stats.maxStore.ToString() + "</b>, so <b>" + stats.production.ToString() + "</b>"));

    // Lets the dialog finish opening before the tap that is to close it. The tap goes to a point
    // on the screen, not to a button.
    Wait(Theme::OPEN_SECONDS);
    TapAt({200, 330});
    EXPECT_EQ(currentState(), "MapState");
}

TEST_F(MenuTest, FSwitchesFullScreenUnlessAFieldHasTheKeyboard) {
    OpenMenu();
    // A reference to the live flag, so it shows the current mode after each key press, while the
    // copy below keeps the one at the start.
    bool& fullScreen = Screen::Instance().fullScreen;
    const bool windowed = fullScreen;
    // The key works with the menu open and, after the menu is closed, on the map, so two presses
    // lead back to the starting mode.
    PressKey(Key::F);
    EXPECT_NE(fullScreen, windowed);
    Tap("Menu/close");
    PressKey(Key::F);
    EXPECT_EQ(fullScreen, windowed);

    const FieldLook look{"ui/frames/input", "ui/frames/input_focused", "ui/icons/arrow_down"};
    // The field is put on the canvas by the test itself, and the tap gives it the keyboard. F then
    // belongs to the field, so the mode must not change.
    Scene::Instance().canvas().Add<InputField>("field", Place::Center({600, 100}), look);
    Tap("field");
    PressKey(Key::F);
    EXPECT_EQ(fullScreen, windowed);
    EXPECT_TRUE(Input::hasKeyboardFocus());
}

} // namespace
} // namespace corvanta
