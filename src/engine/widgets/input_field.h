// One line that the player types into. A tap gives it the keyboard; Enter, Escape or a tap elsewhere ends the edit.
#pragma once

#include "base/event.h"
#include "engine/input/input.h"
#include "engine/widgets/field_look.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

namespace corvanta {

/// Which characters a field takes. A number field can still hold "-" or nothing, so its text must be checked.
enum class FieldContent { Text, Integer, Decimal };

class InputField : public Image, KeyboardFocus {
public:
    static constexpr std::size_t MOST_BYTES = 200;

    explicit InputField(const FieldLook& look, FieldContent content = FieldContent::Text);

    /// Raised only by what the player types, never by SetText.
    Event<const std::string&> changed;
    Event<const std::string&> editEnded;

    const std::string& text() const { return label_.text(); }
    void SetText(std::string text);

    bool isFocused() const { return caret_.isActive(); }

private:
    void OnText(std::string_view typed) override;
    void OnKey(Key key) override;
    void OnFocusLost() override;
    void OnResized() override { MoveCaret(caretIndex_); }

    void Focus();
    bool Accepts(std::string_view character) const;
    void Replace(std::size_t from, std::size_t to, std::string_view with);
    void MoveCaret(std::size_t index);

    FieldLook look_;
    FieldContent content_;
    Widget& window_;
    Label& label_;
    Solid& caret_;
    std::size_t caretIndex_ = 0;
    TweenHandle blinking_;
};

} // namespace corvanta
