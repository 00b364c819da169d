/*
 * Connects input on the map and in the text fields to the template being edited, and shows the
 * result. On entering, the state hands its template to the window, which settles on the object to
 * edit, adds the tool buttons and listens to the camera. Pointer events and finished text edits go
 * from the window to the state, which changes the template and then has the window or its view
 * redraw what changed. Both work on the window's template_, so edits are valid only between Init
 * and Deinit.
 */
#include "devtools/templates/station_editor_state.h"

#include "base/log.h"
#include "data/design/static_database.h"
#include "data/settings.h"
#include "data/utils.h"
#include "devtools/levels/editing.h"
#include "devtools/start/startup_state.h"
#include "engine/widgets/input_field.h"
#include "services/global.h"

namespace corvanta {
namespace {

/// The order of the tool buttons.
constexpr MapDrawerTool TOOLS[] = {MapDrawerTool::Ground, MapDrawerTool::GroundEraser, MapDrawerTool::Forest,
                                   MapDrawerTool::Mountain, MapDrawerTool::ObstacleEraser};

} // namespace

// ---- The window

void StationEditorWindow::Show() { world_.SetShown(true); }

void StationEditorWindow::Hide() { world_.SetShown(false); }

void StationEditorWindow::Init(StationEditorState& state, std::shared_ptr<TemplateData> data) {
    state_ = &state;
    ShowName(data->name);

    const TemplatesDB& templates = States::Instance().db()->templates;
    // Looked up by id, so that edits land in the profile's own object even when the caller passes
    // a separate one with the same id.
    template_ = templates.FindShared(data->id);
    if (!template_) {
        Log::Warning("The template {} is not in the profile; its changes will not be kept", data->id);
        template_ = std::move(data);
    }

    for (const MapDrawerTool tool : TOOLS) {
        auto& control =
            itemsUIContent_->Add<MapDrawerToolUIControl>(NameOf(tool), Place::Center(MapDrawerToolUIControl::SIZE));
        control.Init(tool, Global::Instance().GetToolIcon(tool));
        control.OnToolClick.Subscribe(control, [this, &control](ToolUIControl&) { ChooseTool(control); });
        controls_.emplace_back(control);
    }

    // Must follow the choice of template_, which UpdateSize dereferences to build the view.
    UpdateSize({template_->width, template_->height});

    StrategicCameraControl& camera = world_.cameraControl;
    camera.OnDragModeSwitched.Subscribe(visit_, [this](Point pos, MapDragMode mode) { OnDragModeSwitched(pos, mode); });
    camera.OnCellOver.Subscribe(visit_, [this](Point pos) { OnCellOver(pos); });

    ChooseTool(*controls_.front());
}

void StationEditorWindow::Deinit() {
    // Ends the camera subscriptions first, so that no pointer event reaches a half-dismantled
    // window.
    visit_.EndOwned();
    for (const Handle<MapDrawerToolUIControl>& control : std::exchange(controls_, {}))
        if (control) {
            control->OnToolClick.Clear();
            control->Deinit();
            control->Destroy();
        }
    currentToolControl_ = nullptr;
    if (const Handle<ItemProxy> cursor = std::exchange(currentItem_, nullptr))
        cursor->Deinit();
    templateView_.reset();
    template_ = nullptr;
    state_ = nullptr;
    // The next visit's first cursor takes its colour from drawMode_, so a visit that ended while
    // drawing must not leave Draw behind.
    drawMode_ = MapDragMode::Scroll;
}

void StationEditorWindow::UpdateSize(Point size) {
    size_ = size;
    widthInput_->SetText(std::to_string(size.x));
    heightInput_->SetText(std::to_string(size.y));
    world_.UpdateSize(size);
    // Assigning alone would build the new view before destroying the old one, and both would
    // briefly share the same world content.
    templateView_.reset();
    templateView_ = std::make_unique<TemplateEditorView>(*template_, world_.content);
}

void StationEditorWindow::ShowName(const std::string& name) { nameText_->SetText(name); }

MapDrawerTool StationEditorWindow::CurrentTool() const {
    return currentToolControl_ ? currentToolControl_->type() : MapDrawerTool::None;
}

void StationEditorWindow::ChooseTool(MapDrawerToolUIControl& tool) {
    if (const Handle<ItemProxy> cursor = std::exchange(currentItem_, nullptr))
        cursor->Deinit();
    if (currentToolControl_)
        currentToolControl_->SetSelected(false);
    currentToolControl_ = tool;
    tool.SetSelected(true);

    auto& cursor = world_.content.Add<ItemProxy>("cursor");
    cursor.Init(Global::Instance().GetToolIcon(tool.type()));
    cursor.SetDrawMode(drawMode_);
    cursor.SetAlpha(0); // Until the pointer is over a cell. Hidden, it would stop loading its picture.
    currentItem_ = cursor;
}

// The press that switches to drawing paints its own cell at once, wherever it is.
void StationEditorWindow::OnDragModeSwitched(Point pos, MapDragMode mode) {
    // Kept even without a cursor, since ChooseTool passes it to the next one and OnCellOver paints
    // by it.
    drawMode_ = mode;
    if (currentItem_)
        currentItem_->SetDrawMode(mode);
    if (mode == MapDragMode::Draw && state_)
        state_->Draw(CurrentTool(), currentToolSize_, pos);
}

void StationEditorWindow::OnCellOver(Point pos) {
    if (currentItem_) {
        currentItem_->SetAlpha(1);
        currentItem_->SetPosition(MapUtils::CoordsToVector(pos));
    }
    if (drawMode_ == MapDragMode::Draw && state_)
        state_->Draw(CurrentTool(), currentToolSize_, pos);
}

void StationEditorWindow::OnWidthChanged(const std::string& text) {
    // Text that does not parse brings back the last size, while a number goes to the state, which
    // checks its range. Both ways end in UpdateSize, so the field shows the size in force.
    if (const std::optional<int> width = Editing::ParseWhole(text); width && state_)
        state_->ChangeSize({*width, size_.y});
    else
        UpdateSize(size_);
}

void StationEditorWindow::OnHeightChanged(const std::string& text) {
    if (const std::optional<int> height = Editing::ParseWhole(text); height && state_)
        state_->ChangeSize({size_.x, *height});
    else
        UpdateSize(size_);
}

// ---- The state

void StationEditorState::OnEntered() {
    GameState::OnEntered();
    if (!data_) {
        Log::Warning("No template to edit");
        return States::Change<StartupState>();
    }
    window().Init(*this, data_);
}

void StationEditorState::Exit() {
    window().Deinit();
    GameState::Exit();
}

void StationEditorState::ChangeName(const std::string& newName) {
    // Init may have chosen the profile's object over data_, so edits go through the window's
    // template.
    TemplateData& edited = *window().drawnTemplate();
    edited.name = newName;
    window().ShowName(edited.name);
}

void StationEditorState::ChangeSize(Point size) {
    TemplateData& edited = *window().drawnTemplate();
    const auto isSize = [](int length) { return length >= 1 && length <= MAX_GRID_SIZE; };
    if (isSize(size.x) && isSize(size.y)) {
        edited.width = size.x;
        edited.height = size.y;
        edited.Resize(size);
    } else {
        Log::Warning("A template measures 1 to {} cells either way, not {} x {}", MAX_GRID_SIZE, size.x, size.y);
    }
    // Runs for a refused size too: with a 10 x 8 template, a width of 0 leaves the data alone and
    // puts 10 back in the field.
    window().UpdateSize({edited.width, edited.height});
}

void StationEditorState::Draw(MapDrawerTool currentTool, int currentToolSize, Point pos) {
    TemplateData& edited = *window().drawnTemplate();
    const Point last(edited.width - 1, edited.height - 1);
    const Point reach(currentToolSize - 1, currentToolSize - 1);
    // Each corner is clamped on its own. On a 10 x 10 template, size 2 at (0, 0) spans (-1, -1) to
    // (1, 1) and paints the four cells from (0, 0) to (1, 1); size 1 at (12, 3) paints the edge
    // cell (9, 3).
    const Point posMin = Utils::ClampPos(pos - reach, Point::zero, last);
    const Point posMax = Utils::ClampPos(pos + reach, Point::zero, last);

    for (int x = posMin.x; x <= posMax.x; ++x)
        for (int y = posMin.y; y <= posMax.y; ++y) {
            const Point cell(x, y);
            switch (currentTool) {
            // Obstacles are painted only on ground: Forest and Mountain skip cells without it, so
            // removing the ground must remove the obstacle as well.
            case MapDrawerTool::GroundEraser:
                edited.SetGroundAt(cell, false);
                edited.SetObstacleAt(cell, ObstacleType::None);
                break;
            case MapDrawerTool::Ground: edited.SetGroundAt(cell, true); break;
            case MapDrawerTool::ObstacleEraser: edited.SetObstacleAt(cell, ObstacleType::None); break;
            case MapDrawerTool::Forest:
            case MapDrawerTool::Mountain:
                if (edited.GetGroundAt(cell))
                    edited.SetObstacleAt(cell, currentTool == MapDrawerTool::Forest ? ObstacleType::Forest
                                                                                    : ObstacleType::Mountain);
                break;
            case MapDrawerTool::None: break;
            }
        }

    TemplateEditorView* view = window().templateView();
    if (!view || currentTool == MapDrawerTool::None)
        return;
    // GroundEraser changes both layers and passes both tests; Ground refreshes only the ground,
    // and the other tools only the obstacles.
    if (currentTool == MapDrawerTool::Ground || currentTool == MapDrawerTool::GroundEraser)
        view->UpdateGround(posMin, posMax);
    if (currentTool != MapDrawerTool::Ground)
        view->UpdateObstacles(posMin, posMax);
}

void StationEditorState::Save() { Editing::SaveDesign(); }

void StationEditorState::OnBackClick() { States::Change<StartupState>(); }

} // namespace corvanta
