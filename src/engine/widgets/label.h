// A text on the canvas. It shrinks to fit its rectangle as far as its style allows, or, when told to hug its text,
// takes the width or the height that the text needs.
#pragma once

#include "engine/text/text_block.h"
#include "engine/widgets/widget.h"

namespace corvanta {

class Label : public Widget {
public:
    explicit Label(const TextStyle& style, std::string text = {}) : block_(style, std::move(text)) {}

    const std::string& text() const { return block_.text(); }
    void SetText(std::string text);

    const TextStyle& style() const { return block_.style(); }
    void SetStyle(const TextStyle& style);
    void SetColor(Color color) { SetStyle(style().Colored(color)); }

    /// A text that needs more than `most` shrinks instead.
    Label& HugWidth(float most = 1e6f);
    Label& HugHeight();

    bool fits() const { return block_.Fits(size()); }

    /// Where its letters stand on the screen, which may be far less than its rectangle.
    Rect inkedScreenRect() const { return worldTransform().Apply(block_.inkedRect(size())); }

    /// The id of the link under a point of the screen.
    std::optional<std::string> LinkAt(Vec2 screenPoint) const {
        return block_.LinkAt(size(), ScreenToLocal(screenPoint));
    }

protected:
    void Paint(Painter& painter, const Brush& brush) override;
    void OnResized() override { Hug(); }

private:
    void Hug();

    TextBlock block_;
    std::optional<float> mostHuggedWidth_;
    bool hugsHeight_ = false;
};

} // namespace corvanta
