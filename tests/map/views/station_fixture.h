// The real game on a home station that a test lays out. Cells are counted from the station's lower left corner.
#pragma once

#include "engine/animation/animator.h"
#include "game/game_test.h"
#include "map/near.h"
#include "map/views/building_view.h"
#include "map/views/building_view_proxy.h"

namespace corvanta {

using namespace testing;

class StationTest : public GameTest {
protected:
    static constexpr Point CORNER{15, 16};
    static constexpr int FOR_EVER = -1, IDLE = 0;

    void Place(const std::string& id, Point cell, int ticksLeft = FOR_EVER) {
        save.map.buildings.push_back({id, {{CORNER + cell, ticksLeft}}});
    }

    /// Enters the map, and waits until every building has risen.
    void Play() {
        EnterMap(save);
        Wait(1);
    }

    static const StaticDatabase& db() { return *GameKeeper::Instance().db(); }

    void Build(const std::string& id, Point cell) {
        logic().PlayerBuild(*db().buildings.FindById(id), {CORNER + cell});
    }
    void Demolish(Point cell) { logic().PlayerErase({CORNER + cell}); }

    void Upgrade(const std::string& id, int times = 1) {
        while (times-- > 0)
            logic().PlayerBuyUpgrade(*db().upgrades.FindUpgrade(id));
    }

    /// Everything of a kind below an object, or in the whole world.
    template <class T>
    static std::vector<T*> All(SceneObject& root = Scene::Instance().world()) {
        std::vector<T*> found;
        root.ForEach<T>([&](T& object) { found.push_back(&object); });
        return found;
    }

    BuildingViewProxy& ProxyAt(Point cell) const {
        for (BuildingViewProxy* proxy : All<BuildingViewProxy>())
            if (proxy->entity() && proxy->entity() == logic().GetBuildingAt(CORNER + cell))
                return *proxy;
        throw std::runtime_error("No building is shown at " + cell.ToString());
    }

    template <class T = BuildingView>
    T& ViewAt(Point cell) const {
        return *All<T>(ProxyAt(cell)).at(0);
    }

    PlayerSave save = EverythingResearched();

private:
    static PlayerSave EverythingResearched() {
        PlayerSave save = Veteran({1, 30}, {1, 30});
        for (const char* id : {"Office1", "Office2", "Office3", "Research1", "Battery1", "OreConverter1", "Ship1",
                               "Refiller1", "Engineers1"})
            save.map.researches.push_back({id});
        return save;
    }
};

} // namespace corvanta
