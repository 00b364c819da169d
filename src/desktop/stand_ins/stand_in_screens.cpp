/*
 * Builds four overlay widgets that start inactive and show themselves when LocalStore or LocalAds
 * raises an event. Their buttons hide the widget and, for the sheet and the ad, pass the player's
 * answer back through Confirm, Cancel or Close. The ad also drives its own countdown, by handing
 * the frame time to LocalAds and drawing what is left. The store and the ads hold the real state;
 * the widgets keep references to them and to their own children.
 */
#include "desktop/stand_ins/stand_in_screens.h"

#include "desktop/stand_ins/local_ads.h"
#include "desktop/stand_ins/local_store.h"
#include "engine/animation/animator.h"
#include "engine/time/time.h"
#include "engine/widgets/slider.h"
#include "services/localization/localization.h"
#include "ui/tutorial/robot_view.h"
#include "ui/widgets/popup_window.h"

#include <fmt/format.h>

#include <cmath>

namespace corvanta {
namespace {

/// A window outside the state machine, which opens and closes itself.
class StandInWindow : public PopupWindow {
protected:
    explicit StandInWindow(const PopupLook& look) : PopupWindow(look) { SetActive(false); }

    // AboutToHide is called by hand, and while the window is still active, because no state
    // machine does it for this window.
    void Close() {
        AboutToHide();
        SetActive(false);
    }

    void OnCloseClick() override { Close(); }
};

class StoreSheet final : public StandInWindow {
public:
    explicit StoreSheet(LocalStore& store)
        : StandInWindow({.titleKey = "Store.Title", .placement = Dialog(780), .titlePlate = "ui/frames/title_amber"}),
          store_(store), card_(body().Add<Image>("product", Place::Top(0, 290), "ui/frames/card")),
          lines_(card_.Add<Column>("lines", Place::MiddleLeft(280, {560, 0}))),
          name_(lines_.Add<Label>("name", Place::Top(0, 64), Theme::NAME.Left())),
          description_(lines_.Add<Label>("description", Place::Top(0, 88), Theme::DESCRIPTION.Left())),
          price_(lines_.Add<Label>("price", Place::Top(0, 80), Theme::COUNTER.Sized(60).Left().Colored(Theme::MONEY))) {
        card_.Add<Image>("light", Place::MiddleLeft(0, Vec2(280)), "ui/frames/glow", Theme::ENERGY.WithAlpha(0.5f));
        card_.Add<Image>("picture", Place::MiddleLeft(50, Vec2(180)), "ui/icons/gift");

        auto& note = body().Add<Image>("note", Place::Top(310, 170), "ui/frames/well");
        note.Add<Image>("icon", Place::MiddleLeft(36, Vec2(96)), "ui/icons/info");
        note.Add<LocalizedLabel>("text", Place::Fill(160, 16, 32, 16), Theme::BODY.Left(), "Store.NoCharge");

        auto& cancel = body().Add<SimpleButton>("cancel", Place::BottomLeft({0, 0}, Theme::WIDE_BUTTON), "steel");
        cancel.Caption("Button.Cancel").OnClick([this] { OnCloseClick(); });
        auto& buy = body().Add<SimpleButton>("buy", Place::BottomRight({0, 0}, Theme::WIDE_BUTTON), "green");
        // Calls Close and not OnCloseClick, which would cancel the purchase. The sheet is hidden
        // before Confirm, since Confirm can raise FailureShown at once and so open the failure
        // window.
        buy.Caption("Button.Buy").OnClick([this] {
            Close();
            store_.Confirm();
        });
        // This subscription is also what lets anything be sold: without a listener on SheetOpened,
        // InitiatePurchase reports a failure instead of opening a sheet.
        store.SheetOpened.Subscribe(*this, [this](const Product& product) { Open(product.metadata); });
    }

private:
    // Takes only the texts. The product being bought stays in the store's own sheet, which is
    // where Confirm finds it.
    void Open(const ProductMetadata& product) {
        name_.SetText(product.localizedTitle);
        description_.SetText(product.localizedDescription);
        description_.SetActive(!product.localizedDescription.empty());
        price_.SetText(product.localizedPriceString);
        SetActive(true);
    }

    // Dismissing the sheet has to reach Cancel, from the window's close and the cancel button
    // alike. Otherwise the store would still hold the product, and would refuse each later
    // purchase as AnotherInProgress.
    void OnCloseClick() override {
        Close();
        store_.Cancel();
    }

