/*
 * Takes over the open progress window, asks the server for a sign of life and enters the map.
 * Three ways lead to shopMap: no connection, consent already stored for this version, or Resume
 * once the dialog has closed.
 */
#include "ui/loading/map_loading_state.h"

#include "platform/deployment.h"
#include "platform/web.h"
#include "ui/loading/gdpr_state.h"

namespace corvanta {

void MapLoadingState::OnEntered() {
    GameState::OnEntered();
    window().OnStarted.Subscribe(thisVisit(), [this] { OnStarted(); });
    window().Init("Loading.Map");
}

void MapLoadingState::OnStarted() {
    window().NextStep("Loading.Complete");
    checkInternetConnection([this](bool isConnected) {
        // The order of the two tests matters: GDPRState::Show pushes the dialog as a side effect,
        // so it may run only after a successful answer. When it returns true, the map has to wait
        // for Resume.
        if (isConnected && GDPRState::Show())
            window().HideText();
        else
            shopMap();
    });
}

void MapLoadingState::checkInternetConnection(std::function<void(bool)> action) {
    Web::Instance().Get(thisVisit(), Deployment::Instance().settings().ServerUrl("/hello"),
                        [action = std::move(action)](const WebResponse& response) { action(response.isSuccess()); });
}

void MapLoadingState::Resume() {
    GameState::Resume();
    shopMap();
}

void MapLoadingState::shopMap() { IMapScreen::Instance().SwitchToMap(&window()); }

} // namespace corvanta
