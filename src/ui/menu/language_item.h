// The flag of one language in the menu. That of a language which is not on offer is dimmed and takes no taps.
#pragma once

#include "data/enums.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"

namespace corvanta {

class LanguageItem final : public Button {
public:
    LanguageItem();

    Event<Language> OnClicked;

    void Init(Language lang, bool isSupported, bool isSelected);
    void UpdateSelection(bool isSelected);
    void Deinit() { iconLoad_.Stop(); }

    Language GetLang() const { return lang_; }

private:
    Image& icon_;
    Widget& selectionMark_;
    Language lang_ = Language::en;
    RoutineHandle iconLoad_;
};

} // namespace corvanta
