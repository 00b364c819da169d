/*
 * Draws numbers from the 64-bit Mersenne Twister held by Instance().
 */
#include "base/random.h"

#include <random>

namespace corvanta {

struct Random::Generator : std::mt19937_64 {
    using std::mt19937_64::mt19937_64;
};

Random::Random(std::uint64_t seed) : generator_(std::make_unique<Generator>(seed)) {}

// Defined here because destroying the pointer needs the complete Generator.
Random::~Random() = default;

int Random::Range(int min, int max) {
    // The upper bound is exclusive: (1, 4) gives 1, 2 or 3. An empty range gives min without a
    // draw.
    return max <= min ? min : std::uniform_int_distribution(min, max - 1)(*Instance().generator_);
}

float Random::Range(float min, float max) {
    return min + (max - min) * std::uniform_real_distribution<float>()(*Instance().generator_);
}

} // namespace corvanta
