// The shapes of stations: which cells are ground and which carry an obstacle. Cell (0, 0) is at the bottom left.
// Templates are shared with the editor, which may hold one that is not listed.
#pragma once

#include "data/enums.h"
#include "data/grid.h"

#include <memory>
#include <string>
#include <vector>

namespace corvanta {

struct TemplateData {
    int id = 0;
    int width = 0;
    int height = 0;
    std::string name;
    Grid<bool> ground;
    Grid<ObstacleType> obstacles;

    TemplateData() = default;
    TemplateData(int number, int columns, int rows);

    // Outside the template there is nothing, and nothing can be set.
    bool GetGroundAt(Point p) const { return ground.Get(p); }
    ObstacleType GetObstacleAt(Point p) const { return obstacles.Get(p); }
    void SetGroundAt(Point p, bool isGround) { ground.Set(p, isGround); }
    void SetObstacleAt(Point p, ObstacleType type) { obstacles.Set(p, type); }

    /// The ground cells, column by column.
    std::vector<Point> GroundCells() const;

    /// Resizes the two grids, keeping their overlap. The caller sets width and height.
    void Resize(Point size);

    /// The address of the view that is drawn behind the stations.
    std::string GetBackgroundView() const { return "Backgrounds/BG1"; }

    /// The grids are stored row by row, as "groundArray" and "obstacleArray".
    void Fields(JsonFields& fields);
};

struct TemplatesDB {
    int nextIndex = 0; ///< Only carried in the file.

    const std::vector<std::shared_ptr<TemplateData>>& Templates() const { return templates_; }
    TemplateData* FindTemplate(int id) const { return FindShared(id).get(); }

    /// The template itself, for an editor whose changes are to reach the profile; null when there is none.
    const std::shared_ptr<TemplateData>& FindShared(int id) const;

    int NextTemplateId() const;
    void AddTemplate(std::shared_ptr<TemplateData> data) { templates_.push_back(std::move(data)); }
    void AddTemplate(int width, int height);
    void RemoveTemplate(const TemplateData& data);

    void Fields(JsonFields& fields);

private:
    std::vector<std::shared_ptr<TemplateData>> templates_;
};

} // namespace corvanta
