// The level editor. Station templates are dragged from the list at the bottom onto the level's map, where they can be
// moved, tapped to select their station, renumbered, priced and removed. The list also adds, deletes and opens the
// templates themselves. Every change is made to the design in memory, which Save writes out.
#pragma once

#include "data/design/static_database.h"
#include "devtools/levels/editor_world.h"
#include "devtools/levels/template_ui_control.h"
#include "ui/states/game_state.h"
#include "ui/widgets/simple_button.h"

namespace corvanta {

class InputField;
class MapEditorState;
class Row;
class ScrollView;

class MapEditorWindow final : public Window {
public:
    MapEditorWindow();

    void Show() override;
    void Hide() override;

    void Init(std::shared_ptr<LevelData> level, TemplatesDB& templates);

    /// Destroys the map objects.
    void Deinit();

    EditorWorld& world() const { return world_; }
    const std::vector<Handle<TemplateProxy>>& levelItems() const { return levelItems_; }

    /// The index of the selected station, if one is selected.
    std::optional<int> currentStation() const { return currentStation_; }

private:
    // In map_editor_layout.cpp.
    void AddTopBar();
    void AddTemplateBar();
    void AddStationPanel();

    TemplateUIControl& AddTemplateItem(std::shared_ptr<TemplateData> data);
    TemplateProxy& AddLevelItem(int station);
    void ReloadLevelItems();

    // Dragging a template in from the list.
    void OnTemplateDragStarted(TemplateUIControl& item, const PointerEvent& event);
    void OnTemplateDragged(const PointerEvent& event);
    void OnTemplateDragEnded(const PointerEvent& event);

    // Moving a placed station.
    void OnItemDragStarted(TemplateProxy& item);
    void OnItemDragEnded(TemplateProxy& item, const PointerEvent& event);
    void OnItemClick(TemplateProxy& item);
    void SnapToPointer(TemplateProxy& item, const PointerEvent& event) const;
    Point CellAt(const PointerEvent& event) const;

    void SelectStation(std::optional<int> station);
    void SelectTemplate(SceneObject* selected);
    ISelectableTemplate* selectedTemplate() const;
    void ShowStation();

    void OnNameChanged(const std::string& text);
    void OnSizeChanged();
    void OnStationNumberChanged(const std::string& text);
    void OnStationCostMChanged(const std::string& text);
    void OnStationCostOChanged(const std::string& text);
    void OnRemoveStationClick();
    void OnAddTemplateClick();
    void OnEditTemplateClick();
    void OnDeleteTemplateClick();

    EditorWorld& world_;
    InputField* nameText_ = nullptr;
    InputField* widthInput_ = nullptr;
    InputField* heightInput_ = nullptr;
    InputField* idInput_ = nullptr;
    InputField* stationCostM_ = nullptr;
    InputField* stationCostO_ = nullptr;
    Widget* stationCostContent_ = nullptr;
    Label* noPrice_ = nullptr;
    ScrollView* scrollRect_ = nullptr;
    Row* templatesContent_ = nullptr;
    SimpleButton* editButton_ = nullptr;
    SimpleButton* removeButton_ = nullptr;

    std::shared_ptr<LevelData> levelData_;
    TemplatesDB* templates_ = nullptr;
    Handle<TemplateProxy> currentTemplate_; ///< The one being dragged.
    Handle<SceneObject> selectedTemplate_;  ///< An ISelectableTemplate: a list item or a map object.
    std::optional<int> currentStation_;
    StationData* currentStationData_ = nullptr;
    std::vector<Handle<TemplateProxy>> levelItems_;
    std::vector<Handle<TemplateUIControl>> controls_;
};

class MapEditorUI final : public ScreenUI<MapEditorState, MapEditorWindow> {};

class MapEditorState final : public GameState<MapEditorUI> {
public:
    using GameState::GameState;

    /// The level to edit; set it before changing to this state.
    std::shared_ptr<LevelData> level;

    static void OnBackClick();

private:
    void OnEntered() override;
    void Exit() override;
    std::string logName() const override { return "DroneEditorEditLevelState"; }
};

} // namespace corvanta
