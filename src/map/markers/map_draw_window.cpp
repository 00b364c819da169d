#include "map/markers/map_draw_window.h"

#include "engine/input/input.h"
#include "services/localization/localization.h"
#include "ui/widgets/popup_window.h"
#include "ui/widgets/theme.h"

namespace corvanta {
namespace {

constexpr int TOOL_SIZE = 1;

} // namespace

// The click that opened or closed the mode is not a tap on the map.
void MapDrawWindow::Show() {
    ShowHelp();
    SlideIn();
    Input::HoldTheSecondClick();
}

void MapDrawWindow::AboutToHide() { Input::HoldTheSecondClick(); }

void MapDrawWindow::Bind(IMapDrawState& drawState, StrategicCameraControl& camera) {
    drawState_ = &drawState;
    drawMode_ = MapDragMode::Scroll;
    buildButton.clicked.Subscribe(whileEnabled(), [this] { drawState_->OnApproveBuildClick(); });
    cancelButton.clicked.Subscribe(whileEnabled(), [this] { drawState_->OnCancelBuildClick(); });

    camera.OnMapClick.Subscribe(whileEnabled(), [this](Point pos) { Click(pos); });
    camera.OnCellOver.Subscribe(whileEnabled(), [this](Point pos) {
        if (drawMode_ == MapDragMode::Draw)
            Click(pos);
    });

    // Every release reports a mode as well, which is what settles the meaning of the tap that follows it.
    camera.OnDragModeSwitched.Subscribe(whileEnabled(), [this](Point pos, MapDragMode mode) {
        drawMode_ = mode;
        isMarkersAddMode_ = !drawState_->IsCellLocked(pos);
    });
}

void MapDrawWindow::Click(Point pos) {
    if (isMarkersAddMode_)
        drawState_->Draw(TOOL_SIZE, pos);
    else
        drawState_->Erase(TOOL_SIZE, pos);
}

void MapDrawWindow::ShowHelp() {
    helpText_.SetText(Localization::Localize(helpKey_));
    helpText_.SetColor(Theme::WHITE);
}

void MapDrawWindow::ShowRefusal(std::string text) {
    helpText_.SetText(std::move(text));
    helpText_.SetColor(Theme::ALERT);
}

void MapDrawBuildingsWindow::UpdateMoney(EngNotation price, bool isAffordable) {
    moneyText_.SetText(price.ToString());
    moneyText_.label().SetColor(isAffordable ? Theme::MONEY : Theme::ALERT);
}

} // namespace corvanta
