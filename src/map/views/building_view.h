// The picture of one building, made from its view template under the building's BuildingViewProxy. It fades in with
// an effect, and is torn down in two passes so that another effect can play in between: the first stops listening,
// the second lets go of everything.
#pragma once

#include "engine/scene/scene_object.h"
#include "entities/game_context.h"

namespace corvanta {

class Contexts;
class IMapLogicInfo;
class SpriteRenderer;
struct BuildingData;

class BuildingView : public SceneObject {
public:
    static constexpr float FADE_SECONDS = 0.3f;

    /// The picture of a building that is shown whole; null for one that is put together from parts.
    SpriteRenderer* sprite = nullptr;

    /// From the centre of the building's first cell to where its view stands.
    static Vec2 OffsetOf(const BuildingData& data);

    virtual void Init(IMapLogicInfo& logic, Contexts& contexts, const BuildingData& data, GameEntity entity);

    /// The building started or stopped working.
    virtual void ModelChanged() {}
    virtual void UpdateRefiller(bool /*hasRefiller*/) {}

    /// Whether this kind of view is animated.
    virtual bool TryToStartAnimation() { return false; }

    /// The callback runs when the effect has played.
    virtual void AnimateDestroy(std::function<void()> callback);
    virtual void DeinitFirstPass() {}
    virtual void DeinitSecondPass();

    /// The time away has been replayed.
    virtual void xpostResume() {}

    /// Whether it hears the changes of its entity, as its proxy does.
    virtual void Listen(bool /*on*/) {}

    void Upgraded(int level);

protected:
    /// The visual upgrade level that buildings of this design have reached.
    static int LevelOf(const IMapLogicInfo& logic, const BuildingData& data);

    /// Makes a child one of those that fade in now and out with the building, as the template's own children do.
    void FadeIn(SceneObject& child);

    GameEntity entity_;
    const IMapLogicInfo* logic_ = nullptr;
    const BuildingData* data_ = nullptr;

private:
    void AnimateBuild();
    void LoadSprite(const std::string& address);

    std::vector<Handle<SceneObject>> fading_;
    RoutineHandle setSpriteRoutine_;
};

/// A building whose parts move by themselves.
class AnimatedBuildingView : public BuildingView {
public:
    bool TryToStartAnimation() override { return true; }
};

} // namespace corvanta
