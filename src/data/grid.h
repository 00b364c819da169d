// A rectangle of values by cell. Outside it every cell reads as the default value and ignores writes.
#pragma once

#include "data/point.h"

#include <algorithm>
#include <vector>

namespace corvanta {

template <class T>
class Grid {
public:
    Grid() = default;
    Grid(int width, int height)
        : width_(std::max(width, 0)), height_(std::max(height, 0)), cells_(std::size_t(width_) * height_) {}

    int width() const { return width_; }
    int height() const { return height_; }
    bool Contains(Point cell) const { return cell.x >= 0 && cell.x < width_ && cell.y >= 0 && cell.y < height_; }

    T Get(Point cell) const { return Contains(cell) ? T(cells_[IndexOf(cell)]) : T{}; }

    void Set(Point cell, T value) {
        if (Contains(cell))
            cells_[IndexOf(cell)] = std::move(value);
    }

private:
    std::size_t IndexOf(Point cell) const { return std::size_t(cell.y) * width_ + cell.x; }

    int width_ = 0;
    int height_ = 0;
    std::vector<T> cells_;
};

} // namespace corvanta
