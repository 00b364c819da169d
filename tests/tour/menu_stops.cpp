// The menu and the dialogs that it opens.

#include "tour/tour.h"

namespace corvanta {
namespace {

TOUR_STOP(menu) {
    guide.Play();
    guide.Tap("BottomBar/menu");
}

TOUR_STOP(menuResetAsked) {
    guide.Play();
    guide.Tap("BottomBar/menu");
    for (int question = 0; question < 2; ++question) {
        guide.Wait(0.5); // A tap counts once the caption has been read.
        guide.Tap("Menu/reset");
    }
}

// A button whose link has nowhere to go says so.
TOUR_STOP(menuLinkWithoutAddress) {
    guide.platform.deployment.settings().chatUrl.clear();
    guide.Play();
    guide.Tap("BottomBar/menu");
    guide.Tap("Menu/community");
}

TOUR_STOP(menuMailWithoutAddress) {
    guide.platform.deployment.settings().supportEmail.clear();
    guide.Play();
    guide.Tap("BottomBar/menu");
    guide.Tap("Menu/support");
}

TOUR_STOP(menuMailWithoutApp) {
    guide.platform.links.canOpen = false;
    guide.Play();
    guide.Tap("BottomBar/menu");
    guide.Tap("Menu/support");
}

TOUR_STOP(menuReadyToAscend) {
    PlayerSave save = TourGuide::Researched(TourGuide::Busy());
    save.economic.premiumLevel = 1;
    guide.Play(save);
    guide.Tap("BottomBar/menu");
}

TOUR_STOP(rating) {
    guide.Play();
    guide.Tap("BottomBar/menu");
    guide.Tap("Menu/rate");
    guide.settleSeconds = 2; // The stars and the button have popped in.
}

TOUR_STOP(ratingChosen) {
    guide.Play();
    guide.Tap("BottomBar/menu");
    guide.Tap("Menu/rate");
    guide.Wait(1.2);
    guide.Tap("Rate/star4");
}

// The player left the game while the dialog was open, and came back: the earnings open in front of it.
TOUR_STOP(earningsOverRating) {
    guide.Play(TourGuide::Busy());
    guide.Tap("BottomBar/menu");
    guide.Tap("Menu/rate");
    guide.Wait(1.2);
    guide.Suspend(std::chrono::hours(2));
}

} // namespace
} // namespace corvanta
