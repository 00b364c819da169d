// The menu's controls. Those that concern the game go to its state; the window looks after the settings itself.
#pragma once

#include "ui/menu/language_item.h"
#include "ui/widgets/popup_window.h"

namespace corvanta {

class BankSkinButton;

/// Switches a mute preference. Its icon is `icon` followed by "_on" or "_off".
class MuteSwitch final : public SimpleButton {
public:
    MuteSwitch(std::string preference, std::string icon, std::string captionKey);

private:
    void OnEnable() override { ShowFace(); }
    void ShowFace();
    void Toggle();

    std::string preference_;
    std::string iconAddress_;
    Image& icon_;
};

class MenuWindow final : public PopupWindow {
public:
    MenuWindow();

    void Show() override;
    void Hide() override;

    BankSkinButton& button3() const { return *button3_; }
    SimpleButton& SupportButton() const { return *supportButton_; }
    void SetAscensionEnabled(bool enabled);

private:
    void AddLanguages();
    void AddTiles();
    void AddAscension();
    void AddFooter();

    void CreateLanguageIcon(Language language);
    void OnLanguageChanged();
    void OnResetProgressClick();
    void updateResetButton();
    static void OnClickedMysicBy();
    static void OnPrivacyPolicy();

    Label* languageText_ = nullptr;
    Widget* languageContent_ = nullptr;
    SimpleButton* supportButton_ = nullptr;
    BankSkinButton* button3_ = nullptr;
    SimpleButton* ascensionButton_ = nullptr;
    LocalizedLabel* ascensionText_ = nullptr;
    SimpleButton* resetButton_ = nullptr;
    Label* versionText_ = nullptr;
    std::vector<LanguageItem*> langItems_;
    int resetClicked_ = 0;
    double resetCaptionSince_ = 0; ///< Unscaled time, renewed by every click on it.
};

} // namespace corvanta
