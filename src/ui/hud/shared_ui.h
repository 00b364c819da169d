// The bar of buttons at the bottom of the map, and the menu button at its top right. A button closes its screen when
// that is on top, and otherwise opens it in place of whatever is open.
#pragma once

#include "base/service.h"
#include "ui/widgets/simple_button.h"
#include "ui/widgets/tutorial_arrow.h"

namespace corvanta {

class SharedUI final : public Widget, public Service<SharedUI> {
public:
    SharedUI();

    void Show() { SetActive(true); }

    void SetTutorialBuild(bool show) { tutorialArrow_.Set(show, buildButton_); }
    void SetTutorialUpgrade(bool show) { tutorialArrow_.Set(show, upgradeButton_); }
    void SetTutorialResearch(bool show) { tutorialArrow_.Set(show, researchButton_); }
    void SetTutorialErase(bool show) { tutorialArrow_.Set(show, eraseButton_); }
    TutorialArrow& tutorialArrow() const { return tutorialArrow_; }

    void OnOpenBuildingClick();
    void OnOpenUpgradeClick();
    void OnOpenResearchClick();
    void OnOpenEraseClick();
    void OnSellEnergyClick();
    void OnMenuClick();

private:
    SimpleButton& AddTab(std::string name, int index, std::string_view icon, std::string captionKey);

    /// Lights the button of the screen that is open.
    void Update() override;

    Widget& bottomBackground_;
    Widget& tabs_;
    SimpleButton& buildButton_;
    SimpleButton& upgradeButton_;
    SimpleButton& researchButton_;
    SimpleButton& eraseButton_;
    TutorialArrow& tutorialArrow_;
};

} // namespace corvanta
