/*
 * Decides whether the consent dialog is due, shows it and records the answer. GDPRState::Show
 * compares the stored version with the running one and pushes the state when they differ. The
 * accept button leads to OnAccept, which stores the running version before it closes the dialog.
 * The window turns two marked phrases of one text into links and opens the one that is clicked.
 */
#include "ui/loading/gdpr_state.h"

#include "base/build_info.h"
#include "base/text.h"
#include "data/settings.h"
#include "data/utils.h"
#include "platform/clock.h"
#include "platform/deployment.h"
#include "platform/preferences.h"
#include "ui/dialogs/link_notice.h"

#include <fmt/format.h>

namespace corvanta {
namespace {

constexpr auto ACCEPTED_VERSION = "GDPR_ACCEPT_VERSION";

} // namespace

std::string GDPRWindow::wrap(std::string_view tag, std::string txt, std::string_view url) {
    const std::size_t opening = txt.find(tag);
    // A missing first tag hands npos on, so the single test below covers both no tag and a lone
    // one.
    const std::size_t closing = opening == std::string::npos ? opening : txt.find(tag, opening + tag.size());
    if (closing == std::string::npos)
        return txt;
    // The later position goes first, since an insertion at the opening would shift it. With "[1]",
    // "See [1]terms[1]." has its tags at 4 and 12 and ends as "See
    // <u><link="url">terms</link></u>."
    txt.insert(closing, "</link></u>");
    txt.insert(opening, fmt::format("<u><link=\"{}\">", url));
    return ReplaceAll(txt, tag, "");
}

void GDPRWindow::Show() {
    const DeploymentSettings& settings = Deployment::Instance().settings();
    const std::string text = States::Localize("GDPR.Line1");
    textLine1_.SetText(wrap("[2]", wrap("[1]", text, settings.termsOfUseUrl), settings.privacyPolicyUrl));
}

void GDPRWindow::OnPointerClick(const PointerEvent& eventData) {
    if (const std::optional<std::string> address = textLine1_.LinkAt(eventData.position))
        LinkNotice::OpenForClick(*address);
}

void GDPRWindow::OnAcceptButtonClick() { States::State<GDPRState>()->OnAccept(); }

bool GDPRState::Show() {
    if (Preferences::Instance().GetString(ACCEPTED_VERSION) == BuildInfo::version())
        return false;
    States::Instance().Push<GDPRState>();
    return true;
}

void GDPRState::OnEntered() {
    MapDerivedState::OnEntered();

    // One question at a time: the request for a rating waits as if it had just been made.
    Utils::PrefsSetDateTime(Settings::PLAYER_PREFS_LAST_RATEUS_SHOW, Clock::Instance().utcNow());
}

void GDPRState::OnAccept() {
    Preferences::Instance().SetString(ACCEPTED_VERSION, BuildInfo::version());
    Close();
}

} // namespace corvanta
