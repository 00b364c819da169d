// What the editors share: the numbers typed into their fields, saving the design, and the bars of their screens.
// A text that is not what a field wants is refused whole, so a stray letter never changes the design.
#pragma once

#include "engine/widgets/input_field.h"
#include "ui/widgets/simple_button.h"
#include "ui/widgets/theme.h"

#include <functional>
#include <optional>
#include <string_view>

namespace corvanta::Editing {

/// A whole number, with nothing before or after it.
std::optional<int> ParseWhole(std::string_view text);

/// The width or height of a level or a template: a whole number from 1 to MAX_GRID_SIZE.
std::optional<int> ParseSize(std::string_view text);

/// A finite number, with a decimal point or comma.
std::optional<double> ParseFinite(std::string_view text);

/// Writes the design database for the designer to ship. A failure is logged, and nothing is said to have worked.
void SaveDesign();

// ---- The look

/// The height of the bars above and below an editor's map, which leave it the middle 80% of the screen.
inline constexpr float BAR_HEIGHT = 192;

/// The controls on a bar: their height, the space above them, and the space between two of them.
inline constexpr float ROW = Theme::TOUCH;
inline constexpr float ROW_INSET = (BAR_HEIGHT - ROW) / 2;
inline constexpr float GAP = 16;

inline constexpr float NAME_WIDTH = 360;
inline constexpr float NUMBER_WIDTH = 170;

/// Places controls from the left of a bar, one after another.
struct Cursor {
    float x = Theme::MARGIN;

    Placement Next(float width, float inset = ROW_INSET) {
        const Placement placement = Place::TopLeft({x, inset}, {width, ROW});
        x += width + GAP;
        return placement;
    }
};

/// A bar along the top or the bottom of the screen, on which the editor's controls stand.
Widget& AddBar(Widget& window, bool top);

/// A field with a small caption above it, both inside `placement`.
InputField& AddField(Widget& parent, std::string name, Placement placement, std::string caption,
                     FieldContent content = FieldContent::Text);

/// A square steel button with an icon.
SimpleButton& AddIconButton(Widget& parent, std::string name, Placement placement, std::string_view icon,
                            std::string_view color = "steel");

/// The fields of the bar along the top of an editor, which stand between its back and save buttons.
struct TopBar {
    InputField& name;
    InputField& width;
    InputField& height;
};

TopBar AddTopBar(Widget& window, std::string nameCaption, std::function<void()> onBack, std::function<void()> onSave);

} // namespace corvanta::Editing
