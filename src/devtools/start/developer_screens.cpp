/*
 * Fills the given layer with the start screen and the editors, each under its own name; there is
 * no check for screens already there, so call it once per layer.
 */
#include "devtools/start/developer_screens.h"

#include "devtools/levels/level_list_state.h"
#include "devtools/levels/map_editor_state.h"
#include "devtools/start/startup_state.h"
#include "devtools/templates/station_editor_state.h"

namespace corvanta {

void AddDeveloperScreens(Widget& layer) {
    layer.Add<StartupUI>("Startup");
    layer.Add<DroneEditorSelectLevelUI>("Levels");
    layer.Add<MapEditorUI>("LevelEditor");
    layer.Add<StationEditorUI>("TemplateEditor");
    layer.Add<LevelEditorSelectLevelUI>("LevelEditorSelectLevel");
    layer.Add<LevelEditorEditLevelUI>("LevelEditorEditLevel");
}

} // namespace corvanta