    LocalStore& store_;
    // The references are declared in the order in which they are built: lines_ is added to card_,
    // and the three labels to lines_. Moving one above its parent would build it from a reference
    // that is not yet set.
    Image& card_;
    Widget& lines_;
    Label& name_;
    Label& description_;
    Label& price_;
};

/// What a store shows when it takes no money after all.
class StoreFailure final : public StandInWindow {
public:
    explicit StoreFailure(LocalStore& store)
        : StandInWindow({.titleKey = "Store.Title", .placement = Dialog(560), .titlePlate = "ui/frames/title_amber"}) {
        body().Add<LocalizedLabel>("text", Place::Fill(0, 0, 0, 180), Theme::BODY.Wrapped(), "Store.Failed");
        body()
            .Add<SimpleButton>("ok", Place::BottomCenter(0, Theme::WIDE_BUTTON), "green")
            .Caption("Button.OK")
            .OnClick([this] { Close(); });
        // Raised directly from Confirm, while the listener's own OnPurchaseFailed waits in the
        // store's queue, so this window can open before the game has heard of the failure.
        store.FailureShown.Subscribe(*this, [this] { SetActive(true); });
    }
};

/// Moves something there and back for ever.
void Drift(Widget& thing, Channel channel, float reach, float seconds) {
    // The last key returns to the value of the first, so the loop has no jump. With a reach of -80
    // over 24 seconds, the track stands at 0, then at -80 after 12 seconds, and at 0 again after
    // 24.
    thing.AddComponent<Animator>(AnimationClip{
        .length = seconds, .loops = true, .tracks = {{"", channel, {{0, 0}, {seconds / 2, reach}, {seconds, 0}}}}});
}

class AdPlaceholder final : public Solid {
public:
    explicit AdPlaceholder(LocalAds& ads)
        : Solid(Theme::SPACE), ads_(ads), robot_(AddScenery()),
          progress_(Add<Slider>("progress", Place::BottomCenter(400, {720, 64}), "ui/frames/gauge_track",
                                "ui/frames/gauge_fill_green", 6.f)),
          status_(Add<Label>("status", Place::BottomCenter(480, {960, 80}), Theme::TITLE)),
          warning_(Add<LocalizedLabel>("warning", Place::BottomCenter(280, {880, 100}), Theme::DESCRIPTION.Sized(36),
                                       "Ad.CloseEarly")),
          continue_(Add<SimpleButton>("continue", Place::BottomCenter(230, Theme::WIDE_BUTTON), "green")) {
        blocksPointer = true;
        // This button and the one in the corner do the same thing. The corner one is there during
        // the countdown too, and ads_.Close is told nothing of which was pressed.
        continue_.Caption("Button.Continue").OnClick([this] { Close(); });
        Add<SimpleButton>("close", Place::TopRight(Vec2(Theme::MARGIN), Vec2(Theme::TOUCH)), "steel")
            .Icon("ui/icons/close")
            .OnClick([this] { Close(); });
        ads.PlaceholderOpened.Subscribe(*this, [this](const LocalAds::Placeholder& ad) { Open(ad); });
        SetActive(false);
    }

private:
    // Called from the constructor's initializer list to supply robot_, when progress_ and the
    // members after it are not yet set, so it must not touch them.
    RobotView& AddScenery() {
        Add<Image>("nebula", Place::Center({1728, 2304}), "backdrop/nebula");
        // The negative margin carries both star layers 200 past the edges. The longer drift is
        // 190, which leaves 10 to spare, so a greater reach needs a greater margin. Both take 24
        // seconds, so the near stars move faster than the far ones.
        Drift(Add<Image>("farStars", Place::Fill(-200), "backdrop/stars_far", ImageMode::Tile), Channel::X, -80, 24);
        Drift(Add<Image>("stars", Place::Fill(-200), "backdrop/stars_near", ImageMode::Tile), Channel::X, -190, 24);
        Drift(Add<Image>("planet", Place::Center({620, 533}, {200, 240}), "backdrop/planet_ringed"), Channel::Y, 24, 7);
        Drift(Add<Image>("moon", Place::Center(Vec2(170), {-340, 380}), "backdrop/planet_ice"), Channel::Y, -20, 5);
        Drift(Add<Image>("rock", Place::Center(Vec2(128), {330, -200}), "backdrop/rock_1"), Channel::Rotation, 50, 9);

        Add<Image>("plate", Place::TopCenter(170, {600, 108}), "ui/frames/title")
            .Add<LocalizedLabel>("title", Place::Fill(48, 8, 48, 12), Theme::TITLE, "Ad.Title");
        Add<LocalizedLabel>("description", Place::TopCenter(300, {860, 140}), Theme::BUTTON.Sized(44).Wrapped(),
                            "Ad.Description");
        auto& robot = Add<RobotView>("robot", Place::Center(RobotView::SIZE, {-200, -60}));
        robot.SetScale(1.35f);
        return robot;
    }

