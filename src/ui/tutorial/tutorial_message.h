// The robot and its speech bubble. It belongs in a widget that fills the screen, and stands between the arrows on the
// bottom bar and the middle of the map. It starts inactive: activate it, then Show.
#pragma once

#include "data/design/records.h"
#include "engine/widgets/widget.h"

namespace corvanta {

class Image;
class Label;
class RobotView;
class SimpleButton;

class TutorialMessage final : public Widget {
public:
    static constexpr double AUTO_CLOSE_SECONDS = 3.5;

    TutorialMessage();

    /// The texts are shown as they are. An empty caption leaves the last one in place. Without a button, `wait` has
    /// the bubble close by itself.
    void Show(const AssetReference& imageRef, const std::string& captionText, const std::string& msg,
              const std::string& btn, bool wait);

    /// Stops the picture's load and the auto-close.
    void Hide();

    /// Tells the tutor that the message has been read.
    void OnOkClick();

private:
    void OnEnable() override;
    void OnDisable() override;

    Routine SetBack(AssetReference imageRef);
    Routine AutoClose();
    void Speak();

    void FitTextBesidePicture();
    void SlideIn();
    void Nudge();

    Widget& content_;
    RobotView& robot_;
    Widget& bubble_;
    Widget& words_;
    Label& caption_;
    Label& text_;
    Image& image_;
    SimpleButton& button_;

    RoutineHandle routine_;
    RoutineHandle setBackRoutine_;
    std::int64_t hiddenInFrame_ = -1;
    std::int64_t spokeInFrame_ = -1;
};

} // namespace corvanta
