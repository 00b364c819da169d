/*
 * Drives a tutorial message on the scene's canvas and checks when it closes, what a new showing
 * keeps of the last one, and whether its texts fit. The fixture counts the closings that the tutor
 * announces, while the tests let time pass by waiting. The last test goes through the design's
 * tutorial steps once for each language.
 */
#include "driver/screen_driver.h"
#include "engine/scene/scene.h"
#include "engine/widgets/image.h"
#include "services/services_fixture.h"
#include "tutorial/tutor.h"
#include "tutorial/tutorial_db.h"
#include "ui/tutorial/tutorial_message.h"
#include "ui/widgets/safe_zone.h"

namespace corvanta {
namespace {

class TutorialMessageTest : public ServicesTest, public ScreenDriver {
protected:
    TutorialMessageTest() {
        tutor.OnTutorialWindowClose.Subscribe(owner, [this] { ++closes; });
        message = Scene::Instance().canvas().Add<TutorialMessage>("message");
        message->SetActive(true);
    }

    void TearDown() override { EXPECT_THAT(log.failures(), IsEmpty()); }

    SafeZone safeZone;
    Tutor tutor;
    Handle<TutorialMessage> message;
    // Adds up over a whole test, so the expected numbers climb from one phase to the next.
    int closes = 0;
};

TEST_F(TutorialMessageTest, ClosesByItsButtonOrAfterAWhile) {
    message->Show("", "Hello", "Press it", "OK", true);
    Wait(4);
    EXPECT_EQ(closes, 0);
    Tap("message/ok");
    EXPECT_EQ(closes, 1);

    // Without a button the countdown ends after more than 3 and by about 4 units of waiting.
    // Showing the message again after 3 starts it anew, so 3 more are still too few.
    message->Show("", "Hello", "Just read", "", true);
    EXPECT_FALSE(Sees("message/ok"));
    Wait(3);
    message->Show("", "Hello", "Just read", "", true);
    Wait(3);
    EXPECT_EQ(closes, 1) << "showing it again gives it the whole time anew";
    Wait(1);
    EXPECT_EQ(closes, 2);

    message->Show("", "Hello", "Just read", "", true);
    Wait(1);
    message->SetActive(false);
    Wait(2);
    EXPECT_EQ(closes, 2);
    Wait(1);
    EXPECT_EQ(closes, 3) << "the countdown goes on while a panel covers the bubble";
    message->SetActive(true);

    // One check at the end covers two cases: hiding drops a running countdown, and false as the
    // last argument starts none.
    message->Show("", "Hello", "Just read", "", true);
    message->Hide();
    Wait(4);
    message->Show("", "Hello", "Do something", "", false);
    Wait(4);
    EXPECT_EQ(closes, 3);
}

TEST_F(TutorialMessageTest, KeepsTheLastCaptionButNotTheLastPicture) {
    message->Show("ui/icons/tool", "Hello", "One", "", false);
    Wait(0.2);
    const Image& picture = Get<Image>("bubble/frame/picture");
    // Ends the test on null, as the next line reads through the pointer.
    ASSERT_NE(picture.sprite(), nullptr);
    EXPECT_EQ(picture.size(), picture.sprite()->size);

    message->Show("", "", "Two", "", false);
    EXPECT_EQ(TextOf("message"), "Hello Two");
    EXPECT_FALSE(Sees("bubble/frame/picture"));
}

TEST_F(TutorialMessageTest, EveryStepsTextsFitInEveryLanguage) {
    LoadDesign();
    const LocalizationItemsSO& texts = *GameKeeper::Instance().db()->localization;
    const TutorialDB stages(BuildInfo::assetFolder());
    for (int index = 0; index <= static_cast<int>(LastValue(Language())); ++index) {
        const auto text = [&](const std::string& key) {
            return key.empty() ? key : texts.Localize(key, static_cast<Language>(index));
        };
        for (const auto& stage : stages.data.array) {
            for (const auto& entry : stage.steps.list) {
                const Tutorial::Step& step = entry.GetValue();
                // With an empty caption the label still holds an earlier one, and that is what
                // gets measured.
                message->Show(step.image, text(entry.captionKey), text(step.windowKey), text(entry.window.buttonKey),
                              false);
                for (const char* path : {"bubble/words/caption", "bubble/words/text"})
                    EXPECT_TRUE(Get<Label>(path).fits()) << TextOf(path);
            }
        }
    }
}

} // namespace
} // namespace corvanta
