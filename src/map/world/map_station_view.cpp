/*
 * Shows one station as ground, decoration and lock, all below a single object placed at the
 * station's cell. Init must come first, since the other methods use the template, decoration and
 * lock that it stores. Afterwards showEnv swaps lock and decoration, and UpdateView rebuilds the
 * ground in another skin.
 */
#include "map/world/map_station_view.h"

#include "base/log.h"
#include "data/settings.h"

namespace corvanta {
namespace {

constexpr float LOCK_SCALE = 1.7f;

} // namespace

void MapStationView::Init(int id, const TemplateData& data, Point pos, const SkinData& skin, SceneObject& env) {
    id_ = id;
    template_ = &data;
    pos_ = pos;
    env_ = &env;
    // Taking the decoration out of the shared `env` leaves the next station with the same template
    // to find its own.
    env.SetParent(*this);
    SetWorldPosition(MapUtils::CoordsToVector(pos));
    UpdateView(skin);

    lock_ = &Add<SpriteRenderer>("Lock", "world/markers/lock");
    // Cell (0, 0) is centred on the view's origin, so a 5 by 4 template has its middle at cell (2,
    // 1.5).
    lock_->SetPosition(MapUtils::CoordsToVector({data.width - 1, data.height - 1}) / 2.f);
    lock_->SetScale(LOCK_SCALE);
}

void MapStationView::Deinit() {
    ground_.Deinit();
    Destroy();
}

Vec2 MapStationView::Size() const { return MapUtils::CoordsToVector({template_->width, template_->height}); }

void MapStationView::UpdateView(const SkinData& skin) { ground_.BuildField(*template_, *this, skin); }

void MapStationView::showEnv(bool show) {
    env_->SetActive(show);
    lock_->SetActive(!show);
}

// Searches square rings outward from radius 1, trying the rows above and below before the columns
// at the sides. The centre itself is not tested, and is returned only after an error is logged.
Point MapStationView::GetCellNearbyCenter() const {
    const Point center(template_->width / 2, template_->height / 2);
    for (int radius = 1; radius < Settings::SEARCHING_RADIUS; ++radius) {
        for (int x = -radius; x < radius; ++x)
            for (const int y : {radius, -radius})
                if (template_->GetGroundAt(center + Point(x, y)))
                    return center + Point(x, y);
        for (int y = 1 - radius; y < radius - 1; ++y)
            for (const int x : {radius, -radius})
                if (template_->GetGroundAt(center + Point(x, y)))
                    return center + Point(x, y);
    }
    Log::Error("Not found nearby cell for position {}", center.ToString());
    return center;
}

} // namespace corvanta
