// Widgets that place their active children, again whenever those change.
#pragma once

#include "engine/widgets/widget.h"

namespace corvanta {

enum class Axis { Horizontal, Vertical };

class LayoutGroup : public Widget {
public:
    Insets padding;

protected:
    std::vector<Widget*> activeChildren() const;

    void OnChildrenChanged() override { RequestArrange(); }
    void OnResized() override { RequestArrange(); }
};

/// Lines its children up. Each keeps its size, and its placement across the line.
class Stack : public LayoutGroup {
public:
    Stack(Axis axis, float spacing) : axis_(axis), spacing_(spacing) {}

    /// Where the line stands in the room it does not need: 0 at the left or top, 1 at the right or bottom.
    float alignment = 0.5f;

    /// Takes the length that its children need.
    bool hugsContent = false;

protected:
    void Arrange() override;

private:
    Axis axis_;
    float spacing_;
};

class Row : public Stack {
public:
    explicit Row(float spacing = 0) : Stack(Axis::Horizontal, spacing) {}
};

/// Grows downward with its children.
class Column : public Stack {
public:
    explicit Column(float spacing = 0) : Stack(Axis::Vertical, spacing) { hugsContent = true; }
};

/// Gives its children one size and sets them in centred rows. It grows downward with them.
class GridLayout : public LayoutGroup {
public:
    GridLayout(int columns, Vec2 cellSize, Vec2 spacing) : columns_(columns), cellSize_(cellSize), spacing_(spacing) {}

    int columns() const { return columns_; }
    Vec2 cellSize() const { return cellSize_; }
    Vec2 spacing() const { return spacing_; }
    void SetColumns(int columns);
    void SetCellSize(Vec2 cellSize);

protected:
    void Arrange() override;

private:
    int columns_;
    Vec2 cellSize_;
    Vec2 spacing_;
};

} // namespace corvanta
