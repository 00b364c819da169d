// The services on a fake device, with an engine and a keeper but no screens. Analytics is initialised; the rest is
// left for each test to start.
#pragma once

#include "engine/engine.h"
#include "services/app_services.h"
#include "simulation/map_logic.h"
#include "support/fake_keeper.h"
#include "support/fake_platform.h"
#include "support/log_recorder.h"

#include <gmock/gmock.h>

namespace corvanta {

using namespace testing;
using namespace std::literals;

class ServicesTest : public Test {
protected:
    ServicesTest() { Restart(); }

    /// Kills the app, if it runs, and starts it again on the same device.
    void Restart() {
        app_.reset();
        platform.EndRun();
        app_.emplace();
        Analytics::Init(Analytics::MakeBackEnds());
    }

    /// Moves the engine's time on, but not the device's clock.
    void Frame(double seconds = 0) {
        platform.Poll();
        app_->engine.RunFrame(seconds);
    }

    void Frames(int count) {
        for (int frame = 0; frame < count; ++frame)
            Frame();
    }

    void LoadDesign() {
        app_->keeper.OnProfilesLoaded(Profiles::Load());
        app_->keeper.db()->Init();
    }

    /// Plays the current save, on the shipped design unless the test has loaded one.
    void StartSession() {
        GameKeeper& keeper = app_->keeper;
        if (!keeper.db())
            LoadDesign();
        keeper.BeginSession().Init(*keeper.db(), keeper.Save());
        logic().TickInternal();
    }

    /// Runs one regular tick, the kind that grants a purchase.
    void Tick() {
        app_->keeper.time += 0.501;
        logic().Tick();
    }

    MapLogic& logic() { return *app_->keeper.Logic(); }
    Contexts& contexts() { return logic().contexts(); }

    /// The custom analytics events since the last call.
    std::vector<std::string> TakeCustomEvents() { return std::exchange(platform.attribution.events, {}); }

    FakePlatform platform;
    LogRecorder log;
    Owner owner;

private:
    struct StoreKeeper final : FakeKeeper {
        std::optional<Product> GetNextPendingPurchase() override { return Iaps::GetNextPendingPurchase(); }
        void ResolvePendingPurchase(const Product& product) override { Iaps::ResolvePendingPurchase(product); }
    };

    struct App {
        ~App() { engine.ClearScene(); }

        Engine engine;
        AppServices services;
        StoreKeeper keeper;
    };

    std::optional<App> app_;
};

} // namespace corvanta
