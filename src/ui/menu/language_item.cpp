/*
 * Sets up a menu button for one language: its flag, loaded by an address built from the language's
 * name, its tint, whether it can be tapped, and the mark of the current choice.
 */
#include "ui/menu/language_item.h"

#include "services/assets/async_utils.h"

#include <fmt/format.h>

namespace corvanta {
namespace {

constexpr Color INACTIVE = Color::Hex(0xB0B0B0, 0.45f);

} // namespace

void LanguageItem::Init(Language lang, bool isSupported, bool isSelected) {
    lang_ = lang;
    const std::string address = fmt::format("Assets/Game/Sprites/language/icon_language_{}.png", ToString(lang));
    iconLoad_ = StartRoutine(AsyncUtils::SetSpriteToImageByAddress(address, icon_));
    icon_.SetTint(isSupported ? Color() : INACTIVE);
    // This precedes UpdateSelection, which reads isInteractable(): the other way round, the mark
    // would follow the button's previous state.
    SetInteractable(isSupported);
    UpdateSelection(isSelected);
}

void LanguageItem::UpdateSelection(bool isSelected) { selectionMark_.SetActive(isSelected && isInteractable()); }

} // namespace corvanta
