// The levels of a profile, in the order they are played, and the places of their stations. A station is known
// everywhere by the index of its slot. Levels are shared with the editor, which may hold one that is not listed.
// Level ids are unique when read.
#pragma once

#include "data/point.h"

#include <memory>
#include <string>
#include <vector>

namespace corvanta {

class JsonReader;
struct TemplatesDB;

struct StationInfo {
    static constexpr int NO_TEMPLATE = -1;

    Point point; ///< The level's cell under the template's cell (0, 0).
    int templateId = NO_TEMPLATE;

    StationInfo Clone() const { return *this; }
    static bool IsNullOrEmpty(const StationInfo* station) { return !station || station->templateId == NO_TEMPLATE; }

    void Fields(JsonFields& fields);
};

struct LevelData {
    int width = 0;
    int height = 0;
    int id = 0;
    std::vector<StationInfo> stations;
    std::string name;
    bool isValid = false;

    LevelData() = default;
    LevelData(int number, int columns, int rows);

    /// Null when the level has no such slot.
    const StationInfo* GetStation(int index) const;

    void Fields(JsonFields& fields);
};

struct LevelsDB {
    std::vector<std::shared_ptr<LevelData>> maps;

    const std::vector<std::shared_ptr<LevelData>>& Maps() const { return maps; }

    int NextLevelId() const;
    std::shared_ptr<LevelData> AddLevel(int width, int height);
    void AddLevel(std::shared_ptr<LevelData> level) { maps.push_back(std::move(level)); }
    void RemoveLevel(const LevelData& level);

    /// Swaps the level with the one `dir` places on, if there is one.
    void MoveLevel(const LevelData& level, int dir);

    /// By place in the list, not by id; null outside it.
    LevelData* FindLevelData(int index) const;

    /// The level played after `index` ascensions: the last one repeats. Null only when there is no level at all.
    LevelData* FindLastLevelData(int index) const;

    /// Refuses, as the profile is read, a level that a game could not be played on: one whose first station has no
    /// template, whose stations name a template that `templates` lacks, or that a station reaches beyond. `read` is
    /// where these levels were read from.
    void RequirePlayable(const JsonReader& read, const TemplatesDB& templates) const;

    void Fields(JsonFields& fields);
};

} // namespace corvanta