    // Sets up everything that the last ad left behind. The maximum has to be set before
    // ShowCountdown, which measures progress from it, and the continue button switched off before
    // it, because an ad with no time left switches it straight on.
    void Open(const LocalAds::Placeholder& ad) {
        progress_.SetMaxValue(static_cast<float>(ad.secondsLeft));
        robot_.SetPose(RobotView::Pose::Point);
        continue_.SetActive(false);
        SetActive(true);
        ShowCountdown(ad);
    }

    void Update() override {
        // Unscaled time keeps the countdown at real speed whatever the game's time scale is.
        ads_.Advance(Time::unscaledDeltaTime());
        // Once the continue button is shown the countdown has been drawn for the last time, so the
        // text and the robot's pose are left alone until the next Open. The placeholder is checked
        // because there may be none after Advance.
        if (ads_.placeholder() && !continue_.isActive())
            ShowCountdown(*ads_.placeholder());
    }

    void ShowCountdown(const LocalAds::Placeholder& ad) {
        // The end is exactly 0, not merely a small remainder, so LocalAds has to bring its count
        // to 0 itself.
        const bool isOver = ad.secondsLeft == 0;
        const bool rewards = ad.format == AdFormat::Rewarded;
        // Rounded up, so that a running ad never reads 0. In an ad of 15 seconds with 4.2 left,
        // the text counts 5 and the gauge stands at 10.8.
        const std::string seconds = fmt::to_string(std::ceil(ad.secondsLeft));
        if (rewards)
            status_.SetText(Localization::LocalizeAndReplace(isOver ? "Ad.Rewarded" : "Ad.RewardIn", "{0}", seconds));
        else
            status_.SetText(isOver ? "" : seconds);
        status_.SetColor(isOver ? Theme::MONEY : Theme::WHITE);
        progress_.SetValue(progress_.maxValue() - static_cast<float>(ad.secondsLeft));
        warning_.SetActive(rewards && !isOver);
        continue_.SetActive(isOver);
        if (isOver)
            robot_.SetPose(RobotView::Pose::Cheer);
    }

    // Hidden before LocalAds is told, so that if another ad is opened from inside ads_.Close, it
    // is not hidden by this one's closing.
    void Close() {
        SetActive(false);
        ads_.Close();
    }

    LocalAds& ads_;
    RobotView& robot_;
    Slider& progress_;
    Label& status_;
    Label& warning_;
    SimpleButton& continue_;
};

/// A developer's tool, and so in English only.
class AdDebugger final : public StandInWindow {
public:
    explicit AdDebugger(LocalAds& ads)
        : StandInWindow({.placement = Dialog(680)}), ads_(ads),
          service_(body().Add<Label>("service", Place::Top(0, 60), Theme::BODY)),
          rewarded_(AddUnit("Rewarded", "ui/icons/gift", 80)),
          interstitial_(AddUnit("Interstitial", "ui/icons/ad", 310)) {
        title().SetText("Ad debugger");
        // Update is called at once so that the window does not open with the figures of its last
        // showing.
        ads.DebuggerRequested.Subscribe(*this, [this] {
            SetActive(true);
            Update();
        });
    }

private:
    // Returns only the label for the figures, the one part of the card that Update rewrites.
    Label& AddUnit(const std::string& name, std::string_view icon, float top) {
        auto& card = body().Add<Image>(name, Place::Top(top, 210), "ui/frames/card");
        card.Add<Image>("icon", Place::MiddleLeft(32, Vec2(120)), icon);
        card.Add<Label>("name", Place::Top(18, 56).InsetX(180, 24), Theme::NAME.Left(), name);
        return card.Add<Label>("figures", Place::Fill(180, 80, 24, 24), Theme::DESCRIPTION.Sized(34).Left().Literal());
    }

    static std::string Describe(const LocalAds::Unit& unit) {
        return fmt::format("Unit {}: {}\nLoads {}, shows {}, rewards {}", unit.id,
                           unit.isLoaded ? "ready" : "not loaded", unit.loads, unit.shows, unit.rewards);
    }

    void Update() override {
        service_.SetText(ads_.isInitialized() ? "The local ad service is running" : "The ad service has not started");
        rewarded_.SetText(Describe(ads_.unit(AdFormat::Rewarded)));
        interstitial_.SetText(Describe(ads_.unit(AdFormat::Interstitial)));
    }

    LocalAds& ads_;
    Label& service_;
    Label& rewarded_;
    Label& interstitial_;
};

} // namespace

// The widgets subscribe as they are built, so this has to run before the first purchase or ad that
// is to be seen. The references that Add returns are not needed: from here on events and buttons
// do the work.
void AddStandInScreens(Widget& layer, LocalStore& store, LocalAds& ads) {
    layer.Add<AdDebugger>("AdDebugger", ads);
    layer.Add<StoreSheet>("StoreSheet", store);
    layer.Add<StoreFailure>("StoreFailure", store);
    layer.Add<AdPlaceholder>("Ad", ads);
}

} // namespace corvanta
