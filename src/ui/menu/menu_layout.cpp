// How the menu looks, from the top down.

#include "data/settings.h"
#include "services/sound_manager.h"
#include "services/store/iaps.h"
#include "ui/menu/menu_state.h"
#include "ui/shops/bank_state.h"

namespace corvanta {
namespace {

constexpr float GAP = 16;
constexpr float BODY_WIDTH = 952;

// A horizontal strip of the menu's body. Next puts a strip below this one, a GAP apart, so a
// changed height moves all the strips chained after it.
struct Band {
    float top;
    float height;

    constexpr Band Next(float nextHeight) const { return {top + height + GAP, nextHeight}; }
    Placement Whole() const { return Place::Top(top, height); }

    /// One of `count` equal columns.
    Placement Part(float index, float count) const {
        // The gaps lie between columns, one fewer than the columns. Five columns are (952 - 4 *
        // 16) / 5 = 177.6 wide; the one at index 1 starts at 193.6, and the last ends at 774.4 +
        // 177.6 = 952, flush with the body. The index counts from 0.
        const float width = (BODY_WIDTH - (count - 1) * GAP) / count;
        return Place::TopLeft({index * (width + GAP), top}, {width, height});
    }
};

// Each strip is computed from the one before, so the order of these constants is the order on
// screen. The tiles start at 0 + 324 + 16 = 340, the skin at 524, the ascension card at 790 and
// the footer at 1036. A new strip means relinking the one that follows it.
constexpr Band LANGUAGES{0, 324};
constexpr Band TILES = LANGUAGES.Next(168);
constexpr Band SKIN = TILES.Next(250);
constexpr Band ASCENSION = SKIN.Next(230);
constexpr Band FOOTER = ASCENSION.Next(Theme::TOUCH);
constexpr Band VERSION = FOOTER.Next(30);

/// An icon above a caption.
Image& AddTileFace(SimpleButton& tile, std::string_view icon, std::string captionKey) {
    tile.content().Add<LocalizedLabel>("caption", Place::Bottom(8, 42, 10), Theme::BUTTON.Sized(30),
                                       std::move(captionKey));
    return tile.content().Add<Image>("icon", Place::TopCenter(14, Vec2(92)), icon);
}

// Gives the footer buttons one look. The caption and the click are left to the caller.
SimpleButton& AddSmallButton(Widget& body, std::string name, Placement placement) {
    auto& button = body.Add<SimpleButton>(std::move(name), placement, "steel");
    button.legend().label().SetStyle(Theme::BUTTON.Sized(34));
    return button;
}

} // namespace

LanguageItem::LanguageItem()
    : icon_(Add<Image>("icon", Place::Center({132, 96}))), selectionMark_(Add("selected", Place::Center({148, 112}))) {
    selectionMark_.Add<Image>("outline", "ui/frames/outline", Theme::ENERGY);
    selectionMark_.Add<Image>("check", Place::BottomRight({-14, -8}, Vec2(52)), "ui/icons/check_green");
    // lang_ is read at the time of the click, so the handler made here stays right when Init later
    // gives the button another language.
    OnClick([this] {
        SoundManager::Instance().OnButtonClick();
        OnClicked(lang_);
    });
}

// The tile starts with an empty icon address; the real one is kept in iconAddress_. The caption is
// moved straight into the tile, as it is not needed again.
MuteSwitch::MuteSwitch(std::string preference, std::string icon, std::string captionKey)
    : preference_(std::move(preference)), iconAddress_(std::move(icon)),
      icon_(AddTileFace(*this, {}, std::move(captionKey))) {
    OnClick([this] { Toggle(); });
}

// The strips fix where things stand, not the order of these calls. The calls also fill the pointer
// members, which must not be used before the constructor has run.
MenuWindow::MenuWindow() : PopupWindow({.titleKey = "Menu.Title", .placement = Sheet(1340)}) {
    AddLanguages();
    AddTiles();
    button3_ = &body().Add<BankSkinButton>("skin3", SKIN.Whole(),
                                           OfferCard::Look{"ui/shop/skin_3", Theme::HOLOGRAM, "Bank.Skin3"},
                                           SkinType::Skin3, Analytics::StoreId::Menu);
    AddAscension();
    AddFooter();
}

void MenuWindow::AddLanguages() {
    auto& card = body().Add<Image>("languages", LANGUAGES.Whole(), "ui/frames/card");
    // The heading and the current language share this one placement. One is aligned left and the
    // other right, so they stand on the same line.
    const Placement heading = Place::Top(12, 52, 32);
    card.Add<LocalizedLabel>("heading", heading, Theme::NAME.Sized(38).Left(), "Menu.Language");
    languageText_ = &card.Add<Label>("current", heading, Theme::NAME.Sized(38).Right().Colored(Theme::ENERGY));
    // Five cells of 176 take up 880 of the body's 952; a sixth column would not fit at this size.
    languageContent_ = &card.Add<GridLayout>("flags", Place::Top(66, 0), 5, Vec2(176, Theme::TOUCH), Vec2(0));
}

void MenuWindow::AddTiles() {
    // The tile widths follow from this number, so another tile needs a higher count as well as the
    // next index.
    constexpr float COUNT = 5;
    body().Add<MuteSwitch>("sound", TILES.Part(0, COUNT), Settings::PP_SOUND_MUTE, "ui/icons/sound", "Menu.Sound");
    body().Add<MuteSwitch>("music", TILES.Part(1, COUNT), Settings::PP_MUSIC_MUTE, "ui/icons/music", "Menu.Music");

    auto& community = body().Add<SimpleButton>("community", TILES.Part(2, COUNT));
    AddTileFace(community, "ui/icons/chat", "Menu.Community");
    // DiscordClick is passed as a plain function and needs no state object. The rate and support
    // buttons look their MenuState up at the click instead of holding on to one.
    community.OnClick(MenuState::DiscordClick);

    auto& rate = body().Add<SimpleButton>("rate", TILES.Part(3, COUNT));
    AddTileFace(rate, "ui/icons/star", "Menu.Rate");
    rate.OnClick([] { States::State<MenuState>()->RateClick(); });

    // Kept in a member, unlike the community and rate tiles, so that the window can reach this
    // button after it is built.
    supportButton_ = &body().Add<SimpleButton>("support", TILES.Part(4, COUNT));
    AddTileFace(*supportButton_, "ui/icons/mail", "Menu.Support");
    supportButton_->OnClick([] { States::State<MenuState>()->SupportClick(); });
}

void MenuWindow::AddAscension() {
    auto& card = body().Add<Image>("ascension", ASCENSION.Whole(), "ui/frames/card");
    card.Add<Image>("icon", Place::MiddleLeft(Theme::MARGIN, Vec2(140)), "ui/icons/ascension");
    // The insets leave room for the 140 wide icon on the left and the 270 wide button on the
    // right. The description below repeats 184 and 310, so a change to either has to be made in
    // both places.
    card.Add<LocalizedLabel>("heading", Place::Top(22, 52).InsetX(184, 310), Theme::NAME.Left(), "Ascension.Title");
    ascensionText_ = &card.Add<LocalizedLabel>("description", Place::Fill(184, 78, 310, 22),
                                               Theme::DESCRIPTION.Left().Top(), "Ascension.Locked");
    ascensionButton_ =
        &card.Add<SimpleButton>("ascend", Place::MiddleRight(Theme::MARGIN, {270, Theme::TOUCH}), "purple");
    ascensionButton_->Caption("Ascension.Button").OnClick(MenuState::Ascension);
    ascensionButton_->enableGlow(Theme::SCIENCE);
}

void MenuWindow::AddFooter() {
    // Three columns of (952 - 2 * 16) / 3, about 306.7 each.
    constexpr float COUNT = 3;
    AddSmallButton(body(), "musicCredits", FOOTER.Part(0, COUNT)).Caption("Menu.MusicBy").OnClick(OnClickedMysicBy);
    AddSmallButton(body(), "privacy", FOOTER.Part(1, COUNT)).Caption("Menu.PrivacyPolicy").OnClick(OnPrivacyPolicy);
    // Unlike its neighbours this button gets no caption here, just its click.
    resetButton_ = &AddSmallButton(body(), "reset", FOOTER.Part(2, COUNT));
    resetButton_->OnClick([this] { OnResetProgressClick(); });
    versionText_ = &body().Add<Label>("version", VERSION.Whole(), Theme::DESCRIPTION.Sized(26).Literal());

    // Hidden until the game comes to a store that demands such a button.
    auto& restore = AddSmallButton(body(), "restore", FOOTER.Part(0, COUNT));
    // This button lies in the same column as musicCredits, so whoever shows it has to hide or move
    // that one.
    restore.Caption("Menu.RestorePurchases").OnClick(Iaps::RestorePurchases).SetActive(false);
}

} // namespace corvanta
