/*
 * Starts, stops and steps the app on the fake platform. Each frame moves the virtual clock, polls
 * the platform and then runs the app, so waiting takes no real time. The files and the clock
 * belong to the platform and not to the app, which is how a new start finds the save and the time
 * that has passed.
 */
#include "driver/game_driver.h"

#include "base/json.h"
#include "base/type_name.h"
#include "engine/world/camera.h"
#include "simulation/save/new_game.h"
#include "ui/states/game_state.h"

namespace corvanta {

PlayerSave GameDriver::Veteran(EngNotation money, EngNotation science) {
    PlayerSave save = NewGame();
    save.tutorial.stage = 1000;
    save.economic.money = save.economic.maxMoney = money;
    save.economic.science = science;
    return save;
}

void GameDriver::Launch(SceneKind scene) {
    Quit();
    app_.emplace(scene);
    Frame();
}

void GameDriver::EnterMap() {
    if (!app_)
        Launch();
    PressKey(Key::Other);
    // At most 100 frames of 0.1 s, so ten seconds on the virtual clock.
    for (int frames = 0; frames < 100 && (!States::Instance().Logic() || Sees("MapLoading/window")); ++frames)
        Frame(0.1);
    if (!States::Instance().Logic())
        throw std::runtime_error("The map did not open; the current state is " + currentState());
}

void GameDriver::EnterMap(const PlayerSave& save) {
    // The old app must be gone first, so that the next one starts from the save put here.
    Quit();
    platform.files.contents["save.json"] = ToJson(save);
    EnterMap();
}

void GameDriver::Quit() {
    app_.reset();
    platform.EndRun();
}

void GameDriver::Restart(TimeSpan away) {
    Quit();
    platform.clock.Advance(away);
    EnterMap();
}

void GameDriver::Suspend(TimeSpan away) {
    app_->engine().SetPaused(true);
    platform.clock.Advance(away);
    app_->engine().SetPaused(false);
    Frame();
}

void GameDriver::Frame(double seconds) {
    platform.clock.Advance(std::chrono::duration_cast<TimeSpan>(std::chrono::duration<double>(seconds)));
    platform.Poll();
    // value() throws if no app is running.
    app_.value().RunFrame(seconds);
}

Vec2 GameDriver::ScreenPointOf(Point cell) {
    return Scene::Instance().camera()->WorldToScreen(MapUtils::CoordsToVector(cell));
}

MapLogic& GameDriver::logic() const { return GameStateBase::Logic(); }

std::string GameDriver::currentState() const {
    const FSMState* state = States::Instance().currentState();
    return state ? TypeName(typeid(*state)) : "none";
}

PlayerSave GameDriver::savedGame() const {
    // Without an app there are no States to ask for the path, so the usual name is used.
    const std::string& name = app_ ? States::Instance().SAVE_PATH() : "save.json";
    return FromJson<PlayerSave>(platform.files.contents.at(name), name);
}

} // namespace corvanta
