// Draws one station template as the map would: its ground, with the first skin, and an obstacle on every cell that
// has one. Both editors use it: the level editor for each placed station, the template editor for the one it paints.
// After an edit of the template the caller says which cells to draw again.
#pragma once

#include "data/design/templates.h"
#include "map/world/ground_view.h"

namespace corvanta {

class ObstacleView;

class TemplateEditorView {
public:
    /// The template must last until Deinit. Its cell (0, 0) is centred on the origin of `content`.
    TemplateEditorView(const TemplateData& data, SceneObject& content);
    ~TemplateEditorView() { Deinit(); }

    TemplateEditorView(const TemplateEditorView&) = delete;
    TemplateEditorView& operator=(const TemplateEditorView&) = delete;

    /// Null for None.
    static ObstacleView* CreateObstacle(Point pos, ObstacleType type, SceneObject& parent);

    void UpdateGround(Point posMin, Point posMax) { ground_.UpdateCells(posMin, posMax); }
    void UpdateObstacles(Point posMin, Point posMax);
    void DestroyObstacle(int x, int y);

    /// Null where there is none.
    ObstacleView* ObstacleAt(Point cell) const;

    void Deinit();

private:
    Handle<SceneObject>* SlotOf(Point cell);

    GroundView ground_;
    std::vector<Handle<SceneObject>> obstacles_; ///< Width by height of the template, column by column.
    const TemplateData* data_;
    Handle<SceneObject> content_;
    Point size_;
};

} // namespace corvanta
