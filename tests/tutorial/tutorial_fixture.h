// A real session with a tutor in it, and a screen that only notes what it is told to show.
#pragma once

#include "services/analytics/analytics.h"
#include "simulation/session_fixture.h"
#include "tutorial/tutor.h"
#include "tutorial/tutorial_db.h"
#include "tutorial/tutorial_state.h"

namespace corvanta {

class FakeScreen final : public ITutorialState {
public:
    struct Hint {
        std::string kind;
        std::string id;
    };

    std::optional<Hint> hint;

    /// "+Build Plant caption text picture" for a step that is shown, and the same with "-" when it is hidden.
    std::vector<std::string> calls;

    void SetTutorialResearch(Text i, Text c, Text w, Text id, bool show) override {
        Set("Research", id, c, w, i, show);
    }
    void SetTutorialUpgrade(Text i, Text c, Text w, Text id, bool show) override { Set("Upgrade", id, c, w, i, show); }
    void SetTutorialBuild(Text i, Text c, Text w, Text id, bool show) override { Set("Build", id, c, w, i, show); }
    void SetTutorialWindow(Text i, Text c, Text w, Text key, bool show) override { Set("Window", key, c, w, i, show); }
    void SetTutorialSellEnergy(Text i, Text c, Text w, bool show) override { Set("Sell", "", c, w, i, show); }
    void SetTutorialSendEngineer(Text i, Text c, Text w, bool show) override { Set("Engineer", "", c, w, i, show); }
    void SetTutorialDestroyObstacle(Text i, Text c, Text w, bool show) override { Set("Tools", "", c, w, i, show); }
    void SetTutorialRefillShip(Text i, Text c, Text w, bool show) override { Set("Refill", "", c, w, i, show); }
    void SetTutorialBuyStation(Text i, Text c, Text w, bool show) override { Set("Station", "", c, w, i, show); }

private:
    void Set(Text kind, Text id, Text caption, Text window, Text image, bool show) {
        hint = show ? std::optional(Hint{kind, id}) : std::nullopt;
        std::string& call = calls.emplace_back((show ? "+" : "-") + kind);
        for (Text part : {id, caption, window, image})
            call += part.empty() ? "" : " " + part;
    }
};

class TutorialFixture : public SessionFixture {
protected:
    TutorialFixture() { Analytics::Init(Analytics::MakeBackEnds()); }
    ~TutorialFixture() override { EXPECT_THAT(log.failures(), IsEmpty()); }

    /// Begins a session from `save`, as entering the map does.
    void Enter() {
        Start();
        Ticks(1);
        tutor.emplace().Init(logic->contexts(), stages.value());
        bridge.Init(screen);
    }

    void Leave() {
        bridge.Deinit();
        tutor->Deinit();
        tutor.reset();
    }

    int progress() const { return game().tutorial().stage; }
    std::string shown() const { return screen.hint ? screen.hint->kind : ""; }

    Analytics analytics;
    std::optional<TutorialDB> stages;
    std::optional<Tutor> tutor;
    FakeScreen screen;
    TutorialState bridge;
};

} // namespace corvanta
