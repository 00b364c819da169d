/*
 * Places active children in a line or a grid. Each Arrange adds up the length needed, sets the
 * container's own length where it is meant to follow, and then writes the children's placements.
 */
#include "engine/widgets/layout_groups.h"

namespace corvanta {

std::vector<Widget*> LayoutGroup::activeChildren() const {
    std::vector<Widget*> widgets;
    for (const auto& child : children())
        if (child->isActive() && child->asWidget())
            widgets.push_back(child->asWidget());
    return widgets;
}

void Stack::Arrange() {
    const bool isRow = axis_ == Axis::Horizontal;
    const int axis = isRow ? 0 : 1;
    const std::vector<Widget*> items = activeChildren();

    float needed = isRow ? padding.left + padding.right : padding.top + padding.bottom;
    // Spacing goes between items only: three of 50 with spacing 5 and paddings of 10 need 180.
    for (const Widget* item : items)
        needed += item->size()[axis] + (item == items.front() ? 0 : spacing_);
    if (hugsContent)
        isRow ? SetWidth(needed) : SetHeight(needed);

    // Alignment splits the room left over: 180 needed in 300 at 0.5 starts 60 beyond the padding.
    float along = (isRow ? padding.left : padding.top) + (size()[axis] - needed) * alignment;
    for (Widget* item : items) {
        Placement placement = item->placement();
        // Anchored at the left or the top. Since y points up, a column's offsets are negative.
        placement.anchorMin[axis] = placement.anchorMax[axis] = placement.pivot[axis] = isRow ? 0 : 1;
        placement.offset[axis] = isRow ? along : -along;
        // With the anchors together nothing stretches any more, so the full resolved length has to
        // be written here.
        placement.size[axis] = item->size()[axis];
        item->SetPlacement(placement);
        along += placement.size[axis] + spacing_;
    }
}

void GridLayout::SetColumns(int columns) {
    // Arrange divides by this, so it must not be zero.
    columns_ = std::max(columns, 1);
    RequestArrange();
}

void GridLayout::SetCellSize(Vec2 cellSize) {
    cellSize_ = cellSize;
    RequestArrange();
}

void GridLayout::Arrange() {
    const std::vector<Widget*> items = activeChildren();
    const int count = static_cast<int>(items.size());
    // Rounded up: 7 items in 3 columns take 3 rows.
    const int rows = (count + columns_ - 1) / columns_;
    const Vec2 pitch = cellSize_ + spacing_;
    // The last row has no spacing below it; the maximum keeps an empty grid from going below its
    // padding.
    SetHeight(padding.top + padding.bottom + std::max(float(rows) * pitch.y - spacing_.y, 0.f));

    // Measured from the middle: three columns with a pitch of 110 and equal paddings stand at
    // -110, 0 and 110.
    const float firstX = (padding.left - padding.right - float(columns_ - 1) * pitch.x) / 2;
    for (int i = 0; i < count; ++i) {
        const Vec2 step = Vec2(i % columns_, i / columns_) * pitch;
        items[i]->SetPlacement(Place::TopCenter(padding.top + step.y, cellSize_).Moved(firstX + step.x, 0));
    }
}

} // namespace corvanta
