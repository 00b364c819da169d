// The station template editor. It paints one template of the current profile: press and hold a cell, then drag, to
// lay or erase ground, forests and mountains with the chosen tool; a drag without the hold scrolls. It also renames
// and resizes the template. Changes are made to the design in memory, which Save writes out.
#pragma once

#include "devtools/levels/editor_world.h"
#include "devtools/levels/template_editor_view.h"
#include "devtools/templates/tool_ui_control.h"
#include "ui/states/game_state.h"

namespace corvanta {

class InputField;
class Row;
class StationEditorState;

class StationEditorWindow final : public Window {
public:
    StationEditorWindow();

    void Show() override;
    void Hide() override;

    void Init(StationEditorState& state, std::shared_ptr<TemplateData> data);
    void Deinit();

    void UpdateSize(Point size);
    void ShowName(const std::string& name);

    /// None while no tool is chosen.
    MapDrawerTool CurrentTool() const;

    EditorWorld& world() const { return world_; }
    TemplateEditorView* templateView() const { return templateView_.get(); }
    const std::shared_ptr<TemplateData>& drawnTemplate() const { return template_; }
    ItemProxy* cursor() const { return currentItem_.get(); }

private:
    void AddTopBar();
    void ChooseTool(MapDrawerToolUIControl& tool);
    void OnDragModeSwitched(Point pos, MapDragMode mode);
    void OnCellOver(Point pos);
    void OnWidthChanged(const std::string& text);
    void OnHeightChanged(const std::string& text);

    EditorWorld& world_;
    InputField* nameText_ = nullptr;
    InputField* widthInput_ = nullptr;
    InputField* heightInput_ = nullptr;
    Row* itemsUIContent_ = nullptr;

    StationEditorState* state_ = nullptr;
    std::unique_ptr<TemplateEditorView> templateView_;
    Point size_;
    Handle<ItemProxy> currentItem_;
    std::vector<Handle<MapDrawerToolUIControl>> controls_;
    MapDragMode drawMode_ = MapDragMode::Scroll;
    Handle<MapDrawerToolUIControl> currentToolControl_;
    int currentToolSize_ = 1;
    std::shared_ptr<TemplateData> template_;
    Owner visit_; ///< Holds the subscriptions to the camera from Init to Deinit.
};

class StationEditorUI final : public ScreenUI<StationEditorState, StationEditorWindow> {};

class StationEditorState final : public GameState<StationEditorUI> {
public:
    using GameState::GameState;

    /// The template to edit; set it before changing to this state.
    void SetData(std::shared_ptr<TemplateData> data) { data_ = std::move(data); }
    const std::shared_ptr<TemplateData>& data() const { return data_; }

    void ChangeName(const std::string& newName);

    /// A size outside 1 to MAX_GRID_SIZE either way changes nothing.
    void ChangeSize(Point size);

    /// Paints with a square brush of 2 x size - 1 cells, clamped into the template.
    void Draw(MapDrawerTool currentTool, int currentToolSize, Point pos);

    static void Save();
    static void OnBackClick();

private:
    void OnEntered() override;
    void Exit() override;
    std::string logName() const override { return "DroneEditorEditTemplateState"; }

    std::shared_ptr<TemplateData> data_;
};

} // namespace corvanta
