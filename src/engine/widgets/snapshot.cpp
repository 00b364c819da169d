/*
 * Records a widget tree once as batches, then replays them with this widget's own transform and
 * colour.
 */
#include "engine/widgets/snapshot.h"

#include "engine/screen.h"

namespace corvanta {

Snapshot::Snapshot(Widget& subject) {
    picture_.Begin(Screen::Instance().pixelsPerUnit());
    // Starting from the parent's world transform records the picture in screen coordinates; the
    // subject must have a parent.
    subject.PaintTree(picture_, {subject.parent()->worldTransform()});
    for (const Batch& batch : picture_.batches())
        textures_.emplace_back(batch.texture);
}

void Snapshot::Paint(Painter& painter, const Brush& brush) {
    const Brush fromScreen{brush.transform * Transform{.origin = -Screen::rect().center()}, brush.color};
    auto texture = textures_.begin();
    // The iterator advances even for a batch that is skipped, which keeps textures and batches
    // paired.
    for (const Batch& batch : picture_.batches())
        if (texture++->get() == batch.texture)
            painter.Repeat(fromScreen, batch, picture_.pixelsPerUnit());
}

} // namespace corvanta
