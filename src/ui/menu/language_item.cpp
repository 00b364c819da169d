#include "ui/menu/language_item.h"

#include "services/assets/async_utils.h"

#include <fmt/format.h>

namespace corvanta {
namespace {

constexpr Color INACTIVE = Color::Hex(0x8088A8, 0.4f);

} // namespace

void LanguageItem::Init(Language lang, bool isSupported, bool isSelected) {
    lang_ = lang;
    iconLoad_ = StartRoutine(
        AsyncUtils::SetSpriteToImageByAddress(fmt::format("ui/language/icon_language_{}", ToString(lang)), icon_));
    icon_.SetTint(isSupported ? Color() : INACTIVE);
    SetInteractable(isSupported);
    UpdateSelection(isSelected);
}

void LanguageItem::UpdateSelection(bool isSelected) { selectionMark_.SetActive(isSelected && isInteractable()); }

} // namespace corvanta
