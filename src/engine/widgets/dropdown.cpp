/*
 * Shows the selected option in a field and opens the list of all on a click. Open builds the list
 * anew on the scene's canvas, outside the dropdown's own children, which is why OnDisable has to
 * close it. Pick goes through SetOptions, which closes the list and updates the label.
 */
#include "engine/widgets/dropdown.h"

#include "engine/scene/scene.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"

namespace corvanta {
namespace {

constexpr float ARROW_SIZE = 48;
constexpr float LIST_MARGIN = 8;
constexpr float MOST_ROWS_SHOWN = 5.5f;

} // namespace

Dropdown::Dropdown(const FieldLook& look) : look_(look) {
    look_.text = look.text.Left().Literal();
    Add<Image>("frame", look.frame);
    Add<Image>("arrow", Place::MiddleRight(look.padding, Vec2(ARROW_SIZE)), look.arrow);
    label_ = &Add<Label>("text", Place::Fill().InsetX(look.padding, 2 * look.padding + ARROW_SIZE), look_.text);
    OnClick([this] { Open(); });
}

void Dropdown::SetOptions(std::vector<std::string> options, int selected) {
    Close();
    options_ = std::move(options);
    // An index outside the options becomes -1, which leaves the label empty.
    selected_ = selected >= 0 && selected < std::ssize(options_) ? selected : -1;
    label_->SetText(selected_ < 0 ? "" : options_[selected_]);
}

void Dropdown::OnDisable() {
    Button::OnDisable();
    Close();
}

void Dropdown::Open() {
    Close();
    overlay_ = Scene::Instance().canvas().Add("DropdownList", Place::Fill());
    overlay_->pointer().clicked.Subscribe(*this, [this](const PointerEvent&) { Close(); });

    const Rect field = screenRect();
    // With rows 60 high, three options need 3 * 60 + 16 = 196, while eight are held to 5.5 * 60 +
    // 16 = 346 and scroll.
    const float height = std::min(float(options_.size()), MOST_ROWS_SHOWN) * field.height() + 2 * LIST_MARGIN;
    // Opens below the field if there is room down to y = 0, otherwise on top of it.
    const float bottom = field.min.y >= height ? field.min.y - height : field.max.y;
    auto& frame = overlay_->Add<Image>("frame", Place::BottomLeft({field.min.x, bottom}, {field.width(), height}),
                                       look_.focusedFrame);
    auto& rows = frame.Add<ScrollView>("list", Place::Fill(LIST_MARGIN)).SetContent<Column>();
    for (int i = 0; i < std::ssize(options_); ++i) {
        auto& row = rows.Add<Button>(options_[i], Place::Top(0, field.height()));
        // The rows already lie LIST_MARGIN inside the frame, so taking it off lines their text up
        // with the field's.
        row.Add<Label>("text", Place::Fill().InsetX(look_.padding - LIST_MARGIN, look_.padding),
                       i == selected_ ? look_.text.Colored(look_.accent) : look_.text, options_[i]);
        row.OnClick([this, i] { Pick(i); });
    }
}

void Dropdown::Close() {
    if (overlay_)
        overlay_->Destroy();
}

void Dropdown::Pick(int index) {
    // Compared before SetOptions overwrites selected_; listeners are told afterwards, when the new
    // selection is in place.
    const bool isOther = index != selected_;
    SetOptions(options_, index);
    if (isOther)
        changed(index);
}

} // namespace corvanta
