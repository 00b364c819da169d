// The bar at the top of the map: the three counters, and the console with the sell button. The map's window feeds it.
#pragma once

#include "base/service.h"
#include "data/enums.h"
#include "ui/hud/sell_button.h"
#include "ui/widgets/tutorial_arrow.h"

namespace corvanta {

/// How much the player has of one resource, and how fast that grows.
class ResourceCounter final : public Button {
public:
    explicit ResourceCounter(Currency currency);

    Image& icon;
    Label& value;
    Label& rate;
};

class SharedTopUI final : public Widget, public Service<SharedTopUI> {
    Widget& bar_;

public:
    /// `panels` is the layer of screens under it.
    explicit SharedTopUI(Widget& panels);

    SellButton& sellButton;
    ResourceCounter& money;
    ResourceCounter& energy;
    ResourceCounter& science;
    Image& energyProgressImage;     ///< The store, as a thin bar in the energy counter.
    Image& energyUnprofitableImage; ///< Starts hidden.

    void Show() { SetActive(true); }

    void SetTutorialSellEnergy(bool show) { tutorialArrow_.Set(show, sellButton, TutorialArrow::Pointing::Up); }

    /// A flash at a place on the screen. Give it back when it has played.
    Widget& PlayMoneyGlow(Vec2 pos);
    void ReturnToPool(Widget& glow);

private:
    Widget& AddGlow();

    TutorialArrow& tutorialArrow_;
    PoolFunc<Widget*> glowPool_{[this] { return &AddGlow(); }};
};

} // namespace corvanta
