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
    autoClosing_ = btn.empty() && wait;
    if (autoClosing_)
        routine_ = StartRoutine(AutoClose());

    robot_.SetPose(!btn.empty() ? RobotView::Pose::Wave : wait ? RobotView::Pose::Cheer : RobotView::Pose::Point);
    Speak();
}

void TutorialMessage::Hide() {
    setBackRoutine_.Stop();
    routine_.Stop();
    autoClosing_ = false;
}

void TutorialMessage::OnOkClick() {
    if (Tutor* tutor = Tutor::TryInstance())
        tutor->OnTutorialWindowClose();
}

// Between two steps the bubble is hidden and shown again within one frame. To the player it has never left.
// A panel that covers the map disables the bubble and ends its countdown; a bubble without a button would then stay
// for ever, so the countdown starts again when the bubble comes back.
void TutorialMessage::OnEnable() {
    if (hiddenInFrame_ != Time::frameCount())
        SlideIn();
    if (autoClosing_ && !routine_)
        routine_ = StartRoutine(AutoClose());
}

void TutorialMessage::OnDisable() { hiddenInFrame_ = Time::frameCount(); }

Routine TutorialMessage::SetBack(AssetReference imageRef) {
    co_await AsyncUtils::SetSpriteToImage(std::move(imageRef), image_);
    image_.SetNativeSize();
}

Routine TutorialMessage::AutoClose() {
    co_await Seconds(AUTO_CLOSE_SECONDS);
    autoClosing_ = false;
    OnOkClick();
}

// One action of the player's shows a step several times over, and as many voices at once would be a shout.
void TutorialMessage::Speak() {
    if (std::exchange(spokeInFrame_, Time::frameCount()) != Time::frameCount())
        SoundManager::Instance().robotDialogue.Play();
}

} // namespace corvanta
