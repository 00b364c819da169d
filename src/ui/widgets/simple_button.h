// The game's button: a glossy face that sinks when it is held and clicks when it is tapped. Three flags let unrelated
// conditions each veto it; while any is off it is grey and takes no taps.
//
//     body.Add<SimpleButton>("watch", Place::BottomCenter(0, Theme::WIDE_BUTTON), "green")
//         .Icon("ui/icons/ad").Caption("Button.Watch").OnClick([this] { OnWatchClick(); });
#pragma once

#include "engine/widgets/button.h"
#include "ui/widgets/labels.h"

namespace corvanta {

class SimpleButton : public Button {
public:
    /// A colour names a picture in ui/buttons: "green", "steel", or a medallion such as "round_red".
    explicit SimpleButton(std::string_view color = "blue");

    /// How much of the base shows below the face, whose middle lies half of it above the button's.
    static constexpr float LIP = 14;

    // What stands in the middle of the face. A caption is a localization key.
    SimpleButton& Icon(std::string_view address);
    SimpleButton& Caption(std::string key);
    SimpleButton& Text(std::string text);
    IconLabel& legend() const { return legend_; }

    /// For anything else that should sink with the face: all of it, or what shows only in one of the two states.
    Widget& content() const { return content_; }
    Widget& ContentEnabled() const { return contentEnabled_; }
    Widget& ContentDisabled() const { return contentDisabled_; }

    void SetEnabled1(bool enabled) { SetFlag(0, enabled); }
    void SetEnabled2(bool enabled) { SetFlag(1, enabled); }
    void SetEnabled3(bool enabled) { SetFlag(2, enabled); }
    void UpdateState();

    /// The face changes at once, whatever the flags.
    void setColor(std::string_view color);
    const std::string& shownColor() const { return shownColor_; }

    /// A halo behind the button while it is enabled.
    void enableGlow(Color color);

protected:
    void ShowPress(float depth) override;
    void OnResized() override;

private:
    void SetFlag(std::size_t flag, bool enabled);
    void ShowColor(std::string_view color);
    bool isMedallion() const { return normalColor_.starts_with("round_"); }

    std::string normalColor_;
    std::string shownColor_;
    Image& glow_;
    Image& base_;
    Image& face_;
    Widget& content_;
    IconLabel& legend_;
    Widget& contentEnabled_;
    Widget& contentDisabled_;
    std::array<bool, 3> flags_{true, true, true};
    TweenHandle glowFade_;
};

} // namespace corvanta
