// How input fields and dropdowns look; the game's theme fills it in.
#pragma once

#include "engine/text/text_style.h"

#include <string_view>

namespace corvanta {

struct FieldLook {
    std::string_view frame;
    std::string_view focusedFrame;
    std::string_view arrow;
    TextStyle text;
    Color accent;
    float padding = 24;
};

} // namespace corvanta
