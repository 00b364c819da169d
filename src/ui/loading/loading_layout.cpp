// How the loading screens and the consent dialog look.

#include "base/log.h"
#include "ui/loading/ascension_loading_state.h"
#include "ui/loading/gdpr_state.h"
#include "ui/loading/loading_state.h"
#include "ui/loading/map_loading_window.h"

namespace corvanta {
namespace {

// Each length serves as the clip's length and as the time of its last key, so the two stay
// matched.
constexpr float OPENING_SECONDS = 0.3f;
constexpr float CLOSING_SECONDS = 0.35f;

// The clips find their widgets by name: "details" and "emblem" must match the names given in the
// constructor and in AddSky. Start goes on to Waiting when its clip ends, and
// MapLoadingWindow::Run relies on that to learn that the opening has played.
AnimatorController CurtainMoves() {
    const AnimationClip opening{.length = OPENING_SECONDS,
                                .tracks = {{"details", Channel::Alpha, {{0, 0}, {OPENING_SECONDS, 1}}}}};
    const AnimationClip closing{
        .length = CLOSING_SECONDS,
        .tracks = {{"", Channel::Alpha, {{0, 1}, {CLOSING_SECONDS, 0}}},
                   {"emblem", Channel::Scale, {{0, 1}, {CLOSING_SECONDS, 1.2f, Ease::InQuad}}}}};
    return {.states = {{"Waiting", {}}, {"Start", opening}, {"Complete", closing}},
            .transitions = {{"", "Start", When::Trigger("Start")},
                            {"", "Complete", When::Trigger("Complete")},
                            {"Start", "Waiting", When::ClipEnded()}}};
}

// Builds the backdrop and returns the empty emblem, which each screen fills with its own picture.
Widget& AddSky(Widget& curtain) {
    curtain.blocksPointer = true;
    curtain.Add<Solid>("space", Theme::SPACE);
    curtain.Add<Image>("nebula", Place::Center({1728, 2304}, {0, -150}), "backdrop/nebula");
    curtain.Add<Image>("stars", "backdrop/stars_near", ImageMode::Tile);
    return curtain.Add<Widget>("emblem");
}

Placement Line(float y, float height) { return Place::Center({960, height}, {0, y}); }

} // namespace

// Members are built in the order the class declares them, not the order written here. details_ has
// to stay declared before slider_, which is added to it.
LoadingCurtain::LoadingCurtain()
    : emblem_(AddSky(*this)), details_(Add<Widget>("details")),
      slider_(details_.Add<Slider>("progress", Place::Center({720, 64}, {0, -440}), "ui/frames/gauge_track",
                                   "ui/frames/gauge_fill_blue", 6.f)),
      animator_(AddComponent<Animator>(CurtainMoves())) {
    // The end of the opening clip is reported here too, hence the test of the name. The curtain is
    // already inactive when OnClosed runs, so a subclass resets itself out of sight.
    animator_.clipEnded.Subscribe(*this, [this](const std::string& state) {
        if (state == "Complete") {
            Log::Info("Loading curtain closed");
            SetActive(false);
            OnClosed();
        }
    });
}

void LoadingCurtain::StartLoading() {
    // A Complete still pending from an earlier round would close the curtain just as it opens.
    animator_.ResetTrigger("Complete");
    animator_.SetTrigger("Start");
}

// The logo stands where both videos leave it.
MapLoadingWindow::MapLoadingWindow() : tip_(details_.Add<Label>("tip", Line(-530, 60), Theme::BUTTON)) {
    emblem_.Add<Image>("logo", Place::Center({975, 276}, {0, 230}), "ui/logo");
    // The first and last keys are equal, so the two-second loop has no jump where it starts again.
    details_.Add<Image>("robot", Place::Center({250, 300}, {0, -190}), "ui/characters/robot")
        .AddComponent<Animator>(
            AnimationClip{.length = 2, .loops = true, .tracks = {{"", Channel::Y, {{0, 0}, {1, 18}, {2, 0}}}}});
}

AscensionLoadingWindow::AscensionLoadingWindow()
    : text_(details_.Add<Label>("system", Line(-270, 110), Theme::TITLE.Sized(84))) {
    // The picture belongs to the emblem and is there at once; the texts are children of details_
    // and fade in with it.
    emblem_.Add<Image>("picture", Place::Center({972, 594}, {0, 250}), "ui/star_system");
    details_.Add<LocalizedLabel>("lead", Line(-170, 60), Theme::NAME.Colored(Theme::HOLOGRAM), "Ascension.Loading");
}

// Both players exist from the start, and Init makes one of them active and the other inactive.
LoadingWindow::LoadingWindow()
    : background_(Add<Solid>("background", Theme::SPACE)), player_(Add<VideoPlayer>("player", "videos/loading")),
      introPlayer_(Add<VideoPlayer>("introPlayer", "videos/intro")) {}

GDPRWindow::GDPRWindow()
    : PopupWindow({.titleKey = "GDPR.Title", .placement = Dialog(1060)}),
      textLine1_(body().Add<Label>("line1", Place::Top(330, 190, Theme::MARGIN), Theme::BODY.Sized(40))) {
    // MapLoadingState::Resume enters the map without asking how the dialog ended, so closing it
    // has to mean that the player accepted.
    closeButton().SetActive(false);
    body().Add<Image>("robot", Place::Top(0, 320), "ui/characters/robot_cheer");
    body().Add<LocalizedLabel>("line2", Place::Top(530, 230, Theme::MARGIN), Theme::DESCRIPTION.Sized(34).Top(),
                               "GDPR.Line2");
    body()
        .Add<SimpleButton>("accept", Place::BottomCenter(0, Theme::WIDE_BUTTON), "green")
        .Caption("GDPR.Accept")
        .OnClick([this] { OnAcceptButtonClick(); });
    // The event carries the position of the click, from which OnPointerClick finds the link, if
    // there is one at that point.
    textLine1_.pointer().clicked.Subscribe(*this, [this](const PointerEvent& event) { OnPointerClick(event); });
}

} // namespace corvanta
