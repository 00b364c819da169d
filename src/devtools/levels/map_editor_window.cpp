/*
 * Edits one LevelData, the station prices and the list of templates in place, through draggable
 * map objects, a template list and text fields. Each placed object carries the index of its
 * station, which ties together the level's list, the map and the prices. Drops and accepted field
 * edits write straight to the data. Because indexes shift when stations are removed or swapped,
 * the map objects are then built anew. Hide takes away the template items and Deinit the map
 * objects.
 */
#include "base/log.h"
#include "data/design/records.h"
#include "data/settings.h"
#include "devtools/levels/editing.h"
#include "devtools/levels/level_list_state.h"
#include "devtools/levels/map_editor_state.h"
#include "devtools/start/startup_state.h"
#include "devtools/templates/station_editor_state.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/layout_groups.h"
#include "engine/widgets/scroll_view.h"

#include <fmt/format.h>

namespace corvanta {
namespace {

/// What a new template measures.
constexpr int NEW_TEMPLATE_SIZE = 10;

// Prices are found by station number alone, so station 3 has the same price in whichever level is
// edited.
StationsDB& Prices() { return States::Instance().db()->stations; }

} // namespace

void MapEditorWindow::Show() {
    world_.SetShown(true);
    stationCostContent_->SetActive(false);
}

void MapEditorWindow::Hide() {
    SelectStation(std::nullopt);
    SelectTemplate(nullptr);
    for (const Handle<TemplateUIControl>& control : std::exchange(controls_, {}))
        if (control)
            control->Destroy();
    world_.SetShown(false);
}

void MapEditorWindow::Init(std::shared_ptr<LevelData> level, TemplatesDB& templates) {
    levelData_ = std::move(level);
    templates_ = &templates;

    nameText_->SetText(levelData_->name);
    // Adds to controls_ without emptying it, which relies on Hide having cleared the items of the
    // last opening.
    for (const auto& data : templates.Templates())
        AddTemplateItem(data);

    widthInput_->SetText(std::to_string(levelData_->width));
    heightInput_->SetText(std::to_string(levelData_->height));
    world_.UpdateSize({levelData_->width, levelData_->height});

    SelectStation(std::nullopt);
    SelectTemplate(nullptr);
    ReloadLevelItems();
}

void MapEditorWindow::Deinit() {
    for (const Handle<TemplateProxy>& item : std::exchange(levelItems_, {}))
        if (item) {
            item->Deinit();
            item->Destroy();
        }
    // A placed station being moved was in levelItems_ and went with it; a template still on its
    // way in from the list is not there and has to be destroyed here.
    if (const Handle<TemplateProxy> dragged = std::exchange(currentTemplate_, nullptr);
        dragged && !dragged->station()) {
        dragged->Deinit();
        dragged->Destroy();
    }
    levelData_ = nullptr;
    templates_ = nullptr;
}

TemplateUIControl& MapEditorWindow::AddTemplateItem(std::shared_ptr<TemplateData> data) {
    auto& item = templatesContent_->Add<TemplateUIControl>(fmt::format("template{}", data->id),
                                                           Place::Center(TemplateUIControl::SIZE));
    item.Init(std::move(data), *scrollRect_);
    item.OnDragStarted.Subscribe(item,
                                 [this](auto& dragged, const auto& event) { OnTemplateDragStarted(dragged, event); });
    item.OnDragged.Subscribe(item, [this](auto&, const auto& event) { OnTemplateDragged(event); });
    item.OnDragEnded.Subscribe(item, [this](auto&, const auto& event) { OnTemplateDragEnded(event); });
    item.OnClick.Subscribe(item, [this](TemplateUIControl& clicked) { SelectTemplate(&clicked); });
    controls_.emplace_back(item);
    return item;
}

// ---- The map

TemplateProxy& MapEditorWindow::AddLevelItem(int station) {
    const StationInfo& info = levelData_->stations.at(station);
    auto& item = world_.content.Add<TemplateProxy>(fmt::format("station{}", station));
    item.Init(templates_->FindShared(info.templateId), info.point, station);
    item.OnDragStarted.Subscribe(item, [this](TemplateProxy& dragged, const auto&) { OnItemDragStarted(dragged); });
    item.OnDragged.Subscribe(item,
                             [this](TemplateProxy& dragged, const auto& event) { SnapToPointer(dragged, event); });
    item.OnDragEnded.Subscribe(item,
                               [this](TemplateProxy& dragged, const auto& event) { OnItemDragEnded(dragged, event); });
    item.OnClick.Subscribe(item, [this](TemplateProxy& clicked) { OnItemClick(clicked); });
    levelItems_.emplace_back(item);
    return item;
}

/// Stations whose template is gone stay in the level, undrawn.
void MapEditorWindow::ReloadLevelItems() {
    for (const Handle<TemplateProxy>& item : std::exchange(levelItems_, {}))
        if (item) {
            item->Deinit();
            item->Destroy();
        }
    // The index counts skipped stations too, so levelItems_ can be shorter than the level's list:
    // with the template of station 1 of 3 gone, it holds stations 0 and 2. Go by station(), not by
    // the position in levelItems_.
    for (int station = 0; station < std::ssize(levelData_->stations); ++station)
        if (templates_->FindTemplate(levelData_->stations[station].templateId))
            AddLevelItem(station);
}

Point MapEditorWindow::CellAt(const PointerEvent& event) const {
    // A pointer that meets no cell counts as being over (0, 0), so a drop there lands on that
    // cell.
    return world_.cameraControl.CellAt(event.position).value_or(Point::zero);
}

void MapEditorWindow::SnapToPointer(TemplateProxy& item, const PointerEvent& event) const {
    item.SetPosition(MapUtils::CoordsToVector(CellAt(event)));
}

void MapEditorWindow::OnTemplateDragStarted(TemplateUIControl& item, const PointerEvent& event) {
    auto& dragged = world_.content.Add<TemplateProxy>("dragged");
    // Having no station number marks a template on its way in from the list, as against a placed
    // station being moved.
    dragged.Init(item.GetData(), Point::zero, std::nullopt);
    dragged.OnDragged.Subscribe(dragged, [this](TemplateProxy& moved, const auto& e) { SnapToPointer(moved, e); });
    // The list item's own end of drag leads to the same handler, which acts only once.
    dragged.OnDragEnded.Subscribe(dragged, [this](TemplateProxy&, const auto& e) { OnTemplateDragEnded(e); });
    currentTemplate_ = dragged;
    dragged.BeginDrag(event);
    SnapToPointer(dragged, event);
}

void MapEditorWindow::OnTemplateDragged(const PointerEvent& event) {
    // A placed station being moved also sits in currentTemplate_, but follows its own drag events.
    if (currentTemplate_ && !currentTemplate_->station())
        currentTemplate_->Drag(event);
}

void MapEditorWindow::OnTemplateDragEnded(const PointerEvent& event) {
    // Emptying the handle first makes a second call for the same drop return below, so one drop
    // adds one station.
    const Handle<TemplateProxy> dragged = std::exchange(currentTemplate_, nullptr);
    if (!dragged || dragged->station() || !levelData_)
        return;
    levelData_->stations.push_back({CellAt(event), dragged->GetData()->id});
    AddLevelItem(static_cast<int>(levelData_->stations.size()) - 1);
    Log::Info("Station {} placed at ({}, {})", levelData_->stations.size() - 1, levelData_->stations.back().point.x,
              levelData_->stations.back().point.y);
    dragged->Deinit();
    dragged->Destroy();
}

void MapEditorWindow::OnItemDragStarted(TemplateProxy& item) {
    currentTemplate_ = item;
    item.SetParent(world_.content);
    SelectStation(item.station());
}

void MapEditorWindow::OnItemDragEnded(TemplateProxy& item, const PointerEvent& event) {
    currentTemplate_ = nullptr;
    SnapToPointer(item, event);
    // The cell is written only at the end of the drag; until then only the drawing moves. An index
    // beyond the list is ignored.
    if (item.station() && levelData_ && *item.station() < std::ssize(levelData_->stations))
        levelData_->stations[*item.station()].point = CellAt(event);
}

// A tap selects twice: the station for the card, and the object as a template for the edit and
// delete buttons.
void MapEditorWindow::OnItemClick(TemplateProxy& item) {
    SelectStation(item.station());
    SelectTemplate(&item);
}

// ---- Selections

void MapEditorWindow::SelectStation(std::optional<int> station) {
    currentStation_ = station;
    // Null for a number the price list does not reach; ShowStation then shows the note instead of
    // the price fields.
    currentStationData_ = station ? Prices().FindStation(*station) : nullptr;
    ShowStation();
}

void MapEditorWindow::ShowStation() {
    stationCostContent_->SetActive(currentStation_.has_value());
    if (!currentStation_)
        return;
    idInput_->SetText(std::to_string(*currentStation_));
    // A slot beyond the price list cannot be bought in the game, and has no price to edit.
    for (InputField* field : {stationCostM_, stationCostO_})
        field->parent()->SetActive(currentStationData_ != nullptr);
    noPrice_->SetActive(currentStationData_ == nullptr);
    if (currentStationData_) {
        stationCostM_->SetText(fmt::format("{}", currentStationData_->cost.m));
        stationCostO_->SetText(std::to_string(currentStationData_->cost.o));
    }
}

ISelectableTemplate* MapEditorWindow::selectedTemplate() const {
    return dynamic_cast<ISelectableTemplate*>(selectedTemplate_.get());
}

void MapEditorWindow::SelectTemplate(SceneObject* selected) {
    if (ISelectableTemplate* previous = selectedTemplate())
        previous->Select(false);
    selectedTemplate_ = selected;
    if (ISelectableTemplate* now = selectedTemplate())
        now->Select(true);
    editButton_->SetEnabled1(selectedTemplate() != nullptr);
    removeButton_->SetEnabled1(selectedTemplate() != nullptr);
}

// ---- The fields

void MapEditorWindow::OnNameChanged(const std::string& text) {
    if (levelData_)
        levelData_->name = text;
}

// The map keeps its size until the editor opens the level again.
void MapEditorWindow::OnSizeChanged() {
    if (!levelData_)
        return;
    // Each side is taken on its own: a width of "abc" keeps the old width while a valid height is
    // still stored.
    if (const std::optional<int> width = Editing::ParseSize(widthInput_->text()))
        levelData_->width = *width;
    if (const std::optional<int> height = Editing::ParseSize(heightInput_->text()))
        levelData_->height = *height;
}

void MapEditorWindow::OnStationNumberChanged(const std::string& text) {
    const std::optional<int> number = Editing::ParseWhole(text);
    std::vector<StationInfo>* stations = levelData_ ? &levelData_->stations : nullptr;
    // Numbers run from 0 to the count less one: with 4 stations, "4" is refused and ShowStation
    // puts the old number back in the field.
    if (!currentStation_ || !stations || *currentStation_ >= std::ssize(*stations) || !number || *number < 0 ||
        *number >= std::ssize(*stations)) {
        ShowStation();
        return;
    }
    // The two stations trade places and the others keep their numbers. Prices stay with the
    // numbers, so each of the two takes on the other's price.
    std::swap((*stations)[*currentStation_], (*stations)[*number]);
    // Leaving and entering the editor again builds the map from the new order, as the objects
    // still hold their old indexes. The state keeps its level in between.
    States::Change<StartupState>();
    States::Change<MapEditorState>();
}

void MapEditorWindow::OnStationCostMChanged(const std::string& text) {
    if (const std::optional<double> mantissa = Editing::ParseFinite(text); mantissa && currentStationData_)
        currentStationData_->cost = EngNotation(*mantissa, currentStationData_->cost.o);
    // Shows what is now stored, which also undoes a refused text.
    ShowStation();
}

void MapEditorWindow::OnStationCostOChanged(const std::string& text) {
    const std::optional<int> exponent = Editing::ParseWhole(text);
    if (exponent && std::abs(*exponent) <= EngNotation::MAX_STORED_EXPONENT && currentStationData_)
        currentStationData_->cost = EngNotation(currentStationData_->cost.m, *exponent);
    ShowStation();
}

void MapEditorWindow::OnRemoveStationClick() {
    if (!currentStation_ || !levelData_ || *currentStation_ >= std::ssize(levelData_->stations))
        return;
    // Later stations move down by one: removing 1 of 0 to 3 turns 2 and 3 into 1 and 2, so the
    // objects are rebuilt below with their new numbers.
    levelData_->stations.erase(levelData_->stations.begin() + *currentStation_);
    // Only a selected map object is dropped, since the rebuild destroys it; a selected list item
    // stays.
    if (selectedTemplate() && dynamic_cast<TemplateProxy*>(selectedTemplate_.get()))
        SelectTemplate(nullptr);
    SelectStation(std::nullopt);
    ReloadLevelItems();
}

// ---- The templates

void MapEditorWindow::OnAddTemplateClick() {
    if (!templates_)
        return;
    templates_->AddTemplate(NEW_TEMPLATE_SIZE, NEW_TEMPLATE_SIZE);
    // Takes the last template as the new one, which relies on AddTemplate adding at the end.
    TemplateUIControl& item = AddTemplateItem(templates_->Templates().back());
    SelectTemplate(&item);
}

void MapEditorWindow::OnEditTemplateClick() {
    if (ISelectableTemplate* selected = selectedTemplate()) {
        States::State<StationEditorState>()->SetData(selected->GetData());
        States::Change<StationEditorState>();
    }
}

void MapEditorWindow::OnDeleteTemplateClick() {
    ISelectableTemplate* selected = selectedTemplate();
    if (!selected || !templates_)
        return;
    // Keeps the template alive past its removal, for the comparison below. The selection may be a
    // map object, so the list item is sought by its data.
    const std::shared_ptr<TemplateData> data = selected->GetData();
    templates_->RemoveTemplate(*data);
    for (Handle<TemplateUIControl>& control : controls_)
        if (control && control->GetData() == data) {
            control->Destroy();
            // Nulled rather than erased, as erasing would upset the loop over the vector; the null
            // handles are swept out below.
            control = nullptr;
        }
    std::erase(controls_, Handle<TemplateUIControl>());
    SelectTemplate(nullptr);
}

void MapEditorState::OnEntered() {
    GameState::OnEntered();
    // Entered without a level, the state goes to the level list and leaves the window unfilled.
    if (!level) {
        Log::Warning("No level to edit");
        return States::Change<DroneEditorSelectLevelState>();
    }
    window().Init(level, States::Instance().db()->templates);
}

void MapEditorState::Exit() {
    window().Deinit();
    GameState::Exit();
}

void MapEditorState::OnBackClick() { States::Change<DroneEditorSelectLevelState>(); }

} // namespace corvanta
