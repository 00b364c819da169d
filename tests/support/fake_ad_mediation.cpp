/*
 * Plays an ad network whose answers wait in a queue: Initialize, Load and Show return first, and
 * their outcome arrives when Poll runs answers_. Show puts an ad into showing, and Finish or Close
 * ends it.
 */
#include "support/fake_ad_mediation.h"

namespace corvanta {

void FakeAdMediation::Finish() {
    if (showing.value().format == AdFormat::Rewarded)
        answers_.Post([this, ad = *showing] { EventsOf(ad.format).ReceivedReward(ad.unitId); });
    Close();
}

void FakeAdMediation::Close() {
    // Empties showing at once, while the queued Hidden keeps its own copy of the ad. With no ad
    // open, value() throws.
    answers_.Post([this, ad = std::exchange(showing, {}).value()] { EventsOf(ad.format).Hidden(ad.unitId); });
}

void FakeAdMediation::EndRun() {
    answers_.Clear();
    loaded_.clear();
    showing.reset();
}

void FakeAdMediation::Initialize(const std::string&) {
    answers_.Post([this] { Initialized(); });
}

void FakeAdMediation::Load(AdFormat format, const std::string& unitId) {
    ++loadRequests[format];
    answers_.Post([this, format, unitId] {
        // Read when the answer runs, so a loadError set after Load still counts; Show reads
        // displayError immediately.
        if (loadError)
            return EventsOf(format).LoadFailed(unitId, *loadError);
        loaded_.insert(format);
        EventsOf(format).Loaded(unitId);
    });
}

void FakeAdMediation::Show(AdFormat format, const std::string& unitId, const std::string& placement) {
    loaded_.erase(format);
    if (displayError) {
        answers_.Post([this, format, unitId, code = *displayError] { EventsOf(format).DisplayFailed(unitId, code); });
        return;
    }
    showing = Ad{format, unitId, placement};
    answers_.Post([this, format, unitId] { EventsOf(format).Displayed(unitId); });
}

} // namespace corvanta
