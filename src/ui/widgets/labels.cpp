/*
 * Lays out an icon and a text in a row, and lets the text come either from a literal string or
 * from a localized component, replacing one with the other.
 */
#include "ui/widgets/labels.h"

namespace corvanta {
namespace {

constexpr float SPACING = 10;

} // namespace

IconLabel::IconLabel(const TextStyle& style, std::string_view icon, std::string text)
    : Row(SPACING), icon_(Add<Image>("icon", Place::Left(0, 0))), label_(Add<Label>("text", Place::Left(0, 0), style)) {
    SetIcon(icon);
    SetText(std::move(text));
}

void IconLabel::SetIcon(std::string_view address) {
    icon_.SetSprite(address);
    icon_.SetActive(!address.empty());
    Fit();
}

void IconLabel::SetText(std::string text) {
    if (auto* localized = label_.GetComponent<LocalizedText>())
        localized->Destroy();
    label_.SetActive(!text.empty());
    label_.SetText(std::move(text));
}

void IconLabel::SetKey(std::string key) {
    // Removes the component of an earlier key. It also deactivates the label, hence the next line.
    SetText({});
    label_.SetActive(true);
    label_.AddComponent<LocalizedText>(std::move(key));
}

void IconLabel::OnResized() {
    Row::OnResized();
    Fit();
}

// At 300 x 72 the label may take 300 - (72 + 10) = 218 beside an icon, and 300 without one.
void IconLabel::Fit() {
    icon_.SetWidth(size().y);
    label_.HugWidth(size().x - (icon_.isActive() ? size().y + SPACING : 0));
}

} // namespace corvanta
