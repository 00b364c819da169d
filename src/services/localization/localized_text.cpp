/*
 * Looks its key up once the label is known, and again whenever the key or the language changes.
 */
#include "services/localization/localized_text.h"

#include "engine/widgets/label.h"
#include "services/localization/localization.h"

namespace corvanta {

void LocalizedText::Awake() {
    text_ = &dynamic_cast<Label&>(object());
    if (key_.empty())
        key_ = text_->text();
    Localization::AddLanguageListener(*this, [this] { UpdateLocalization(); });
    UpdateLocalization();
}

void LocalizedText::SetKey(std::string key) {
    key_ = std::move(key);
    UpdateLocalization();
}

void LocalizedText::UpdateLocalization() {
    // A key set before Awake is only stored, since there is no label yet; Awake ends by showing
    // it.
    if (text_)
        text_->SetText(Localization::Localize(key_));
}

} // namespace corvanta
