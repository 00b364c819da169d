// The standard library's own precondition checks are part of every build, the shipped one too: a broken precondition
// ends the program where it is broken.
#include <gmock/gmock.h>

#include <optional>
#include <span>
#include <vector>

namespace corvanta {
namespace {

// Out of line, so that the optimiser sees neither the sizes nor that a result goes unused.
[[gnu::noinline]] int At(const std::vector<int>& values, std::size_t index) { return values[index]; }
[[gnu::noinline]] int First(std::span<const int> values) { return values.front(); }
[[gnu::noinline]] int Value(const std::optional<int>& value) { return *value; }

TEST(LibraryChecksDeathTest, StopAtABrokenPrecondition) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::vector<int> three{1, 2, 3};
    EXPECT_EQ(At(three, 2) + First(three) + Value(4), 8);

    EXPECT_DEATH(At(three, 3), "Assertion '.*' failed");
    EXPECT_DEATH(First({}), "Assertion '.*' failed");
    EXPECT_DEATH(Value(std::nullopt), "Assertion '.*' failed");
}

} // namespace
} // namespace corvanta
