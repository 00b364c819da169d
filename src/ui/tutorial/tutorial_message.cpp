#include "ui/tutorial/tutorial_message.h"

#include "engine/time/time.h"
#include "services/assets/async_utils.h"
#include "services/sound_manager.h"
#include "tutorial/tutor.h"
#include "ui/tutorial/robot_view.h"
#include "ui/widgets/simple_button.h"

namespace corvanta {

void TutorialMessage::Show(const AssetReference& imageRef, const std::string& captionText, const std::string& msg,
                           const std::string& btn, bool wait) {
    Hide();
    image_.SetSprite(nullptr);
    image_.SetActive(!imageRef.empty());
    FitTextBesidePicture();
    if (!imageRef.empty())
        setBackRoutine_ = StartRoutine(SetBack(imageRef));

    if (!captionText.empty())
        caption_.SetText(captionText);
    if (msg != text_.text())
        Nudge();
    text_.SetText(msg);

    button_.SetActive(!btn.empty());
    if (!btn.empty())
        button_.Text(btn);
    else if (wait)
        routine_ = Routines::Start(*this, AutoClose());

    robot_.SetPose(!btn.empty() ? RobotView::Pose::Wave : wait ? RobotView::Pose::Cheer : RobotView::Pose::Point);
    Speak();
}

void TutorialMessage::Hide() {
    setBackRoutine_.Stop();
    routine_.Stop();
}

void TutorialMessage::OnOkClick() {
    if (Tutor* tutor = Tutor::TryInstance())
        tutor->OnTutorialWindowClose();
}

// Between two steps the bubble is hidden and shown again within one frame. To the player it has never left.
void TutorialMessage::OnEnable() {
    if (hiddenInFrame_ != Time::frameCount())
        SlideIn();
}

void TutorialMessage::OnDisable() { hiddenInFrame_ = Time::frameCount(); }

Routine TutorialMessage::SetBack(AssetReference imageRef) {
    co_await AsyncUtils::SetSpriteToImage(std::move(imageRef), image_);
    image_.SetNativeSize();
}

// The countdown belongs to the bubble, not to its being enabled: a screen that covers the map and disables it must not
// end the countdown and leave a bubble without a button for good.
Routine TutorialMessage::AutoClose() {
    co_await Seconds(AUTO_CLOSE_SECONDS);
    OnOkClick();
}

// One action of the player's shows a step several times over, and as many voices at once would be a shout.
void TutorialMessage::Speak() {
    if (std::exchange(spokeInFrame_, Time::frameCount()) != Time::frameCount())
        SoundManager::Instance().robotDialogue.Play();
}

} // namespace corvanta
