// The fixture of the tests that play the game. Such a test fails if anything has logged an error that it did not
// expect.
#pragma once

#include "driver/game_driver.h"

#include <gmock/gmock.h>

namespace corvanta {

class GameTest : public testing::Test, public GameDriver {
protected:
    /// Checks that an error with this text has been logged, and forgives all errors so far.
    void ExpectLoggedFailure(const std::string& text) {
        EXPECT_THAT(log.failures(), testing::Contains(testing::HasSubstr(text)));
        log.Clear();
    }

    void TearDown() override {
        Quit();
        EXPECT_THAT(log.failures(), testing::IsEmpty());
    }
};

} // namespace corvanta
