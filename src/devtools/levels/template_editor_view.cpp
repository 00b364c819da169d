/*
 * Builds a template's ground and obstacles under a content object. The constructor draws the whole
 * template; later calls destroy and remake the obstacles of the cells they are given. A handle for
 * each cell's obstacle sits in one flat list, which SlotOf and ObstacleAt index alike.
 */
#include "devtools/levels/template_editor_view.h"

#include "data/settings.h"
#include "map/world/obstacle_view.h"
#include "services/global.h"

namespace corvanta {
namespace {

/// Obstacles in the editors are whole.
constexpr int FULL_HP = 4;

} // namespace

TemplateEditorView::TemplateEditorView(const TemplateData& data, SceneObject& content)
    : data_(&data), content_(content), size_(data.width, data.height) {
    ground_.BuildField(data, content, Global::Instance().skin1);
    // The slots must exist before the first draw: SlotOf gives null while the list is empty, and
    // UpdateObstacles writes through its result unchecked.
    obstacles_.resize(std::size_t(size_.x) * size_.y);
    UpdateObstacles(Point::zero, size_ - Point(1, 1));
}

ObstacleView* TemplateEditorView::CreateObstacle(Point pos, ObstacleType type, SceneObject& parent) {
    if (type == ObstacleType::None)
        return nullptr;
    // Types other than None and Forest are all drawn as Mountain.
    auto& view = parent.Add<ObstacleView>("Obstacle", type == ObstacleType::Forest ? type : ObstacleType::Mountain);
    view.Init(pos, FULL_HP);
    view.SetPosition(MapUtils::CoordsToVector(pos));
    return &view;
}

void TemplateEditorView::UpdateObstacles(Point posMin, Point posMax) {
    if (!content_)
        return;
    // Both corners are inclusive and are cut to the template, so SlotOf is asked only for cells
    // inside it.
    for (int x = std::max(posMin.x, 0); x <= std::min(posMax.x, size_.x - 1); ++x)
        for (int y = std::max(posMin.y, 0); y <= std::min(posMax.y, size_.y - 1); ++y) {
            DestroyObstacle(x, y);
            *SlotOf({x, y}) = CreateObstacle({x, y}, data_->GetObstacleAt({x, y}), *content_);
        }
}

void TemplateEditorView::DestroyObstacle(int x, int y) {
    if (Handle<SceneObject>* slot = SlotOf({x, y}); slot && *slot)
        std::exchange(*slot, nullptr)->Destroy();
}

ObstacleView* TemplateEditorView::ObstacleAt(Point cell) const {
    const bool inside = cell.x >= 0 && cell.x < size_.x && cell.y >= 0 && cell.y < size_.y;
    return inside ? dynamic_cast<ObstacleView*>(obstacles_[std::size_t(cell.x) * size_.y + cell.y].get()) : nullptr;
}

void TemplateEditorView::Deinit() {
    ground_.Deinit();
    for (Handle<SceneObject>& obstacle : obstacles_)
        if (obstacle)
            obstacle->Destroy();
    obstacles_.clear();
    content_ = nullptr;
}

Handle<SceneObject>* TemplateEditorView::SlotOf(Point cell) {
    const bool inside = cell.x >= 0 && cell.x < size_.x && cell.y >= 0 && cell.y < size_.y;
    // With a height of 5, cell (2, 3) is at 2 * 5 + 3 = 13.
    return inside && !obstacles_.empty() ? &obstacles_[std::size_t(cell.x) * size_.y + cell.y] : nullptr;
}

} // namespace corvanta
