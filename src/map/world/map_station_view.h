// One station of the level: its ground in a skin, the decoration around it once it is bought, and a lock until then.
#pragma once

#include "map/world/ground_view.h"

namespace corvanta {

class MapStationView : public SceneObject {
public:
    /// `pos` is the level's cell under the template's cell (0, 0). The view takes the decoration as its own.
    void Init(int id, const TemplateData& data, Point pos, const SkinData& skin, SceneObject& env);
    void Deinit();

    int Id() const { return id_; }

    /// In world units.
    Vec2 Size() const;

    void UpdateView(const SkinData& skin);
    void showEnv(bool show);

    /// Whether the station has ground on a cell of the level.
    bool ContainsPosition(Point pos) const { return template_->GetGroundAt(pos - pos_); }

    /// A ground cell on one of the rings around the centre, in the template's coordinates.
    Point GetCellNearbyCenter() const;

private:
    int id_ = 0;
    GroundView ground_;
    const TemplateData* template_ = nullptr;
    Point pos_;
    SceneObject* env_ = nullptr;
    SceneObject* lock_ = nullptr;
};

} // namespace corvanta
