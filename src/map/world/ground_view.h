// Draws the ground of a station template: a tile on each ground cell, and a rim that lies on the empty cells around
// it, a quarter of a cell at a time. A quarter's piece follows from its three neighbours, so the rim fits any shape.
#pragma once

#include "data/design/templates.h"
#include "engine/world/sprite_renderer.h"

namespace corvanta {

struct SkinData;

enum class CellFilling {
    Empty,
    Full,
    InnerCorner,
    OuterCorner,
    HorizontalLine,
    HorizontalLineCorner,
    VerticalLine,
    VerticalLineCorner,
};

/// One tile. The two line corners show nothing: the outer corner beside them covers their quarter.
class FieldCellView : public SpriteRenderer {
public:
    void Init(CellFilling type, int rotation, const SkinData& skin);
};

class GroundView {
public:
    /// The template and the skin must last until Deinit. The cell (0, 0) is centred on the origin of `content`.
    void BuildField(const TemplateData& data, SceneObject& content, const SkinData& skin);

    /// Redraws a box of edited cells, corners included, and the cells around it.
    void UpdateCells(Point posMin, Point posMax);

    void Deinit();

    /// The piece of a quarter, by whether there is ground above or below it, beside it, and diagonally.
    static CellFilling FillCorner(bool horSide, bool vertSide, bool corner);

private:
    using Tiles = std::vector<Handle<SceneObject>>;

    void FillCell(Point cell);
    void CreateCell(Point cell, Vec2 offset, CellFilling type, int rotation);
    static void Clear(Tiles& tiles);
    Tiles& TilesAt(Point cell) { return groundObjects_[(cell.x + 1) * (size_.y + 2) + cell.y + 1]; }

    std::vector<Tiles> groundObjects_; ///< For the template and a border of one cell, column by column.
    const TemplateData* data_ = nullptr;
    const SkinData* skin_ = nullptr;
    Handle<SceneObject> content_;
    Point size_;
};

} // namespace corvanta
