/*
 * Keeps the ordered list of levels, edits it, and checks that a game can be played on what was
 * read. Fields checks what can be judged from the levels alone, such as grid sizes and ids.
 * RequirePlayable needs the templates too, so it is a separate step after reading. Editing works
 * on the addresses of the shared levels, while play finds them by index, so a move or removal
 * changes which level an index means.
 */
#include "data/design/levels.h"

#include "base/json.h"
#include "base/log.h"
#include "base/unique_ids.h"
#include "data/design/next_id.h"
#include "data/design/records.h"
#include "data/design/templates.h"

#include <fmt/format.h>

#include <algorithm>

namespace corvanta {

namespace {

/// The array of levels, which older files hold under another name.
JsonReader ListIn(const JsonReader& levels) { return levels["maps"] ? levels["maps"] : levels["levels"]; }

/// Whether the station at `slot` lies within the level; one without a template takes a cell.
bool LiesWithin(const LevelData& level, const StationInfo& slot, const TemplateData* shape) {
    // The size is taken from the room instead of being added to `at`, so a huge coordinate cannot
    // overflow. In a level 10 cells wide a template 3 wide fits at 0 to 7 and not at 8. A template
    // larger than the level makes the limit negative, and nothing fits.
    const auto fits = [](int at, int size, int room) { return at >= 0 && at <= room - size; };
    return fits(slot.point.x, shape ? shape->width : 1, level.width) &&
           fits(slot.point.y, shape ? shape->height : 1, level.height);
}

} // namespace

void StationInfo::Fields(JsonFields& fields) { fields("point", point)("templateId", templateId); }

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
    // The id is drawn before the level is listed. Ids 0, 2 and 5 give 6, as gaps are not filled;
    // the first level of all gets id 0 and the name "0".
    auto level = std::make_shared<LevelData>(NextLevelId(), width, height);
    level->isValid = true;
    AddLevel(level);
    return level;
}

void LevelsDB::RemoveLevel(const LevelData& level) {
    // Compares addresses, not ids. The address is captured beforehand because the level may be
    // destroyed with its entry, after which `level` must not be used.
    std::erase_if(maps, [address = &level](const auto& listed) { return listed.get() == address; });
}

void LevelsDB::MoveLevel(const LevelData& level, int dir) {
    const auto found = std::ranges::find(maps, &level, [](const auto& listed) { return listed.get(); });
    const auto target = found - maps.begin() + dir;
    // Only the pointers change places, so the levels keep their addresses. In a list of three,
    // `dir` 1 swaps index 1 with 2 but does nothing for index 2.
    if (found != maps.end() && target >= 0 && target < std::ssize(maps))
        found->swap(maps[target]);
}

LevelData* LevelsDB::FindLevelData(int index) const {
    return index >= 0 && index < std::ssize(maps) ? maps[index].get() : nullptr;
}

LevelData* LevelsDB::FindLastLevelData(int index) const {
    // With three levels, index 7 gives the one at 2 and index -4 the one at 0. For an empty list
    // the result is -1 and so null; std::clamp would not allow an upper limit below the lower.
    return FindLevelData(std::min(std::max(index, 0), static_cast<int>(maps.size()) - 1));
}

// Goes through the levels and their JSON side by side, matching them by index, so `read` must
// still have the order of `maps`.
void LevelsDB::RequirePlayable(const JsonReader& read, const TemplatesDB& templates) const {
    const std::vector<JsonReader> levels = ListIn(read).elements();
    for (std::size_t index = 0; index < maps.size(); ++index) {
        const LevelData& level = *maps[index];
        const std::vector<JsonReader> slots = levels.at(index)["stations"].elements();
        if (level.stations.empty())
            levels[index]["stations"].Fail("a game begins on the first station, and there is none");
        for (std::size_t station = 0; station < level.stations.size(); ++station) {
            const StationInfo& slot = level.stations[station];
            const TemplateData* const shape = templates.FindTemplate(slot.templateId);
            if (station == 0 && slot.templateId == StationInfo::NO_TEMPLATE)
                slots[0]["templateId"].Fail("a game begins on the first station, which has no template");
            if (slot.templateId != StationInfo::NO_TEMPLATE && !shape)
                slots[station]["templateId"].Fail(fmt::format("no template has the id {}", slot.templateId));
            // A null shape here means a later slot without a template, since an unknown id has
            // been refused just above.
            if (!LiesWithin(level, slot, shape))
                slots[station]["point"].Fail(
                    fmt::format("the station at {} does not lie within the level's {} x {} cells",
                                slot.point.ToString(), level.width, level.height));
        }
    }
}

void LevelsDB::Fields(JsonFields& fields) {
    fields("maps", "levels", maps);
    if (const JsonReader* read = fields.reader())
        UniqueIds<int>("level").Take(ListIn(*read), maps, &LevelData::id);
}

} // namespace corvanta
