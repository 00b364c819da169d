// The monkey in each scene. A short run by default; CORVANTA_SOAK_EVENTS sets another length, and CORVANTA_SOAK_SEED
// another seed, to replay a failure or to soak for a long while; CORVANTA_SOAK_TRACE=1 writes every event.
#include "soak/monkey.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>

namespace corvanta {
namespace {

long FromEnvironment(const char* name, long fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::atol(value) : fallback;
}

class Soak : public testing::TestWithParam<MonkeyScene> {};

TEST_P(Soak, TheMonkeyBreaksNoRule) {
    const MonkeyOptions options{.seed = static_cast<std::uint64_t>(FromEnvironment("CORVANTA_SOAK_SEED", 20261229)),
                                .events = FromEnvironment("CORVANTA_SOAK_EVENTS", 1200),
                                .trace = FromEnvironment("CORVANTA_SOAK_TRACE", 0) != 0};
    Monkey monkey(GetParam(), options);
    const MonkeyReport report = monkey.Run();
    std::cout << report.Summary();
    EXPECT_EQ(report.events, options.events);
    EXPECT_GT(report.homecomings, options.events / options.eventsBetweenHomecomings);
}

// A scene is one line: its kind, and the class of the state at its root, which every screen must lead back to.
INSTANTIATE_TEST_SUITE_P(Scenes, Soak,
                         testing::Values(MonkeyScene{SceneKind::Game, "MapState"},
                                         MonkeyScene{SceneKind::Developer, "StartupState"}),
                         [](const testing::TestParamInfo<MonkeyScene>& scene) { return NameOf(scene.param.kind); });

TEST(MemoryLevel, IsToldFromGrowth) {
    const std::size_t MiB = 1 << 20;
    Monkey::CheckLevelsOff(
        {100 * MiB, 140 * MiB, 150 * MiB, 148 * MiB, 152 * MiB, 151 * MiB, 150 * MiB, 153 * MiB, 149 * MiB});
    EXPECT_THROW(Monkey::CheckLevelsOff({100 * MiB, 110 * MiB, 120 * MiB, 130 * MiB, 140 * MiB, 150 * MiB, 200 * MiB,
                                         250 * MiB, 300 * MiB}),
                 std::runtime_error);
}

} // namespace
} // namespace corvanta
