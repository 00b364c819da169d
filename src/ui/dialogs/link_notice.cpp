/*
 * Hands a link to the platform and turns a failure into a short message on a plate that fades in
 * and out. Failures arrive by two ways, the result of Open and the failed event of Links, and both
 * end in KeyFor and Say.
 */
#include "ui/dialogs/link_notice.h"

#include "engine/input/input.h"
#include "platform/links.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/popup_window.h"
#include "ui/widgets/theme.h"

namespace corvanta {
namespace {

constexpr float FADE_SECONDS = 0.2f;

// Expects a failure: whatever is not NoAddress gets a "cannot open" text, so Open filters out
// HandedOn first.
std::string KeyFor(const std::string& url, LinkOpening opening) {
    const bool isMail = url.starts_with("mailto:");
    if (opening == LinkOpening::NoAddress)
        return isMail ? "Link.NoMailAddress" : "Link.NoAddress";
    return isMail ? "Link.CannotOpenMail" : "Link.CannotOpen";
}

} // namespace

// Under the top bar and over the gauge below it, which is what matters least while a window is open, and well away
// from the buttons that lead out of the game.
LinkNotice::LinkNotice()
    : plate_(Add<Image>("plate", Place::Top(150, 160, 60), "ui/frames/card")),
      text_(plate_.Add<LocalizedLabel>("text", Place::Fill(Theme::MARGIN, 12, Theme::MARGIN, 12),
                                       Theme::BODY.ShrinkingTo(0.6f), "Link.NoAddress")) {
    ignoresPointer = true;
    plate_.SetActive(false);
    if (Links* links = Links::TryInstance())
        links->failed.Subscribe(*this, [this](const std::string& url) { Say(KeyFor(url, LinkOpening::Failed)); });
}

void LinkNotice::OpenForClick(const std::string& url) {
    Input::HoldTheSecondClick();
    Open(url);
}

void LinkNotice::Open(const std::string& url) {
    // The link is tried even when no notice exists; then only the message is dropped.
    if (const LinkOpening opening = Links::Instance().Open(url); opening != LinkOpening::HandedOn)
        if (LinkNotice* notice = TryInstance())
            notice->Say(KeyFor(url, opening));
}

void LinkNotice::Say(std::string key) {
    text_.SetKey(std::move(key));
    // A plate still on screen keeps its alpha, so a second message does not blink.
    if (!plate_.isActive())
        plate_.SetAlpha(0);
    plate_.SetActive(true);
    // Otherwise the earlier chain would run on and hide the new words too soon. From hidden, a
    // message takes 0.2 + 4 + 0.2 = 4.4 seconds.
    fade_.Stop();
    fade_ = Animate(Tween::Fade(plate_, 1, FADE_SECONDS)
                        .Then(Tween::Delay(SHOWN_SECONDS))
                        .Then(Tween::Fade(plate_, 0, FADE_SECONDS))
                        .OnComplete([this] { plate_.SetActive(false); })
                        .Unscaled());
}

} // namespace corvanta
