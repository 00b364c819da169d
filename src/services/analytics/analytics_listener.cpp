/*
 * Forwards game entity changes to Analytics, and passes level values to AnalyticsTracker on
 * research and ascension. Init registers for the "any" events on an entity of its own and for
 * ascension on the ascension entity, and Deinit undoes both.
 */
#include "services/analytics/analytics_listener.h"

#include "base/saturate.h"
#include "services/analytics/analytics.h"
#include "services/analytics/analytics_tracker.h"
#include "simulation/map_logic.h"

namespace corvanta {

void AnalyticsListener::Init(Contexts& contexts, const MapLogic& logic) {
    logic_ = &logic;
    listener_ = contexts.game().CreateEntity();
    listener_.AddAnyResearchListener(this);
    listener_.AddAnyUpgradeListener(this);
    listener_.AddAnyStationListener(this);
    listener_.AddAnyEngineerSentEventListener(this);
    ascension_ = contexts.game().ascensionEntity();
    ascension_.AddAscensionListener(this);
}

void AnalyticsListener::Deinit() {
    logic_ = nullptr;
    // The ascension entity belongs to the game context, so only the listener is taken off it; the
    // exchange leaves an empty handle behind.
    std::exchange(ascension_, {}).RemoveAscensionListener(this);
    listener_.Reset();
}

void AnalyticsListener::OnAnyResearch(GameEntity, const std::string& id) {
    Analytics::Research(id);
    if (logic_)
        AnalyticsTracker::Instance().eventLevelUp(logic_->GetResearchLevel());
}

void AnalyticsListener::OnAnyUpgrade(GameEntity, const std::string& id, int level) { Analytics::Upgrade(id, level); }

void AnalyticsListener::OnAnyEngineerSentEvent(GameEntity, GameEntity obstacle, bool forward) {
    if (forward && obstacle)
        Analytics::EngineerSent(obstacle.position().stationId);
}

void AnalyticsListener::OnAscension(GameEntity, int value) {
    Analytics::Ascension(value);
    // Multiplying by 100.0 works in double, so a large value cannot overflow int before Saturate
    // gets it; 3 gives 300.
    AnalyticsTracker::Instance().eventLevelUp(Saturate(value * 100.0));
}

void AnalyticsListener::OnAnyStation(GameEntity, int id, bool isPaid) { Analytics::StationBought(id, isPaid); }

} // namespace corvanta
