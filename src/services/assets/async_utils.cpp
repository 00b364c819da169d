/*
 * Loads sprites and templates through caches kept per screen state, then applies them to their
 * targets. The set and instantiate routines wait for a load and check afterwards that the target
 * still exists, since it can be destroyed in the meantime. Sprites by reference and templates
 * share LoadReference, which prefers an asset that has already arrived for any state; sprites by
 * address go to their own cache directly.
 */
#include "services/assets/async_utils.h"

#include "base/log.h"
#include "engine/assets/assets.h"
#include "engine/widgets/image.h"
#include "engine/world/sprite_renderer.h"

#include <cxxabi.h>

namespace corvanta {
namespace {

void Show(const Sprite* sprite, const Handle<Image>& image) {
    if (!sprite)
        return;
    if (!image)
        return Log::Warning("Image destroyed before image loaded");
    image->SetSprite(sprite);
    image->SetActive(true);
}

std::string NameOf(std::type_index type) {
    // The demangler allocates its result with malloc, hence free as the deleter. It returns null
    // on failure, and then the raw type name is used.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      free);
    return name ? name.get() : type.name();
}

} // namespace

AsyncUtils::AsyncUtils()
    : spritesCache_(Assets::LoadSprite), spritesStringCache_(Assets::LoadSprite), prefabsCache_(Assets::LoadTemplate) {}

void AsyncUtils::ReleaseStateAssets(std::type_index state) {
    AsyncUtils& self = Instance();
    self.spritesCache_.ReleaseStateAssets(state);
    self.spritesStringCache_.ReleaseStateAssets(state);
    self.prefabsCache_.ReleaseStateAssets(state);
}

template <class T>
Task<const T*> AsyncUtils::LoadReference(AssetCache<T>& cache, AssetReference reference) {
    if (reference.empty())
        co_return nullptr;
    if (const T* loaded = cache.FindLoaded(reference))
        co_return loaded;
    // The local copy keeps the load at hand while the routine waits, even if ReleaseStateAssets
    // drops the cache's entry in the meantime.
    const AssetLoad<T> load = cache.CheckRequest(currentState_, reference);
    co_return co_await load.Wait();
}

Routine AsyncUtils::SetSpriteToImage(AssetReference spriteRef, Handle<Image> image) {
    const Sprite* sprite = co_await Instance().LoadReference(Instance().spritesCache_, spriteRef);
    Show(sprite, image);
}

Routine AsyncUtils::SetSpriteToImageByAddress(std::string path, Handle<Image> image) {
    if (path.empty())
        co_return;
    const AssetLoad<Sprite> load = Instance().spritesStringCache_.CheckRequest(Instance().currentState_, path);
    const Sprite* sprite = co_await load.Wait();
    Show(sprite, image);
}

Routine AsyncUtils::SetSpriteToSpriteRenderer(AssetReference spriteRef, Handle<SpriteRenderer> renderer) {
    const Sprite* sprite = co_await Instance().LoadReference(Instance().spritesCache_, spriteRef);
    if (sprite && renderer)
        renderer->SetSprite(sprite);
    else if (sprite)
        Log::Warning("SpriteRenderer destroyed before image loaded");
}

Task<const ViewTemplate*> AsyncUtils::LoadPrefab(AssetReference reference, std::type_index viewType) {
    // Only logs, naming the view that was asked for; LoadReference then yields null for the empty
    // reference and nothing is instantiated.
    if (reference.empty())
        Log::Info("AsyncUtils can't instantiate prefab {}", NameOf(viewType));
    return Instance().LoadReference(Instance().prefabsCache_, std::move(reference));
}

} // namespace corvanta
