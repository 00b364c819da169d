// Where everything in the HUD lies, and how it moves. All three parts start hidden; the map shows them.

#include "engine/animation/animator.h"
#include "ui/hud/right_panel_ui.h"
#include "ui/hud/shared_top_ui.h"
#include "ui/hud/shared_ui.h"
#include "ui/widgets/safe_zone.h"
#include "ui/widgets/theme.h"

namespace corvanta {
namespace {

constexpr float TOP_BAR_HEIGHT = 164;
constexpr float BOTTOM_BAR_HEIGHT = 168;
// The tabs overhang their bar: standing 16 up and 174 high, they reach 190, which is 22 above the
// 168 of the bar.
constexpr Vec2 TAB{246, 174};
constexpr Vec2 MEDALLION{136, 140};

// Counters 0, 1 and 2 start at x 20, 324 and 628; with a width of 290 that leaves 14 between
// neighbours.
Placement CounterPlace(float index) { return Place::TopLeft({20 + index * 304, 12}, {290, Theme::TOUCH}); }

// The track begins and ends at scale 1, so the loop has no jump. With 1.15 and 0.8 s the scale
// peaks at 0.4 s.
AnimationClip Heartbeat(std::string target, float scale, float seconds) {
    return {.length = seconds,
            .loops = true,
            .tracks = {{std::move(target), Channel::Scale, {{0, 1}, {seconds / 2, scale}, {seconds, 1}}}}};
}

// No transition leads into Collect: SellButton::PlaySellAnim starts it by name. When its clip ends
// it falls back to Idle, and a store that is still full goes on from there to Full. SetAmount
// feeds the "Full" flag.
AnimatorController SellButtonMoves() {
    // The path must match the "bolt" image that SellButton's constructor puts into its content.
    // Both tracks peak at 0.1 s and are back at rest at 0.35 s.
    const AnimationClip collect{.length = 0.35f,
                                .tracks = {{"face/content/bolt", Channel::Scale, {{0, 1}, {0.1f, 1.4f}, {0.35f, 1}}},
                                           {"face/content/bolt", Channel::Rotation, {{0, 0}, {0.1f, 14}, {0.35f, 0}}}}};
    return {.states = {{"Idle", {}}, {"Full", Heartbeat("", 1.045f, 0.9f)}, {"Collect", collect}},
            .transitions = {{"Idle", "Full", When::True("Full")},
                            {"Full", "Idle", When::False("Full")},
                            {"Collect", "Idle", When::ClipEnded()}}};
}

// The safe-zone anchor sits on the bar itself, so the counters and the sell button, added to it
// later, move with it. The console starts at 146 and so overlaps the 164 high bar by 18.
Widget& AddTopBar(Widget& parent) {
    Widget& bar = parent.Add("bar", Place::Top(0, TOP_BAR_HEIGHT));
    bar.AddComponent<SafeZoneAnchor2>(SafeZoneEdges{.top = true});
    bar.Add<Image>("console", Place::TopCenter(146, {616, 136}), "ui/frames/console").blocksPointer = true;

    // It reaches far up, to fill the notch that the bar moves down from.
    bar.Add<Image>("background", Place::Fill(0, -TOP_BAR_HEIGHT, 0, 0), "ui/frames/top_bar").blocksPointer = true;
    return bar;
}

// Called from ResourceCounter's initializer list, it makes both images but returns just the icon,
// the one the counter keeps.
Image& AddWell(Widget& counter, Currency currency) {
    counter.Add<Image>("well", Place::Fill(28, 6, 0, 8), "ui/frames/well");
    return counter.Add<Image>("icon", Place::MiddleLeft(0, Vec2(100)), Theme::IconOf(currency));
}

} // namespace

// Both texts start at 106, just clear of the 100 wide icon.
ResourceCounter::ResourceCounter(Currency currency)
    : icon(AddWell(*this, currency)),
      value(Add<Label>("value", Place::Top(10, 56).InsetX(106, 12), Theme::COUNTER.Sized(46).Left().ShrinkingTo(0.6f))),
      rate(Add<Label>("rate", Place::Top(62, 38).InsetX(106, 10),
                      Theme::RATE.Sized(28).Left().Colored(Theme::ColorOf(currency)))) {
    SetInteractable(currency == Currency::Energy);
}

// Members are built in the order of their declaration, so bar_ comes first, because the button and
// the counters go into it. SellButton receives this object while money and the other references
// are still unbound: its constructor may add children here, but must not touch the counters.
SharedTopUI::SharedTopUI(Widget& panels)
    : bar_(AddTopBar(*this)),
      sellButton(bar_.Add<SellButton>("sell", Place::TopCenter(146, {496, 116}), *this, panels)),
      money(bar_.Add<ResourceCounter>("money", CounterPlace(0), Currency::Money)),
      energy(bar_.Add<ResourceCounter>("energy", CounterPlace(1), Currency::Energy)),
      science(bar_.Add<ResourceCounter>("science", CounterPlace(2), Currency::Research)),
      energyProgressImage(
          energy.Add<Image>("store", Place::Bottom(11, 6).InsetX(106, 28), "ui/frames/round", Theme::ENERGY)),
      energyUnprofitableImage(energy.Add<Image>("overflow", Place::BottomLeft({52, 0}, Vec2(52)), "ui/icons/warning")),
      tutorialArrow_(Add<TutorialArrow>("tutorialArrow")) {
    energyProgressImage.fillAmount = 0;
    energyUnprofitableImage.AddComponent<Animator>(Heartbeat("", 1.15f, 0.8f));
    energyUnprofitableImage.SetActive(false);
    // SharedUI is looked up at the click, so it need not exist yet when this bar is built.
    sellButton.OnClick([] { SharedUI::Instance().OnSellEnergyClick(); });
    SetActive(false);
}

// The pool calls this when it has no glow to reuse. The clip plays once and is transparent again
// at 0.5 s, the time SellButton::ThrowCoin waits before it gives the glow back.
Widget& SharedTopUI::AddGlow() {
    auto& glow = Add<Image>("glow", Place::Center(Vec2(220)), "ui/frames/glow", Theme::MONEY);
    glow.AddComponent<Animator>(AnimationClip{.length = 0.5f,
                                              .tracks = {{"", Channel::Scale, {{0, 0.4f}, {0.5f, 1.2f, Ease::OutQuad}}},
                                                         {"", Channel::Alpha, {{0, 0}, {0.1f, 0.9f}, {0.5f, 0}}}}});
    return glow;
}

// Across the content, the bolt spans 8 to 96 and the gauge 48 to 298, so they overlap, and the
// caption starts at 306. The arrow is a child of the top UI, not of the button.
SellButton::SellButton(SharedTopUI& topUI, Widget& panels)
    : topUI_(topUI), panels_(panels),
      energySlider_(content().Add<Slider>("gauge", Place::MiddleLeft(48, {250, 64}), "ui/frames/gauge_track",
                                          "ui/frames/gauge_fill", 6.f)),
      percent_(energySlider_.Add<Label>("percent", Place::Fill(30, 0, 0, 0), Theme::BUTTON.Sized(36), "0%")),
      animator_(AddComponent<Animator>(SellButtonMoves())),
      clickSellArrow_(topUI.Add<TutorialArrow>("clickSellArrow")) {
    // This runs before SharedTopUI registers the sale with OnClick, so that handler is not
    // dropped.
    clicked.Clear(); // A sale has a sound of its own.
    content().Add<Image>("bolt", Place::MiddleLeft(8, Vec2(88)), Theme::IconOf(Currency::Energy));
    content().Add<LocalizedLabel>("caption", Place::Fill(306, 8, 16, 8), Theme::BUTTON.Sized(44), "Hud.Sell");
}

Image& SellButton::AddCoin() { return topUI_.Add<Image>("coin", Place::Center(Vec2(72)), "ui/icons/coin"); }

// tabs_ must be initialised before the four buttons, since AddTab puts them into it.
SharedUI::SharedUI()
    : bottomBackground_(Add<Image>("bottomBackground", Place::Bottom(0, BOTTOM_BAR_HEIGHT), "ui/frames/bottom_bar")),
      tabs_(Add("tabs", Place::Bottom(16, TAB.y, Theme::MARGIN))),
      buildButton_(AddTab("build", 0, "ui/icons/hammer", "Hud.Build")),
      upgradeButton_(AddTab("upgrade", 1, "ui/icons/upgrade", "Hud.Upgrade")),
      researchButton_(AddTab("research", 2, "ui/icons/science", "Hud.Research")),
      eraseButton_(AddTab("erase", 3, "ui/icons/bomb", "Hud.Demolish")),
      tutorialArrow_(Add<TutorialArrow>("tutorialArrow")) {
    bottomBackground_.blocksPointer = true;
    bottomBackground_.AddComponent<SafeZoneAnchor2>(SafeZoneEdges{.bottom = true});
    tabs_.AddComponent<SafeZoneAnchor2>(SafeZoneEdges{.bottomAnchoredPosition = true});

    buildButton_.OnClick([this] { OnOpenBuildingClick(); });
    upgradeButton_.OnClick([this] { OnOpenUpgradeClick(); });
    researchButton_.OnClick([this] { OnOpenResearchClick(); });
    eraseButton_.OnClick([this] { OnOpenEraseClick(); });

    auto& menu = Add<SimpleButton>("menu", Place::TopRight({20, 14}, Vec2(Theme::TOUCH)), "steel");
    menu.Icon("ui/icons/menu").OnClick([this] { OnMenuClick(); });
    menu.AddComponent<SafeZoneAnchor2>(SafeZoneEdges{.top = true});
    SetActive(false);
}

// Indices 0 to 3 give x 0, 262, 524 and 786, so each tab needs an index of its own. The icon
// sticks out 18 above the tab and ends at 98, 14 above the caption, which starts at 112.
SimpleButton& SharedUI::AddTab(std::string name, int index, std::string_view icon, std::string captionKey) {
    auto& tab = tabs_.Add<SimpleButton>(std::move(name), Place::BottomLeft({(TAB.x + 16) * float(index), 0}, TAB));
    tab.content().Add<Image>("icon", Place::TopCenter(-18, Vec2(116)), icon);
    tab.content().Add<LocalizedLabel>("caption", Place::Bottom(10, 52, 14), Theme::BUTTON, std::move(captionKey));
    return tab;
}

// The text is a child of the pill, so it can be seen only while Timer is active, whatever its own
// state.
PanelButton::PanelButton(std::string_view color, std::string_view icon)
    : SimpleButton(color), Timer(Add<Image>("timer", Place::BottomCenter(-14, {116, 44}), "ui/frames/pill")),
      TimerText(Timer.Add<Label>("text", Theme::BADGE)) {
    Icon(icon);
    Timer.SetActive(false);
}

RightPanelUI::RightPanelUI()
    : column_(Add<Column>("column", Place::TopRight({12, 264}, {MEDALLION.x, 0}), 16.f)),
      buttonShop_(column_.Add<PanelButton>("shop", Place::Top(0, MEDALLION.y), "round_amber", "ui/icons/cart")),
      buttonBoost_(column_.Add<PanelButton>("boost", Place::Top(0, MEDALLION.y), "round_red", "ui/icons/boost")),
      buttonUpgrades_(
          column_.Add<PanelButton>("upgrades", Place::Top(0, MEDALLION.y), "round_blue", "ui/icons/office_up")),
      buttonReward_(column_.Add<PanelButton>("moneyOffer", Place::Top(0, MEDALLION.y), "round_green",
                                             Theme::IconOf(Currency::Money))),
      buttonRewardScience_(column_.Add<PanelButton>("scienceOffer", Place::Top(0, MEDALLION.y), "round_purple",
                                                    Theme::IconOf(Currency::Research))) {
    column_.AddComponent<SafeZoneAnchor2>(SafeZoneEdges{.top = true});
    for (PanelButton* offer : {&buttonReward_, &buttonRewardScience_})
        offer->AddComponent<Animator>(Heartbeat("face/content", 1.14f, 1.1f));
    SetActive(false);
}

} // namespace corvanta
