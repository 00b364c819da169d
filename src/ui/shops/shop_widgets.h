// The pieces that the shop screens are put together from.
#pragma once

#include "entities/economic_context.h"
#include "ui/widgets/billing_button.h"

namespace corvanta {

class IMapLogicInfo;

/// Its flags are the screen's to set.
class AdButton final : public SimpleButton {
public:
    explicit AdButton(std::string captionKey = "Button.Watch");
};

/// A picture that floats in front of slowly turning rays.
class Showcase final : public Widget {
public:
    Showcase(std::string_view address, Color hue);

    void SetPicture(std::string_view address) { picture_.SetSprite(address); }

private:
    Image& rays_;
    Image& picture_;
};

/// Hidden while there is no discount.
class DiscountBadge final : public Image {
public:
    DiscountBadge();

    void SetDiscount(int percent);

private:
    Label& discountText_;
};

/// Something on offer: a title, a picture, a few words and a place for the button that gets it.
class OfferCard : public Image {
public:
    struct Look {
        std::string_view picture;
        Color hue;
        std::string titleKey; ///< Empty for a title that the screen writes itself.

        /// With a height, the picture stands over the words and the button; without, all are side by side.
        float pictureHeight = 0;
        float titleSize = 42;
    };

    explicit OfferCard(const Look& look);

    template <class T, class... Args>
    T& AddButton(std::string name, Args&&... args) {
        return buttonPlace_.Add<T>(std::move(name), std::forward<Args>(args)...);
    }

    Showcase& picture() const { return picture_; }
    Label& title() const { return title_; }
    Label& details() const { return details_; }

    /// Gives it a golden rim.
    void SetHighlighted(bool isHighlighted);

private:
    Showcase& picture_;
    Label& title_;
    Label& details_;
    Widget& buttonPlace_;
};

/// While an entity's timer runs, this holds a button's first flag off and shows the time left on its face.
class Cooldown final : public IconLabel {
public:
    static Cooldown& AddTo(SimpleButton& button);

    explicit Cooldown(SimpleButton& button);

    /// For every frame. Says whether the timer runs.
    bool Follow(const IMapLogicInfo& logic, EconomicEntity entity);

private:
    SimpleButton& button_;
};

} // namespace corvanta
