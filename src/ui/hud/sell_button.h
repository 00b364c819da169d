// The gauge of the energy store, which is also the button that sells it. A sale sends coins flying to the money
// counter. While the store is full and nothing else earns money, an arrow invites the player to sell, unless a screen
// of the panel layer is open: the arrow points down into where their titles stand.
#pragma once

#include "engine/widgets/slider.h"
#include "ui/lists/pool.h"
#include "ui/widgets/simple_button.h"

namespace corvanta {

class Animator;
class SharedTopUI;
class TutorialArrow;

class SellButton final : public SimpleButton {
public:
    /// `panels` is the layer of screens under the HUD.
    SellButton(SharedTopUI& topUI, Widget& panels);

    /// `amount` is the share of the store that is filled.
    void SetAmount(float amount, bool full, bool anim);
    void SetHasMoneyProduction(bool has);
    void PlaySellAnim();

    /// The arrow to sell gives way to the tutorial's. Those in the interface are found without this.
    void YieldTo(SceneObject& tutorialArrow) { otherTutorialArrows_.emplace_back(tutorialArrow); }

private:
    void Start() override;
    void Update() override;

    void ShowFill(float amount);
    void ShowArrow(bool show);
    bool IsPanelOpen() const;
    Image& AddCoin();
    Routine ThrowCoins();
    Routine ThrowCoin();

    SharedTopUI& topUI_;
    Handle<Widget> panels_;
    Slider& energySlider_;
    Label& percent_;
    Animator& animator_;
    TutorialArrow& clickSellArrow_;
    std::vector<Handle<SceneObject>> otherTutorialArrows_;
    bool isFull_ = false;
    bool hasMoneyProduction_ = false;
    TweenHandle filling_;
    PoolFunc<Image*> coinsPool_{[this] { return &AddCoin(); }};
};

} // namespace corvanta
