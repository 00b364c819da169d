// The curves along which tweens and keyframes move.
#pragma once

namespace corvanta {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutSine, InBack, OutBack, OutBounce, Step };

/// Maps 0 to 0 and 1 to 1; the Back curves overshoot in between.
float Evaluate(Ease ease, float t);

} // namespace corvanta
