/*
 * Fills `env` with one hidden decoration object per station whose template is found. Decorate
 * first gathers the ground of all those stations into one set of level cells. DecorateRim then
 * walks a shape once for each side and adds the cells it fills to that same set, so later sides
 * and stations keep clear of them. The order of the stations and of RIMS therefore decides who
 * gets a contested cell.
 */
#include "map/world/map_content.h"

#include "base/random.h"
#include "data/design/levels.h"
#include "data/design/templates.h"
#include "data/settings.h"
#include "engine/assets/assets.h"
#include "engine/world/sprite_renderer.h"
#include "map/sorting_layers.h"
#include "map/views/building_art.h"

#include <unordered_set>

namespace corvanta {
namespace {

using Cells = std::unordered_set<Point>;

struct Rim {
    Point outward;
    const char* pictures;
    int spacing; ///< Cells of rim to a decoration.
};

constexpr Rim RIMS[] = {{Point::up, "world/decor/back_", 3},
                        {Point::down, "world/decor/front_", 3},
                        {Point::left, "world/decor/left_", 4},
                        {Point::right, "world/decor/right_", 4}};

/// A decoration fills the cell beyond the rim, and must keep clear of whatever lies around that cell.
bool HasRoom(const Cells& taken, Point cell, Point outward) {
    const Point beyond = cell + outward;
    // Swapping the coordinates gives the direction along the rim: for cell (2, 5) and outward (0,
    // 1), the cells tested are (2, 6), (2, 7), (3, 6) and (1, 6).
    const Point along(outward.y, outward.x);
    return std::ranges::none_of(std::array{beyond, beyond + outward, beyond + along, beyond - along},
                                [&](Point neighbour) { return taken.contains(neighbour); });
}

SceneObject& AddPiece(SceneObject& decoration, const Sprite& picture) {
    // A sprite made of parts leaves this renderer without a picture, as the parts draw it; the
    // random offset keeps equal pieces from moving in step.
    auto& piece = decoration.Add<SpriteRenderer>("Piece", picture.parts.empty() ? &picture : nullptr);
    piece.sortingLayer = SortingLayer::DECORATION;
    for (const Sprite* part : picture.parts)
        AddPart(piece, picture, *part).sortingLayer = SortingLayer::DECORATION;
    if (!picture.parts.empty())
        AddCulledAnimator(piece, Share(IdleMotions(picture.parts))).SetFloat("offset", Random::Value());
    return piece;
}

void DecorateRim(SceneObject& decoration, const Rim& rim, const TemplateData& shape, Point origin, Cells& taken) {
    const std::vector<const Sprite*> pictures = Assets::SpritesUnder(rim.pictures);
    // Starting from the template's id keeps the choice repeatable: id 7 with 3 pictures begins at
    // index 1.
    auto nextPicture = static_cast<std::size_t>(shape.id);
    int wait = 0;
    for (const Point cell : shape.GroundCells()) {
        // The order of the tests matters: only rim cells count down the wait, and a cell without
        // room leaves it run out, so the next rim cell is tried at once. With a spacing of 3, the
        // two rim cells after a decoration are skipped and the third is tested.
        if (shape.GetGroundAt(cell + rim.outward) || --wait > 0 || !HasRoom(taken, origin + cell, rim.outward))
            continue;
        wait = rim.spacing;
        taken.insert(origin + cell + rim.outward);

        SceneObject& piece = AddPiece(decoration, *pictures[nextPicture++ % pictures.size()]);
        // Half a cell outward puts the piece on the edge between the ground and the open cell. The
        // position is relative to the station, while `taken` holds level cells.
        piece.SetPosition(MapUtils::CoordsToVector(cell) + MapUtils::CoordsToVector(rim.outward) / 2.f);
    }
}

} // namespace

void MapContent::Decorate(const LevelData& level, const TemplatesDB& templates) {
    env.DestroyChildren();

    // This pass must end before any decorating, or an early station could put a piece on the
    // ground of a later one.
    Cells taken;
    for (const StationInfo& station : level.stations)
        if (const TemplateData* shape = templates.FindTemplate(station.templateId))
            for (const Point cell : shape->GroundCells())
                taken.insert(station.point + cell);

    for (const StationInfo& station : level.stations)
        if (const TemplateData* shape = templates.FindTemplate(station.templateId)) {
            SceneObject& decoration = env.Add(std::to_string(shape->id));
            decoration.SetActive(false);
            for (const Rim& rim : RIMS)
                DecorateRim(decoration, rim, *shape, station.point, taken);
        }
}

} // namespace corvanta
