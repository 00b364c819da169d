/*
 * Chooses the layer in which a screen's UI lies and moves the UI to the front of it.
 */
#include "ui/states/state_ui.h"

#include <algorithm>

namespace corvanta {
namespace {

/// Which of the layers holds the object, by its place among them; -1 for none.
std::ptrdiff_t LayerOf(const SceneObject& layers, const SceneObject& object) {
    for (const SceneObject* at = &object; at != nullptr; at = at->parent())
        if (at->parent() == &layers)
            return std::ranges::find(layers.children(), at, &std::unique_ptr<SceneObject>::get) -
                   layers.children().begin();
    return -1;
}

} // namespace

void StateUI::BringOver(std::span<const StateUI* const> below) {
    // Kept from the first call, since SetParent below changes parent().
    if (home_ == nullptr)
        home_ = parent();
    SceneObject* const layers = home_ == nullptr ? nullptr : home_->parent();
    if (layers == nullptr)
        return;

    std::ptrdiff_t highest = LayerOf(*layers, *home_);
    // With its own layer at 1 and screens below in 0 and 3, the UI goes to 3. A -1 never wins, as
    // home_ is itself a layer.
    for (const StateUI* ui : below)
        highest = std::max(highest, LayerOf(*layers, *ui));
    SceneObject& layer = *layers->children().at(static_cast<std::size_t>(highest));
    if (parent() != &layer || layer.children().back().get() != this)
        SetParent(layer);
}

} // namespace corvanta
