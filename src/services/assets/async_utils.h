// Puts sprites and view templates where they belong once they have loaded. Each operation is a routine that the caller
// starts on one of its own objects: StartRoutine(AsyncUtils::SetSpriteToImage(data.icon, icon_)). An asset that has
// been loaded before is applied at once; an empty reference or a failed load leaves the target as it was.
#pragma once

#include "data/design/records.h"
#include "engine/assets/view_template.h"
#include "services/assets/asset_cache.h"

namespace corvanta {

class Image;
class SpriteRenderer;
struct Sprite;

/// A placeholder that is handed the template of a view of the kind T, and instantiates it.
template <class T>
class ViewProxy {
public:
    virtual void SetPrefab(const ViewTemplate& prefab) = 0;

protected:
    ~ViewProxy() = default;
};

class AsyncUtils : public Service<AsyncUtils> {
public:
    AsyncUtils();

    /// The screen state that loads are cached for, from now on.
    static void SetCurrentState(std::type_index state) { Instance().currentState_ = state; }
    static void ReleaseStateAssets(std::type_index state);

    /// Also activates the image.
    static Routine SetSpriteToImage(AssetReference spriteRef, Handle<Image> image);

    /// As SetSpriteToImage, except that each screen state waits for a load of its own.
    static Routine SetSpriteToImageByAddress(std::string path, Handle<Image> image);

    static Routine SetSpriteToSpriteRenderer(AssetReference spriteRef, Handle<SpriteRenderer> renderer);

    /// Start it on the proxy, or on something that does not outlive the proxy.
    template <class T>
    static Routine InstantiatePrefab(AssetReference reference, ViewProxy<T>* content) {
        // The argument is moved once: the checker takes the co_await for a loop.
        // NOLINTNEXTLINE(bugprone-use-after-move)
        const ViewTemplate* prefab = co_await LoadPrefab(std::move(reference), typeid(T));
        if (prefab && content)
            content->SetPrefab(*prefab);
    }

private:
    static Task<const ViewTemplate*> LoadPrefab(AssetReference reference, std::type_index viewType);

    template <class T>
    Task<const T*> LoadReference(AssetCache<T>& cache, AssetReference reference);

    std::type_index currentState_ = typeid(void);
    AssetCache<Sprite> spritesCache_;
    AssetCache<Sprite> spritesStringCache_;
    AssetCache<ViewTemplate> prefabsCache_;
};

} // namespace corvanta
