// A still picture of how a widget looked, to move and fade when the widget itself is already gone. It is meant to
// fill the screen, and to last a moment: it borrows the textures that the widget was painted from.
#pragma once

#include "engine/widgets/widget.h"

namespace corvanta {

class Snapshot final : public Widget {
public:
    explicit Snapshot(Widget& subject);

private:
    void Paint(Painter& painter, const Brush& brush) override;

    Painter picture_;
    std::vector<Handle<const Texture>> textures_; ///< One for each batch of the picture.
};

} // namespace corvanta
