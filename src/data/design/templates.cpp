/*
 * Turns station templates into JSON and back, and keeps the list of them. A template's two grids
 * travel as flat arrays of numbers whose length must match its width and height, so the sizes are
 * read and checked before the grids. Lookup goes by id, but removal goes by object identity.
 */
#include "data/design/templates.h"

#include "base/json.h"
#include "data/design/next_id.h"
#include "data/design/records.h"
#include "data/utils.h"

#include <fmt/format.h>

#include <algorithm>

namespace corvanta {
namespace {

/// One grid as a flat array of numbers; `decode` says what a stored number means.
template <class T>
void GridField(JsonFields& fields, std::string_view name, Grid<T>& grid, Point size, T (*decode)(int)) {
    const int count = size.x * size.y;
    // The index runs along x first: with a width of 5, index 7 is cell (2, 1).
    const auto cellAt = [&](int index) { return Point(index % size.x, index / size.x); };

    std::vector<int> numbers;
    for (int index = 0; index < count && !fields.isReading(); ++index)
        numbers.push_back(static_cast<int>(grid.Get(cellAt(index))));
    fields(name, numbers);
    if (!fields.isReading())
        return;

    // The loop below takes exactly count numbers, so a shorter or longer array is refused first.
    fields.Require(std::ssize(numbers) == count, name,
                   fmt::format("{} entries do not fill {} x {} cells", numbers.size(), size.x, size.y));
    grid = Grid<T>(size.x, size.y);
    for (int index = 0; index < count; ++index)
        grid.Set(cellAt(index), decode(numbers[index]));
}

bool DecodeGround(int number) { return number != 0; }

// An unknown number becomes None and does not fail the read: 2 is Forest, while 3 and -1 give
// None.
ObstacleType DecodeObstacle(int number) {
    const auto type = static_cast<ObstacleType>(number);
    return type > ObstacleType::None && type <= LastValue(type) ? type : ObstacleType::None;
}

} // namespace

std::vector<Point> TemplateData::GroundCells() const {
    std::vector<Point> cells;
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y)
            if (GetGroundAt({x, y}))
                cells.emplace_back(x, y);
    return cells;
}

TemplateData::TemplateData(int number, int columns, int rows)
    : id(number), width(columns), height(rows), name(std::to_string(number)), ground(columns, rows),
      obstacles(columns, rows) {}

void TemplateData::Resize(Point size) {
    Utils::ResizeArray(ground, size.x, size.y);
    Utils::ResizeArray(obstacles, size.x, size.y);
}

void TemplateData::Fields(JsonFields& fields) {
    fields("id", id)("width", width)("height", height)("name", name);
    // Both sizes are checked before GridField multiplies them; at the limit, 1000 x 1000 is a
    // million cells, which fits an int.
    RequireGridSize(fields, "width", width);
    RequireGridSize(fields, "height", height);
    GridField(fields, "groundArray", ground, {width, height}, DecodeGround);
    GridField(fields, "obstacleArray", obstacles, {width, height}, DecodeObstacle);
}

// The result is a reference, so a failed search needs a null pointer that outlives the call. A
// found one refers into the list and goes stale when templates are added or removed. The first of
// two equal ids wins.
const std::shared_ptr<TemplateData>& TemplatesDB::FindShared(int id) const {
    static const std::shared_ptr<TemplateData> none;
    const auto found = std::ranges::find(templates_, id, &TemplateData::id);
    return found == templates_.end() ? none : *found;
}

int TemplatesDB::NextTemplateId() const { return NextId(templates_); }

void TemplatesDB::AddTemplate(int width, int height) {
    AddTemplate(std::make_shared<TemplateData>(NextTemplateId(), width, height));
}

// Addresses are compared, so passing a copy removes nothing. If the list was the last owner, data
// is destroyed here and must not be used afterwards.
void TemplatesDB::RemoveTemplate(const TemplateData& data) {
    std::erase_if(templates_, [address = &data](const auto& listed) { return listed.get() == address; });
}

void TemplatesDB::Fields(JsonFields& fields) { fields("nextIndex", nextIndex)("_templates", templates_); }

} // namespace corvanta
