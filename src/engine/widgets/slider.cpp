#include "engine/widgets/slider.h"

namespace corvanta {

Slider::Slider(std::string_view track, std::string_view fill, float padding)
    : Image(track), padding_(padding), fill_(Add<Image>("fill", Place::Left(padding, 0, padding), fill)) {}

void Slider::SetMaxValue(float maxValue) {
    maxValue_ = maxValue;
    SetValue(value_);
}

void Slider::SetValue(float value) {
    value_ = value > 0 ? std::min(value, maxValue_) : 0;
    const float width = maxValue_ > 0 ? (size().x - 2 * padding_) * value_ / maxValue_ : 0;

    // A fill shorter than its two rounded ends is cut off rather than squeezed.
    const float shortest = fill_.size().y;
    fill_.SetWidth(std::max(width, shortest));
    fill_.fillAmount = width < shortest ? width / shortest : 1;
}

} // namespace corvanta
