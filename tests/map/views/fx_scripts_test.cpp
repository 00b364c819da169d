/*
 * Runs three effect components on a bare widget in the scene's canvas. Each test adds its
 * components to the fixture's one widget, starts them or lets frames pass, and reads the outcome
 * from labels, the widget's activity or the animator's values.
 */
#include "base/random.h"
#include "driver/screen_driver.h"
#include "engine/animation/animator.h"
#include "map/views/effects/fx_scripts.h"

#include <gmock/gmock.h>

namespace corvanta {
namespace {

using namespace testing;

class FxScriptsTest : public Test, protected ScreenDriver {
protected:
    Random random{1};
    Engine engine;
    Widget& effect = Scene::Instance().canvas().Add<Widget>("effect");
};

TEST_F(FxScriptsTest, ATextEffectShowsItsFirstArgumentOnEveryLabel) {
    auto& fx = effect.AddComponent<TextFx>();
    fx.text = {effect.Add<Label>("text", TextStyle(), "?"), effect.Add<Label>("shadow", TextStyle(), "?")};
    fx.Init({"+5", "unused"});
    EXPECT_EQ(TextOf("effect"), "+5 +5");
    fx.Init({});
    EXPECT_THAT(labels(), IsEmpty());
}

TEST_F(FxScriptsTest, TheMoneyEffectShowsForOnePlayingEachTime) {
    auto& animator = effect.AddComponent<Animator>(AnimatorController{
        .states = {{"Idle", {}}, {"Start", {.length = 1}}}, .transitions = {{"", "Start", When::Trigger("Start")}}});
    auto& fx = effect.AddComponent<FxMoneyScript>(animator);
    // The second round shows that an effect which has switched its widget off can be started
    // again. 0.8 seconds fall inside the Start state of 1 second, and 0.8 + 0.4 = 1.2 seconds lie
    // past it.
    for (int showing = 0; showing < 2; ++showing) {
        fx.StartAnimation();
        Wait(0.8);
        EXPECT_TRUE(effect.isActive());
        Wait(0.4);
        EXPECT_FALSE(effect.isActive());
    }
}

TEST_F(FxScriptsTest, AnOffsetIsAppliedOnceAndThenGoes) {
    auto& animator = effect.AddComponent<Animator>(AnimationClip{.length = 1, .loops = true});
    effect.AddComponent<ApplyAnimationOffset>();
    // One frame is enough for the component to set both values and remove itself.
    Frame();
    EXPECT_THAT(animator.GetFloat("offset"), AllOf(Gt(0), Le(1)));
    EXPECT_THAT(animator.GetFloat("speed"), AllOf(Ge(1), Le(2)));
    EXPECT_EQ(effect.GetComponent<ApplyAnimationOffset>(), nullptr);
}

} // namespace
} // namespace corvanta
