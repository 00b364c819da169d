#include "data/design/levels.h"

#include "base/json.h"
#include "base/log.h"
#include "data/design/next_id.h"
#include "data/design/records.h"

#include <algorithm>

namespace corvanta {

void StationInfo::Fields(JsonFields& fields) {
    fields("point", point)("templateId", templateId);
    const auto isNear = [](int coordinate) { return -MAX_GRID_SIZE <= coordinate && coordinate <= MAX_GRID_SIZE; };
    fields.Require(isNear(point.x) && isNear(point.y), "point", "the station lies beyond the largest level");
}

LevelData::LevelData(int number, int columns, int rows)
    : width(columns), height(rows), id(number), name(std::to_string(number)) {
    Log::Info("LevelData Create2");
}

const StationInfo* LevelData::GetStation(int index) const {
    return index >= 0 && index < std::ssize(stations) ? &stations[index] : nullptr;
}

void LevelData::Fields(JsonFields& fields) {
    fields("width", width)("height", height)("id", id)("stations", stations)("name", name)("isValid", isValid);
    RequireGridSize(fields, "width", width);
    RequireGridSize(fields, "height", height);
}

int LevelsDB::NextLevelId() const { return NextId(maps); }

std::shared_ptr<LevelData> LevelsDB::AddLevel(int width, int height) {
    auto level = std::make_shared<LevelData>(NextLevelId(), width, height);
    level->isValid = true;
    AddLevel(level);
    return level;
}

void LevelsDB::RemoveLevel(const LevelData& level) {
    std::erase_if(maps, [address = &level](const auto& listed) { return listed.get() == address; });
}

void LevelsDB::MoveLevel(const LevelData& level, int dir) {
    const auto found = std::ranges::find(maps, &level, [](const auto& listed) { return listed.get(); });
    const auto target = found - maps.begin() + dir;
    if (found != maps.end() && target >= 0 && target < std::ssize(maps))
        found->swap(maps[target]);
}

LevelData* LevelsDB::FindLevelData(int index) const {
    return index >= 0 && index < std::ssize(maps) ? maps[index].get() : nullptr;
}

LevelData* LevelsDB::FindLastLevelData(int index) const {
    return FindLevelData(std::min(std::max(index, 0), static_cast<int>(maps.size()) - 1));
}

void LevelsDB::Fields(JsonFields& fields) { fields("maps", "levels", maps); }

} // namespace corvanta
