/*
 * Sprites and effects are loaded by routines that finish on a later frame, and the tests look at
 * what happens in between: screens change, targets are destroyed and newer requests overtake older
 * ones. A cache keyed by screen type and asset key sits underneath, and the AsyncUtils routines
 * and the effect proxy deliver the results to scene objects. A call to Frame marks the point where
 * pending loads complete.
 */
#include "engine/widgets/image.h"
#include "engine/world/sprite_renderer.h"
#include "services/assets/async_fx_proxy.h"
#include "services/services_fixture.h"

namespace corvanta {
namespace {

constexpr auto ICON = "ui/icons/money";

// Empty types that serve only as keys: their typeid stands for a screen.
struct FirstScreen {};
struct SecondScreen {};

class AsyncUtilsTest : public ServicesTest {
protected:
    static Image& AddImage() { return Scene::Instance().canvas().Add<Image>("image"); }
    void Start(Routine routine) { Routines::Start(owner, std::move(routine)); }
};

TEST_F(AsyncUtilsTest, EachScreenLoadsAKeyOnceAndReleasesOnlyItsOwnFinishedLoads) {
    AssetCache<Sprite> cache(Assets::LoadSprite);
    const auto first = cache.CheckRequest(typeid(FirstScreen), ICON);
    const auto second = cache.CheckRequest(typeid(SecondScreen), ICON);
    EXPECT_EQ(cache.CheckRequest(typeid(FirstScreen), ICON), first);
    EXPECT_NE(first, second);
    Frame();

    // Requested after the frame, so this load is still under way when its screen is released. The
    // release must leave it alone, and it completes on the next frame.
    const auto running = cache.CheckRequest(typeid(FirstScreen), "ui/icons/science");
    cache.ReleaseStateAssets(typeid(FirstScreen));
    Frame();
    EXPECT_EQ(first.result(), nullptr);
    EXPECT_NE(second.result(), nullptr);
    EXPECT_NE(running.result(), nullptr);
    // The released key is forgotten as well, so asking again starts a new request instead of
    // returning the emptied one.
    EXPECT_NE(cache.CheckRequest(typeid(FirstScreen), ICON), first);
}

TEST_F(AsyncUtilsTest, ASpriteReachesTheTargetsThatAreStillThere) {
    Image& hidden = AddImage();
    Image& destroyed = AddImage();
    auto& renderer = Scene::Instance().world().Add<SpriteRenderer>("renderer");
    // Both targets start inactive to show a difference: setting a sprite switches an Image on, but
    // leaves a SpriteRenderer as it was.
    hidden.SetActive(false);
    renderer.SetActive(false);
    Start(AsyncUtils::SetSpriteToImage(ICON, hidden));
    Start(AsyncUtils::SetSpriteToImage(ICON, destroyed));
    Start(AsyncUtils::SetSpriteToSpriteRenderer(ICON, renderer));
    // Destroyed while its load is pending. The routine has to notice this when the sprite arrives,
    // and logs it once.
    destroyed.Destroy();
    Frame();

    const Sprite* icon = Assets::GetSprite(ICON);
    EXPECT_TRUE(hidden.sprite() == icon && hidden.isActive());
    EXPECT_TRUE(renderer.sprite() == icon && !renderer.isActive());
    EXPECT_EQ(log.Count("Image destroyed before image loaded"), 1);

    // Neither an empty key nor an unknown one clears the target, which keeps the icon it had.
    Start(AsyncUtils::SetSpriteToImage("", hidden));
    Start(AsyncUtils::SetSpriteToImage("ui/icons/none", hidden));
    Frame();
    EXPECT_EQ(hidden.sprite(), icon);
}

TEST_F(AsyncUtilsTest, AnotherScreenHasALoadedReferenceAtOnceButLoadsAnAddressAgain) {
    for (const std::type_index screen : {std::type_index(typeid(FirstScreen)), std::type_index(typeid(SecondScreen))}) {
        AsyncUtils::SetCurrentState(screen);
        Image& byReference = AddImage();
        Image& byAddress = AddImage();
        Start(AsyncUtils::SetSpriteToImage(ICON, byReference));
        Start(AsyncUtils::SetSpriteToImageByAddress(ICON, byAddress));
        // On the first screen both images wait for a frame. On the second the reference is already
        // loaded and its sprite is there at once, while the address is loaded anew.
        EXPECT_EQ(byReference.sprite() != nullptr, screen == typeid(SecondScreen));
        EXPECT_EQ(byAddress.sprite(), nullptr);
        Frame();
        EXPECT_NE(byAddress.sprite(), nullptr);
    }
}

TEST_F(AsyncUtilsTest, AnFxProxyShowsOnlyTheLatestEffect) {
    // The using-declaration makes args_ reachable for the test.
    struct Effect final : AnimationCallback {
        using AnimationCallback::args_;
    };
    for (const char* address : {"fx/first", "fx/second"})
        Assets::RegisterTemplate(address, [] {
            auto root = std::make_unique<SceneObject>();
            root->AddComponent<Effect>();
            return root;
        });
    SceneObject& host = Scene::Instance().world().Add("host");
    auto& proxy = host.AddComponent<AsyncFxProxy>();

    // Both calls come before a frame, so the first effect is overtaken while loading and only the
    // second is created, with its own arguments.
    proxy.ShowFx("fx/first", {"1"});
    proxy.ShowFx("fx/second", {"2"});
    Frame();
    ASSERT_EQ(host.children().size(), 1u);
    EXPECT_THAT(host.Find("second")->GetComponent<Effect>()->args_, ElementsAre("2"));

    // This template is loaded by now, so the new effect replaces the old one without waiting for a
    // frame.
    proxy.ShowFx("fx/first");
    ASSERT_EQ(host.children().size(), 1u);
    // The end of the animation removes the effect. The empty address that follows creates nothing
    // and leaves a message in the log.
    host.Find("first")->GetComponent<Effect>()->AnimEnded();
    proxy.ShowFx("");
    Frame();
    EXPECT_THAT(host.children(), IsEmpty());
    EXPECT_TRUE(log.Contains("AsyncUtils can't instantiate prefab corvanta::AnimationCallback"));
}

} // namespace
} // namespace corvanta
