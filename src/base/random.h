// The game's random numbers. Whoever makes the service chooses the seed, so a test plays the same game every time.
#pragma once

#include "base/service.h"

#include <cstdint>
#include <memory>

namespace corvanta {

class Random : public Service<Random> {
public:
    explicit Random(std::uint64_t seed);
    ~Random();

    /// A whole number from min up to, but not including, max; min when that range is empty.
    static int Range(int min, int max);

    /// A number between min and max.
    static float Range(float min, float max);

    /// A number between 0 and 1.
    static float Value() { return Range(0.f, 1.f); }

private:
    struct Generator;
    std::unique_ptr<Generator> generator_;
};

} // namespace corvanta
