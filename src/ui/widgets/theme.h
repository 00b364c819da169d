// The one look of every screen: colours, type and spacing, in canvas units. A layout derives what else it needs from
// these, as in `Theme::NAME.Left()`.
#pragma once

#include "base/vectors.h"
#include "data/enums.h"
#include "engine/widgets/field_look.h"

namespace corvanta::Theme {

inline constexpr Color INK = Color::Hex(0x151936);
inline constexpr Color SPACE = Color::Hex(0x0F1038);
inline constexpr Color PANEL = Color::Hex(0x1D2452);
inline constexpr Color CARD = Color::Hex(0x303B7C);
inline constexpr Color WHITE;
inline constexpr Color SECONDARY = Color::Hex(0xB4C2E4);
inline constexpr Color HOLOGRAM = Color::Hex(0x5FE6FF);
inline constexpr Color MONEY = Color::Hex(0x8CF08A);
inline constexpr Color ENERGY = Color::Hex(0xFFD23E);
inline constexpr Color SCIENCE = Color::Hex(0xCDA6FF);
inline constexpr Color ALERT = Color::Hex(0xFF7A7A);
inline constexpr Color DIM = Color::Hex(0x0B0D26, 0.55f);

// On dark panels.
inline constexpr TextStyle COUNTER{.size = 50, .bold = true};
inline constexpr TextStyle NAME{.size = 44, .bold = true};
inline constexpr TextStyle RATE{.size = 30, .bold = true};
inline constexpr TextStyle BADGE{.size = 26, .bold = true};
inline constexpr TextStyle BODY{.size = 38, .wraps = true};
inline constexpr TextStyle DESCRIPTION{.size = 30, .color = SECONDARY, .wraps = true};

// Over colour and pictures, where letters need a stroke of ink.
inline constexpr TextStyle BUTTON{.size = 40, .bold = true, .outline = 4, .outlineColor = INK, .smallestScale = 0.6f};
inline constexpr TextStyle TITLE = BUTTON.Sized(56);

inline constexpr float MARGIN = 24;
inline constexpr float GAP = 20;
inline constexpr float TOUCH = 120; ///< The least height of anything to tap.
inline constexpr float CARD_HEIGHT = 184;
inline constexpr Vec2 WIDE_BUTTON{400, TOUCH};

inline constexpr float OPEN_SECONDS = 0.28f;
inline constexpr float CLOSE_SECONDS = 0.18f;

inline constexpr FieldLook FIELD{.frame = "ui/frames/input",
                                 .focusedFrame = "ui/frames/input_focused",
                                 .arrow = "ui/icons/arrow_down",
                                 .text = TextStyle{.size = 38}.Left(),
                                 .accent = HOLOGRAM};

constexpr Color ColorOf(Currency currency) {
    return currency == Currency::Money ? MONEY : currency == Currency::Research ? SCIENCE : ENERGY;
}

constexpr std::string_view IconOf(Currency currency) {
    return currency == Currency::Money      ? "ui/icons/money"
           : currency == Currency::Research ? "ui/icons/science"
                                            : "ui/icons/energy";
}

} // namespace corvanta::Theme
