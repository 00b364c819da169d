/*
 * Keeps a widget's size in step with its text, for labels that hug, and skips painting outside the
 * clip.
 */
#include "engine/widgets/label.h"

namespace corvanta {

void Label::SetText(std::string text) {
    if (block_.SetText(std::move(text)))
        Hug();
}

void Label::SetStyle(const TextStyle& style) {
    if (block_.SetStyle(style))
        Hug();
}

Label& Label::HugWidth(float most) {
    mostHuggedWidth_ = most;
    Hug();
    return *this;
}

Label& Label::HugHeight() {
    hugsHeight_ = true;
    Hug();
    return *this;
}

// Setting a size leads back here through OnResized; that ends once Resolve finds the size
// unchanged. Width comes first because the height is measured for it.
void Label::Hug() {
    if (mostHuggedWidth_)
        SetWidth(std::min(std::ceil(block_.naturalSize().x), *mostHuggedWidth_));
    if (hugsHeight_ && size().x > 0)
        SetHeight(std::ceil(block_.naturalSize(size().x).y));
}

void Label::Paint(Painter& painter, const Brush& brush) {
    // Grown by the text size, so letters that reach past the rectangle are not dropped too early.
    if (brush.transform.Apply(rect().Grown(style().size)).Overlaps(painter.clip()))
        block_.Paint(painter, brush, size());
}

} // namespace corvanta
