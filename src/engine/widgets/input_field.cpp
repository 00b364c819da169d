/*
 * Turns typed text and keys into edits of a label, with the caret kept as a byte index into its
 * UTF-8 text. Typing and deleting go through Replace, which rewrites the text, moves the caret and
 * raises changed. The field counts as focused while the caret is active, so Focus and OnFocusLost
 * switch the caret before they call MoveCaret, which scrolls and blinks by that state.
 */
#include "engine/widgets/input_field.h"

#include "engine/text/utf8.h"

namespace corvanta {
namespace {

constexpr float CARET_WIDTH = 4;

} // namespace

InputField::InputField(const FieldLook& look, FieldContent content)
    : Image(look.frame), look_(look), content_(content),
      window_(Add("window", Place::Fill().InsetX(look.padding, look.padding))),
      label_(window_.Add<Label>("text", Place::Left(0, 0), look.text.Left().Literal()).HugWidth()),
      caret_(label_.Add<Solid>("caret", Place::MiddleLeft(0, {CARET_WIDTH, look.text.size}), look.accent)) {
    window_.clipsChildren = true;
    caret_.SetActive(false);
    pointer().clicked.Subscribe(*this, [this](const PointerEvent&) { Focus(); });
}

void InputField::SetText(std::string text) {
    label_.SetText(std::move(text));
    MoveCaret(label_.text().size());
}

void InputField::Focus() {
    Input::SetFocus(*this, *this);
    SetSprite(look_.focusedFrame);
    caret_.SetActive(true);
    MoveCaret(text().size());
}

void InputField::OnFocusLost() {
    SetSprite(look_.frame);
    caret_.SetActive(false);
    MoveCaret(0);
    editEnded(std::string(text()));
}

// Tests each character against the text as it stands by then, so a refused one is left out and the
// rest still go in: "1a2" typed into an empty Integer field gives "12".
void InputField::OnText(std::string_view typed) {
    for (std::size_t i = 0; i < typed.size(); i = Utf8::Next(typed, i))
        if (const std::string_view character = typed.substr(i, Utf8::Next(typed, i) - i); Accepts(character))
            Replace(caretIndex_, caretIndex_, character);
}

void InputField::OnKey(Key key) {
    switch (key) {
    case Key::Backspace: return Replace(Utf8::Previous(text(), caretIndex_), caretIndex_, "");
    case Key::Delete: return Replace(caretIndex_, Utf8::Next(text(), caretIndex_), "");
    case Key::Left: return MoveCaret(Utf8::Previous(text(), caretIndex_));
    case Key::Right: return MoveCaret(Utf8::Next(text(), caretIndex_));
    case Key::Home: return MoveCaret(0);
    case Key::End: return MoveCaret(text().size());
    case Key::Enter:
    case Key::Escape: return Input::ClearFocus();
    default: return;
    }
}

bool InputField::Accepts(std::string_view character) const {
    const auto first = static_cast<unsigned char>(character.front());
    // Refuses control characters. The limit counts bytes, so letters of two bytes reach it after
    // 100.
    if (first < ' ' || text().size() + character.size() > MOST_BYTES)
        return false;
    if (content_ == FieldContent::Text)
        return true;
    // Nothing may stand before a minus sign, not even a second one.
    if (caretIndex_ == 0 && text().starts_with('-'))
        return false;
    if (first == '-')
        return caretIndex_ == 0;
    if (first == '.' || first == ',')
        return content_ == FieldContent::Decimal && text().find_first_of(".,") == std::string::npos;
    return first >= '0' && first <= '9';
}

void InputField::Replace(std::size_t from, std::size_t to, std::string_view with) {
    if (from == to && with.empty())
        return;
    // Handlers get this copy, so one that calls SetText does not alter the string it is reading.
    const std::string edited = std::string(text()).replace(from, to - from, with);
    label_.SetText(edited);
    MoveCaret(from + with.size());
    changed(edited);
}

void InputField::MoveCaret(std::size_t index) {
    caretIndex_ = index;
    const float x = TextBlock(label_.style(), text().substr(0, index)).naturalSize().x;
    caret_.SetPosition({x, 0});
    // Shifts the text left just far enough to keep the caret in view: with a window of 300 and the
    // caret at 350, by 54. Without focus the text returns to its start.
    label_.SetPosition({isFocused() ? std::min(0.f, window_.size().x - x - CARET_WIDTH) : 0, 0});

    // Each move starts the blink afresh at full opacity, so the caret does not vanish while the
    // player types.
    blinking_.Stop();
    caret_.SetAlpha(1);
    if (isFocused())
        blinking_ =
            Animate(Tween::Fade(caret_, 0, 0.5f, Ease::InCubic).Loops(Tween::FOREVER, LoopMode::Yoyo).Unscaled());
}

} // namespace corvanta
