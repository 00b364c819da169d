// How the small dialogs and the overlays look.

#include "engine/animation/animator.h"
#include "ui/dialogs/economy_warning_state.h"
#include "ui/dialogs/overlays.h"
#include "ui/dialogs/rate_game_state.h"
#include "ui/shops/shop_widgets.h"

#include <fmt/format.h>

namespace corvanta {
namespace {

constexpr float STAR_SIZE = 150;
// Leaves a gap of 14 between stars that are 150 wide.
constexpr float STAR_PITCH = 164;

void AddEmblem(Widget& body, std::string_view picture, Color light) {
    body.Add<Showcase>("emblem", Place::Top(0, 310), picture, light);
}

// The emblem takes the top 310, so text starts 20 below it. In the rating dialog a text 130 high
// ends at 460, and the stars begin at 490.
Placement BelowEmblem(float height) { return Place::Top(330, height, Theme::MARGIN); }

} // namespace

RateGameWindow::RateGameWindow()
    : PopupWindow({.titleKey = "Rate.Title", .placement = Dialog(960)}),
      rateButton_(body().Add<SimpleButton>("rate", Place::BottomCenter(0, Theme::WIDE_BUTTON), "green")) {
    AddEmblem(body(), "ui/characters/robot_cheer", Theme::ENERGY);
    body().Add<LocalizedLabel>("description", BelowEmblem(130), Theme::BODY, "Rate.Description");
    rateButton_.Caption("Rate.Button").OnClick([this] { OnRateButtonClick(); });

    constexpr int MIDDLE_STAR = STARS / 2;
    for (int n = 0; n < STARS; ++n) {
        // Counts from the middle star, which stands at 0. With five stars the middle is n = 2, and
        // the row runs from -328 to 328 in steps of 164.
        const float x = STAR_PITCH * static_cast<float>(n - MIDDLE_STAR);
        auto& star =
            body().Add<Button>(fmt::format("star{}", n + 1), Place::TopCenter(490, Vec2(STAR_SIZE)).Moved(x, 0));
        star.Add<Image>("empty", "ui/icons/star_empty");
        // The widget's name counts from 1, but the click passes n from 0; OnStarClicked and
        // OnRateButtonClick add the 1.
        star.OnClick([this, n] { OnStarClicked(n); });
        // Only this picture is kept for FillStars to switch; the empty star beside it stays on.
        starImages_[n] = &star.Add<Image>("filled", "ui/icons/star");
        buttons_[n] = &star;
    }
}

// The description is a plain Label, unlike the LocalizedLabel of the other dialogs here, because
// Init must put numbers into its text.
EconomyWarningWindow::EconomyWarningWindow()
    : PopupWindow({.titleKey = "EconomyWarning.Title",
                   .placement = Dialog(860),
                   .isModal = false,
                   .titlePlate = "ui/frames/title_amber"}),
      descriptionText_(body().Add<Label>("description", BelowEmblem(240), Theme::BODY)) {
    AddEmblem(body(), "ui/characters/robot_worried", Theme::ENERGY);
    body().Add<Image>("battery", Place::TopCenter(120, Vec2(160)).Moved(-240, 0), "ui/icons/battery").SetRotation(10);
    body().Add<Image>("bolt", Place::TopCenter(60, Vec2(150)).Moved(240, 0), "ui/icons/energy").SetRotation(-10);
    body().Add<SimpleButton>("ok", Place::BottomCenter(0, Theme::WIDE_BUTTON)).Caption("Button.OK").OnClick([this] {
        OnCloseClick();
    });
}

UpdateGameWindow::UpdateGameWindow() : PopupWindow({.titleKey = "Update.Title", .placement = Dialog(840)}) {
    // Without a close button, the one button left is the one that leads to the store, and clicking
    // that does not close the window either.
    closeButton().SetActive(false);
    AddEmblem(body(), "ui/characters/robot_point", Theme::HOLOGRAM);
    body().Add<LocalizedLabel>("description", BelowEmblem(220), Theme::BODY, "Update.Description");
    body()
        .Add<SimpleButton>("update", Place::BottomCenter(0, Theme::WIDE_BUTTON), "green")
        .Caption("Update.Button")
        .OnClick(OnUpdateClick);
}

// Runs in the constructor's initializer list to give canvas_ its value, so it must not use canvas_
// or fade_ itself.
Widget& BlockingLoading::AddCanvas() {
    auto& canvas = Add<Solid>("canvas", Theme::DIM.WithAlpha(0.85f));
    canvas.blocksPointer = true;
    // One full turn each second. Ending at -360 looks the same as starting at 0, and the linear
    // pace keeps the loop from showing a seam.
    canvas.Add<Image>("spinner", Place::Center(Vec2(160), {0, 60}), "ui/icons/spinner")
        .AddComponent<Animator>(AnimationClip{
            .length = 1, .loops = true, .tracks = {{"", Channel::Rotation, {{0, 0}, {1, -360, Ease::Linear}}}}});
    canvas.Add<LocalizedLabel>("caption", Place::Center({960, 70}, {0, -90}), Theme::BUTTON, "Store.Waiting");
    return canvas;
}

} // namespace corvanta
