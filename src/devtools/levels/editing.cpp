/*
 * Turns typed text into numbers, saves the design, and builds the bars, captioned fields and icon
 * buttons of the editors. The parsers share one template that has to use up the whole text, and
 * return nothing for a text they refuse. The widget functions add to the parent they are given and
 * return references, so that callers can subscribe to the new controls.
 */
#include "devtools/levels/editing.h"

#include "base/log.h"
#include "data/design/records.h"
#include "ui/states/states.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace corvanta::Editing {
namespace {

template <class T>
std::optional<T> ParseWholly(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    // Stops at the first character that is no part of a number: "12a" stops at the a and is
    // refused, as are a leading space and a number too large for T.
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

constexpr float CAPTION_HEIGHT = 36;

} // namespace

std::optional<int> ParseWhole(std::string_view text) { return ParseWholly<int>(text); }

std::optional<int> ParseSize(std::string_view text) {
    const std::optional<int> size = ParseWhole(text);
    return size && *size >= 1 && *size <= MAX_GRID_SIZE ? size : std::nullopt;
}

// The fields take a decimal comma as well as a point.
std::optional<double> ParseFinite(std::string_view text) {
    std::string pointed(text);
    // "1,5" becomes "1.5"; "1,2,3" becomes "1.2.3", which stops at the second point and is
    // refused.
    std::ranges::replace(pointed, ',', '.');
    const std::optional<double> number = ParseWholly<double>(pointed);
    // from_chars also reads "inf" and "nan", so those are turned away here.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

void SaveDesign() {
    try {
        States::Instance().SaveDB();
    } catch (const std::runtime_error& failure) {
        // A full or broken disk, which the designer can mend and then save again.
        Log::Error("The design could not be saved: {}", failure.what());
    }
}

Widget& AddBar(Widget& window, bool top) {
    const Placement strip = top ? Place::Top(0, BAR_HEIGHT) : Place::Bottom(0, BAR_HEIGHT);
    auto& bar = window.Add<Image>(top ? "topBar" : "bottomBar", strip, "ui/frames/panel");
    bar.blocksPointer = true;
    return bar;
}

InputField& AddField(Widget& parent, std::string name, Placement placement, std::string caption, FieldContent content) {
    // The name is copied here, before it is moved into the field below. Hiding this box hides the
    // caption along with the field.
    Widget& box = parent.Add(name + "Box", placement);
    box.Add<Label>("caption", Place::Top(0, CAPTION_HEIGHT), Theme::BADGE.Colored(Theme::SECONDARY).Left().Literal(),
                   std::move(caption));
    return box.Add<InputField>(std::move(name), Place::Fill(0, CAPTION_HEIGHT + 4, 0, 0), Theme::FIELD, content);
}

SimpleButton& AddIconButton(Widget& parent, std::string name, Placement placement, std::string_view icon,
                            std::string_view color) {
    auto& button = parent.Add<SimpleButton>(std::move(name), placement, color);
    button.Icon(icon);
    return button;
}

TopBar AddTopBar(Widget& window, std::string nameCaption, std::function<void()> onBack, std::function<void()> onSave) {
    Widget& bar = AddBar(window, true);
    Cursor at;
    // Each Next moves x on by the control's width and GAP, so the name field starts at MARGIN +
    // ROW + 16.
    AddIconButton(bar, "back", at.Next(ROW), "ui/icons/back").OnClick(std::move(onBack));
    InputField& name = AddField(bar, "name", at.Next(NAME_WIDTH), std::move(nameCaption));
    InputField& width = AddField(bar, "width", at.Next(NUMBER_WIDTH), "Width", FieldContent::Integer);
    InputField& height = AddField(bar, "height", at.Next(NUMBER_WIDTH), "Height", FieldContent::Integer);
    AddIconButton(bar, "save", Place::TopRight({Theme::MARGIN, ROW_INSET}, Vec2(ROW)), "ui/icons/save", "blue")
        .OnClick(std::move(onSave));
    return {name, width, height};
}

} // namespace corvanta::Editing
