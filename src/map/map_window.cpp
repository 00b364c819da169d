/*
 * Builds the map's window once and ties it to one session at a time. PreInit binds the logic, the
 * camera and a new MapView; Deinit lets them go, and the widgets stay for the next session. In
 * between, camera moves go to the backdrop and the map screen, and taps go to MapState::Click.
 * Whatever must not outlive the session is subscribed under session_, which Deinit ends.
 */
#include "map/map_window.h"

#include "base/log.h"
#include "base/owned_callback.h"
#include "data/design/static_database.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/screen.h"
#include "map/map_state.h"
#include "map/views/view_templates.h"
#include "map/world/map_view.h"
#include "map/world/map_world.h"
#include "services/localization/localization.h"
#include "simulation/map_logic.h"
#include "ui/dialogs/economy_warning_state.h"
#include "ui/hud/right_panel_ui.h"
#include "ui/hud/shared_top_ui.h"
#include "ui/shops/bank_state.h"
#include "ui/shops/boost_states.h"
#include "ui/tutorial/tutorial_message.h"
#include "ui/widgets/popup_window.h"
#include "ui/widgets/safe_zone.h"
#include "ui/widgets/theme.h"

namespace corvanta {
namespace {

constexpr float FOCUS_SECONDS = 0.2f;
// Used both for the button's first place and for the end of its drop, so that the two agree.
constexpr float AD_BUTTON_HEIGHT = 227;
constexpr float AD_BUTTON_DROP_SECONDS = 1.5f;
constexpr Vec2 MEDALLION{136, 140};

// It stands on a higher floor, and only the developer scene has it.
constexpr std::string_view START_SCREEN = "StartupState";

} // namespace

MapWindow::MapWindow()
    : world_(Scene::Instance().world().Add<MapWorld>("Map")), topUI_(SharedTopUI::Instance()),
      buildingsBoostBackground_(Add<Image>("boostGlow", "ui/effects/boost_glow", ImageMode::Stretch)),
      adButton_(Add<SimpleButton>("ad", Place::BottomLeft({Theme::MARGIN, AD_BUTTON_HEIGHT}, MEDALLION), "round_green")
                    .Icon("ui/icons/ad")
                    .OnClick([this] { OnSubsidyClick(); })),
      backButton_(Add<SimpleButton>("back", Place::TopLeft({Theme::MARGIN, 184}, Vec2(Theme::TOUCH)), "steel")
                      .Icon("ui/icons/back")
                      .OnClick([this] { OnBackClick(); })),
      tutorialMessage_(Add<TutorialMessage>("tutorialMessage")), money_{topUI_.money.value},
      energy_{topUI_.energy.value}, science_{topUI_.science.value} {
    RegisterViewTemplates();
    // UpdateAdButton returns early when nothing changes, so the hidden start is what lets the
    // first ready report play the drop.
    adButton_.SetActive(false);
    // This subscription belongs to the window and not to a session, so a click can arrive when no
    // map is open.
    topUI_.energy.clicked.Subscribe(*this, [this] { OnEnergyClick(); });
    topUI_.sellButton.YieldTo(world_.fieldTutorialArrow);
}

MapWindow::~MapWindow() = default;

void MapWindow::Show() { backButton_.SetActive(States::Instance().StateNamed(START_SCREEN) != nullptr); }

void MapWindow::PreInit(MapLogic& logic, const LevelData& level, const StaticDatabase& db) {
    // Listen creates its listener through logic_, so the pointer must be set first.
    logic_ = &logic;
    Listen();

    StrategicCameraControl& camera = world_.cameraControl;
    camera.OnPositionUpdate.Subscribe(session_, [this](Vec2 pos) { OnPositionUpdate(pos); });
    camera.OnPositionUpdate.Subscribe(session_, [](Vec2) { IMapScreen::Instance().CameraMoved(); });
    camera.OnMapClick.Subscribe(session_, [](Point pos) { States::State<MapState>()->Click(pos); });
    camera.Init({Vec2(0), Vec2(1)});
    // The camera's range is the size that the background returns after covering the level, not the
    // level's own width and height.
    const Vec2 size = world_.mapBackground.Cover({level.width, level.height});
    camera.UpdateSize(size.x, size.y);

    world_.mapContent.Decorate(level, db.templates);
    mapView_ = std::make_unique<MapView>(logic, level, logic.contexts(), world_.mapContent, db, camera);

    // The glow and the warning image outlive a session, so each one starts with both off. The
    // boost timer and the energy updates turn them on again.
    buildingsBoostBackground_.SetActive(false);
    topUI_.energyUnprofitableImage.SetActive(false);
    RightPanelUI::Instance().init(logic);
}

void MapWindow::Deinit() {
    // Ending the session's subscriptions first keeps camera events from reaching a view that is
    // being taken down.
    session_.EndOwned();
    // Moving the view out leaves mapView_ null at once: while the view closes, findMapView()
    // already gives null and mapView() throws. If no view was open, this does nothing.
    if (const auto view = std::move(mapView_))
        view->Deinit();
    listener_.Reset();
    logic_ = nullptr;
}

void MapWindow::OnPositionUpdate(Vec2 pos) { world_.backdrop.parallax.OnPositionUpdate(pos); }

MapView& MapWindow::mapView() const {
    if (!mapView_)
        throw std::logic_error("The map is not open");
    return *mapView_;
}

// The popup is on its way, and the tap that sent for it is already its own.
void MapWindow::FocusAtObstacle(Point pos, std::function<void()> callback) {
    Input::HoldTheSecondClick();
    // The camera aims one cell up from the tapped one, not at the cell itself.
    world_.cameraControl.FocusAt(pos + Point::up, FOCUS_SECONDS, OwnedCallback<>(session_, std::move(callback)));
}

void MapWindow::SetTutorialWindow(const std::string& imageRef, const std::string& captionKey,
                                  const std::string& windowKey, const std::string& buttonKey, bool show, bool wait) {
    tutorialMessage_.SetActive(show);
    if (!show)
        return tutorialMessage_.Hide();
    // An empty key stays empty and is not looked up, so a message can do without a caption or a
    // button.
    const auto text = [](const std::string& key) { return key.empty() ? key : Localization::Localize(key); };
    tutorialMessage_.Show(imageRef, text(captionKey), text(windowKey), text(buttonKey), wait);
}

void MapWindow::OnEnergyClick() {
    // logic_ is null outside a session, and the click then does nothing. Within one, the warning
    // opens only while energy is in overflow.
    if (logic_ && logic_->getEconomicContext().energy().overflow)
        States::Open<EconomyWarningState>();
}

void MapWindow::OnBankClick() { States::Instance().Push<BankState>(); }
void MapWindow::OnUpgradeBankClick() { States::Instance().Push<Bank2State>(); }
void MapWindow::OnBank3Click() { States::Instance().Push<Bank3State>(); }
void MapWindow::OnSubsidyClick() { States::State<MapState>()->OnSubsidyClick(); }

void MapWindow::OnBackClick() {
    // Show() hides the button when this state is missing, so the lookup normally succeeds. It is
    // done again here because the state is found by name and not kept.
    if (FSMState* start = States::Instance().StateNamed(START_SCREEN))
        States::Change(*start);
    else
        Log::Warning("Can't find state {}", START_SCREEN);
}

void MapWindow::UpdateAdButton(bool isReady) {
    // Readiness may be reported again unchanged; without this test each report would start the
    // drop over.
    if (adButton_.isActive() == isReady)
        return;
    adButton_.SetActive(isReady);
    if (!isReady)
        return;
    const float x = adButton_.position().x;
    // The drop starts at the height of the screen and ends above the safe zone, keeping its x.
    // With a safe offset of 34 it comes to rest at 34 + 227 = 261.
    adButton_.SetPosition({x, Screen::HEIGHT});
    Animate(Tween::Move(adButton_, {x, SafeZone::SafeBottomOffset() + AD_BUTTON_HEIGHT}, AD_BUTTON_DROP_SECONDS,
                        Ease::OutBounce));
}

} // namespace corvanta
