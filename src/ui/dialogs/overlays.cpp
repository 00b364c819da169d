/*
 * Connects two overlays to service events: UpdateRequired opens the update window, and
 * BlockingChanged fades the loading canvas in or out. Both start hidden, and the canvas's active
 * flag tells whether it is up or still fading.
 */
#include "ui/dialogs/overlays.h"

#include "base/log.h"
#include "platform/deployment.h"
#include "services/global.h"
#include "services/store/iaps.h"
#include "ui/dialogs/link_notice.h"

namespace corvanta {
namespace {

constexpr float FADE_SECONDS = 0.2f;

} // namespace

void UpdateGameWindow::OnUpdateClick() { LinkNotice::OpenForClick(Deployment::Instance().settings().storePageUrl()); }

UpdateGameSimpleUI::UpdateGameSimpleUI() : window_(Add<UpdateGameWindow>("window")) {
    window_.SetActive(false);
    Global::Instance().UpdateRequired.Subscribe(*this, Show);
}

BlockingLoading::BlockingLoading() : canvas_(AddCanvas()) {
    canvas_.SetActive(false);
    Iaps::Instance().BlockingChanged.Subscribe(*this, [this](bool isBlocking) { isBlocking ? show() : hide(); });
}

void BlockingLoading::show() {
    if (canvas_.isActive())
        return;
    Log::Info("BlockingLoading show");
    canvas_.SetActive(true);
    canvas_.SetAlpha(0);
    fade_ = Animate(Tween::Fade(canvas_, 1, FADE_SECONDS));
}

void BlockingLoading::hide() {
    if (!canvas_.isActive())
        return;
    Log::Info("BlockingLoading hide");
    // Ends a fade-in that may still be running, which would pull the alpha the other way. The
    // canvas is switched off only when the fade-out completes.
    fade_.Stop();
    fade_ = Animate(Tween::Fade(canvas_, 0, FADE_SECONDS).OnComplete([this] { canvas_.SetActive(false); }));
}

} // namespace corvanta
