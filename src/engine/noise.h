// Smooth noise that is the same on every run.
#pragma once

namespace corvanta {

/// Between 0 and 1.
float PerlinNoise(float x, float y);

} // namespace corvanta
