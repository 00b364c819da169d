#include "app/scenes.h"

#include "devtools/panel/dev_tools_initializer.h"
#include "devtools/start/developer_screens.h"
#include "engine/assets/assets.h"
#include "engine/scene/scene.h"
#include "map/map_state.h"
#include "map/markers/map_draw_buildings_state.h"
#include "map/markers/map_erase_buildings_state.h"
#include "map/resume/resume_game_state.h"
#include "ui/dialogs/economy_warning_state.h"
#include "ui/dialogs/error_message.h"
#include "ui/dialogs/link_notice.h"
#include "ui/dialogs/overlays.h"
#include "ui/dialogs/rate_game_state.h"
#include "ui/hud/right_panel_ui.h"
#include "ui/hud/shared_top_ui.h"
#include "ui/hud/shared_ui.h"
#include "ui/loading/ascension_loading_state.h"
#include "ui/loading/gdpr_state.h"
#include "ui/loading/loading_state.h"
#include "ui/loading/map_loading_state.h"
#include "ui/menu/menu_state.h"
#include "ui/panels/bus_state.h"
#include "ui/popups/building_info_state.h"
#include "ui/popups/obstacles_popup_state.h"
#include "ui/shops/bank_state.h"
#include "ui/shops/boost_states.h"
#include "ui/shops/buy_station_state.h"
#include "ui/shops/subsidy_state.h"
#include "ui/states/states_starter.h"

namespace corvanta {
namespace {

// Each of these adds one layer of the canvas, and a later layer covers an earlier one. A screen pushed over another
// enters at the front of its own layer, or of the other's where that lies higher, so that it is seen and tapped first.

void AddMap(Widget& layer) {
    layer.Add<MapUI>("Map");
    layer.Add<RightPanelUI>("RightPanel");
    layer.Add<MapDrawBuildingsUI>("BuildMode");
    layer.Add<MapEraseBuildingsUI>("EraseMode");
}

/// What opens over the map, and leaves the HUD's two bars within reach.
void AddPanels(Widget& layer) {
    layer.Add<BusUI>("Panel");
    layer.Add<EconomyWarningUI>("EconomyWarning");
    layer.Add<MenuUI>("Menu");
    layer.Add<BuildingInfoUI>("BuildingInfo");
    layer.Add<ObstaclesPopupUI>("Obstacle");
    layer.Add<BuyStationUI>("BuyStation");
    layer.Add<BankUI>("Bank");
    layer.Add<Bank2UI>("OfficesUpgrade");
    layer.Add<Bank3UI>("Boost");
}

void AddHud(Widget& layer, Widget& panels) {
    layer.Add<SharedTopUI>("TopBar", panels);
    layer.Add<SharedUI>("BottomBar");
}

/// What has to be answered before the game goes on.
void AddDialogs(Widget& layer) {
    layer.Add<SubsidyUI>("Subsidy");
    layer.Add<ResumeGameUI>("Earnings");
    layer.Add<RateGameUI>("Rate");
}

void AddLoadingScreens(Widget& layer) {
    auto& loading = layer.Add<LoadingUI>("Loading");
    loading.mapLoading = layer.Add<MapLoadingUI>("MapLoading").window();
    layer.Add<AscensionLoadingUI>("AscensionLoading");
    layer.Add<GDPRUI>("Consent");
}

/// What stands outside the state machine.
void AddOverlays(Widget& layer) {
    layer.Add<BlockingLoading>("BlockingLoading");
    layer.Add<UpdateGameSimpleUI>("Update");
    layer.Add<ErrorMessageSimpleUI>("Error");
    layer.Add<LinkNotice>("LinkNotice");
}

} // namespace

std::string NameOf(SceneKind scene) { return scene == SceneKind::Game ? "Game" : "Developer"; }

void BuildScene(SceneKind scene) {
    Assets::AddAlias("Assets/Game/Sprites/", "ui/");

    Widget& canvas = Scene::Instance().canvas();
    auto& starter = canvas.Add<StatesStarter>("Starter", scene == SceneKind::Game ? "LoadingState" : "StartupState");

    // The HUD is made before the screens below it, which refer to it.
    Widget& map = canvas.Add<Widget>("MapLayer");
    Widget& panels = canvas.Add<Widget>("PanelLayer");
    AddHud(canvas.Add<Widget>("HudLayer"), panels);
    AddMap(map);
    AddPanels(panels);
    AddDialogs(canvas.Add<Widget>("DialogLayer"));
    if (scene == SceneKind::Developer)
        AddDeveloperScreens(canvas.Add<Widget>("DeveloperLayer"));
    AddLoadingScreens(canvas.Add<Widget>("LoadingLayer"));
    AddOverlays(canvas.Add<Widget>("OverlayLayer"));
    canvas.Add<DevToolsInitializer>("DevTools"); // Over every screen.
    starter.BringToFront();
}

} // namespace corvanta
