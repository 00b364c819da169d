/*
 * Shows one effect at a time: ShowFx removes the old one and starts a load, and SetPrefab
 * instantiates the result with the arguments kept meanwhile.
 */
#include "services/assets/async_fx_proxy.h"

namespace corvanta {

void AnimationCallback::AnimEnded() {
    if (isDestroyed())
        return;
    args_.clear();
    object().Destroy();
    OnAnimEnded();
}

void AsyncFxProxy::ShowFx(AssetReference reference, AnimationCallback::Args args) {
    if (fx_)
        fx_->Destroy();
    // Otherwise an earlier load could still finish and show its effect too.
    currentRoutine_.Stop();
    args_ = std::move(args);
    currentRoutine_ = StartRoutine(AsyncUtils::InstantiatePrefab<AnimationCallback>(std::move(reference), this));
}

void AsyncFxProxy::SetPrefab(const ViewTemplate& prefab) {
    fx_ = prefab.Instantiate(object());
    if (auto* callback = fx_->GetComponent<AnimationCallback>())
        callback->Init(std::exchange(args_, {}));
}

} // namespace corvanta
