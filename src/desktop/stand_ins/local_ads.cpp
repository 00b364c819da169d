/*
 * Plays the part of an ad service through one placeholder at a time. Loading, showing and closing
 * post their events to answers_, and Poll raises them later, so a caller does not get an answer
 * inside its own call. PlaceholderOpened is the exception: Show raises it at once.
 */
#include "desktop/stand_ins/local_ads.h"

#include <algorithm>

namespace corvanta {

void LocalAds::Advance(double seconds) {
    if (placeholder_)
        placeholder_->secondsLeft = std::max(0.0, placeholder_->secondsLeft - seconds);
}

void LocalAds::Close() {
    if (!placeholder_)
        return;
    // The placeholder is emptied now and its copy travels with the answer, so a second Close does
    // nothing and the time left is the one at closing.
    answers_.Post([this, ad = *std::exchange(placeholder_, {})] {
        Unit& shown = UnitOf(ad.format);
        if (ad.format == AdFormat::Rewarded && ad.secondsLeft == 0) {
            ++shown.rewards;
            EventsOf(ad.format).ReceivedReward(shown.id);
        }
        EventsOf(ad.format).Hidden(shown.id);
    });
}

void LocalAds::Initialize(const std::string&) {
    answers_.Post([this] {
        initialized_ = true;
        Initialized();
    });
}

void LocalAds::Load(AdFormat format, const std::string& unitId) {
    answers_.Post([this, format, unitId] {
        Unit& loaded = UnitOf(format);
        loaded.id = unitId;
        loaded.isLoaded = true;
        ++loaded.loads;
        EventsOf(format).Loaded(unitId);
    });
}

void LocalAds::Show(AdFormat format, const std::string& unitId, const std::string& placement) {
    // Even a failed attempt uses up the load, so another Load must come before the next Show.
    const bool wasLoaded = std::exchange(UnitOf(format).isLoaded, false);
    if (!wasLoaded || placeholder_ || !PlaceholderOpened.hasListeners()) {
        answers_.Post([this, format, unitId] { EventsOf(format).DisplayFailed(unitId, ERROR_CANNOT_DISPLAY); });
        return;
    }

    ++UnitOf(format).shows;
    const Placeholder ad{format, placement, format == AdFormat::Rewarded ? REWARDED_SECONDS : INTERSTITIAL_SECONDS};
    placeholder_ = ad;
    // Posted before the listener hears of the ad, so Displayed is queued ahead of Hidden even if
    // that listener closes at once. The local copy `ad` stays valid through such a Close.
    answers_.Post([this, format, unitId] { EventsOf(format).Displayed(unitId); });
    PlaceholderOpened(ad);
}

} // namespace corvanta
