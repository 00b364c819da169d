/*
 * Takes the z = 0 slice of stb's Perlin noise; whole-number coordinates give 0.5.
 */
#include "engine/noise.h"

#define STB_PERLIN_IMPLEMENTATION
#include <stb/stb_perlin.h>

#include <algorithm>

namespace corvanta {

float PerlinNoise(float x, float y) { return std::clamp(0.5f + 0.7f * stb_perlin_noise3(x, y, 0, 0, 0, 0), 0.f, 1.f); }

} // namespace corvanta
