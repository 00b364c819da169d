// A bar that shows a value between zero and a maximum: a sliced fill that grows inside a sliced track.
#pragma once

#include "engine/widgets/image.h"

namespace corvanta {

class Slider : public Image {
public:
    Slider(std::string_view track, std::string_view fill, float padding);

    float value() const { return value_; }
    float maxValue() const { return maxValue_; }

    /// Clamped to the range.
    void SetValue(float value);
    void SetMaxValue(float maxValue);

    Image& fill() { return fill_; }

protected:
    void OnResized() override { SetValue(value_); }

private:
    float padding_;
    Image& fill_;
    float value_ = 0;
    float maxValue_ = 1;
};

} // namespace corvanta
