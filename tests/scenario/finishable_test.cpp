#include "bot/playthrough.h"
#include "support/log_recorder.h"

#include <gmock/gmock.h>

namespace corvanta {
namespace {

using namespace std::chrono_literals;

TEST(ShippedGame, CanBeFinishedWithoutAdsOrPurchases) {
    const LogRecorder log;
    HeadlessGame game(Profiles::Load());

    // Fewer and shorter visits than the benchmark's keep this quick, and only make the game harder to finish.
    PlayLevel(game, {.visit = 3min, .period = 12h, .patience = std::chrono::days(28)});

    EXPECT_EQ(game.Snapshot().map.id, 1);
    EXPECT_THAT(log.failures(), testing::IsEmpty());
}

} // namespace
} // namespace corvanta
