/*
 * Keeps the tiles of each cell in a grid that reaches one cell beyond the template, because the
 * rim of the outermost ground lies there. BuildField sets up the grid, and UpdateCells clears and
 * refills a box of it, for the first drawing as well as for edits. FillCell gives a ground cell
 * one full tile, and an empty one up to four quarter pieces.
 */
#include "map/world/ground_view.h"

#include "data/settings.h"
#include "map/sorting_layers.h"
#include "services/asset_registry.h"
#include "services/assets/async_utils.h"

namespace corvanta {
namespace {

// One quarter of a cell: the diagonal step towards it, and the index of its piece in the skin's
// lists.
struct Quarter {
    Point direction;
    int rotation;
};

constexpr Quarter QUARTERS[] = {{{-1, -1}, 1}, {{-1, 1}, 0}, {{1, 1}, 3}, {{1, -1}, 2}};

AssetReference PieceOf(const SkinData& skin, CellFilling type, int rotation) {
    switch (type) {
    case CellFilling::Full: return skin.full;
    case CellFilling::InnerCorner: return skin.innerCorners.at(rotation);
    case CellFilling::OuterCorner: return skin.outerCorners.at(rotation);
    case CellFilling::HorizontalLine: return skin.horizontalLines.at(rotation);
    case CellFilling::VerticalLine: return skin.verticalLines.at(rotation);
    default: return {};
    }
}

} // namespace

void FieldCellView::Init(CellFilling type, int rotation, const SkinData& skin) {
    sortingLayer = SortingLayer::GROUND;
    // An outer corner lies one step above the other pieces.
    sortingOrder = skin.sortingOrder + (type == CellFilling::OuterCorner ? 1 : 0);
    color.a = skin.alpha;
    if (AssetReference piece = PieceOf(skin, type, rotation); !piece.empty())
        StartRoutine(AsyncUtils::SetSpriteToSpriteRenderer(std::move(piece), *this));
}

void GroundView::BuildField(const TemplateData& data, SceneObject& content, const SkinData& skin) {
    // Has to come first: it destroys the old tiles and then resets every member, so it would wipe
    // what is set below.
    Deinit();
    data_ = &data;
    content_ = content;
    skin_ = &skin;
    size_ = {data.width, data.height};
    // A template of 3 by 2 cells needs 5 by 4, or 20 entries.
    groundObjects_.resize(std::size_t(size_.x + 2) * (size_.y + 2));
    UpdateCells(Point::zero, size_ - Point(1, 1));
}

void GroundView::UpdateCells(Point posMin, Point posMax) {
    if (data_ == nullptr)
        return;
    // A changed cell also changes the rim on its neighbours, so the box grows by one each way. The
    // clamps keep it within the border: for a width of 3, x runs from -1 to 3 at most.
    for (int x = std::max(posMin.x, 0) - 1; x <= std::min(posMax.x + 1, size_.x); ++x)
        for (int y = std::max(posMin.y, 0) - 1; y <= std::min(posMax.y + 1, size_.y); ++y) {
            Clear(TilesAt({x, y}));
            FillCell({x, y});
        }
}

void GroundView::Deinit() {
    for (Tiles& tiles : groundObjects_)
        Clear(tiles);
    *this = {};
}

CellFilling GroundView::FillCorner(bool horSide, bool vertSide, bool corner) {
    // With ground on both sides the diagonal makes no difference.
    if (horSide && vertSide)
        return CellFilling::InnerCorner;
    if (horSide)
        return corner ? CellFilling::HorizontalLine : CellFilling::HorizontalLineCorner;
    if (vertSide)
        return corner ? CellFilling::VerticalLine : CellFilling::VerticalLineCorner;
    return corner ? CellFilling::OuterCorner : CellFilling::Empty;
}

void GroundView::FillCell(Point cell) {
    // For a border cell this asks about places up to two cells outside the template, so
    // GetGroundAt has to accept them.
    const auto isGround = [&](Point step) { return data_->GetGroundAt(cell + step); };
    if (isGround(Point::zero))
        return CreateCell(cell, Vec2(0), CellFilling::Full, 0);

    for (const auto& [direction, rotation] : QUARTERS) {
        // Take an empty cell with ground to its right and lower right only. Its quarter (1, -1)
        // gets a VerticalLine, and (1, 1) a VerticalLineCorner, which shows no sprite.
        const CellFilling type =
            FillCorner(isGround({0, direction.y}), isGround({direction.x, 0}), isGround(direction));
        // The middle of a quarter lies a quarter of a cell from the middle of the cell, along both
        // axes.
        if (type != CellFilling::Empty)
            CreateCell(cell, MapUtils::CoordsToVector(direction) / 4.f, type, rotation);
    }
}

void GroundView::CreateCell(Point cell, Vec2 offset, CellFilling type, int rotation) {
    auto& tile = content_->Add<FieldCellView>("Cell");
    tile.SetPosition(MapUtils::CoordsToVector(cell) + offset);
    tile.Init(type, rotation, *skin_);
    TilesAt(cell).emplace_back(tile);
}

void GroundView::Clear(Tiles& tiles) {
    // The list is emptied before the tiles are destroyed, and a handle whose tile is already gone
    // is passed over.
    for (const auto& tile : std::exchange(tiles, {}))
        if (tile)
            tile->Destroy();
}

} // namespace corvanta
