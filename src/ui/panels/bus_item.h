// An entry of the panel: a card with a picture, a name, a description and a button with the price. While it exists it
// follows the player's amount of its currency, and looks affordable or not.
#pragma once

#include "entities/economic_context.h"
#include "ui/lists/smart_list.h"
#include "ui/widgets/building_icon.h"
#include "ui/widgets/simple_button.h"

namespace corvanta {

class IMapLogicInfo;
struct StaticDatabase;

/// The building that stands for a research or an upgrade. Throws std::out_of_range when there is none.
const BuildingData& FirstBuilding(const StaticDatabase& db, const std::vector<std::string>& buildings);

enum class BusItemState { Active, NotEnoughResources, NotAvailable, MaxLevel };

class BusItem : public Widget,
                public ITutorialListItem,
                public IAnyMoneyListener,
                public IAnyEnergyListener,
                public IAnyScienceListener {
public:
    static constexpr Vec2 SIZE{926, 204};
    static constexpr Vec2 BUTTON_SIZE{240, 120};
    static constexpr Vec2 PRICE_SIZE{212, 56}; ///< In the middle of the face, which shows nothing above or below it.
    /// From the middle of the button up to the top of its price.
    static constexpr float PRICE_TOP = SimpleButton::LIP / 2 + PRICE_SIZE.y / 2;
    static constexpr float SPACING = 12;

    BusItem();

    BusItemState itemState() const { return itemState_; }
    Vec2 GetPosition() const override { return button_.worldPosition(); }

    void Flash();

protected:
    struct Offer {
        bool isAvailable; ///< An entry that starts unavailable stays so.
        std::string name;
        std::string description;
        EngNotation cost;
        Currency currency = Currency::Money;
    };

    /// The building's kind gives the card its hue.
    void Init(IMapLogicInfo& logic, const Offer& offer, BuildingType type);
    void Deinit();

    void ShowBuilding(const BuildingData& data, int level);
    void ShowWidePicture(AssetReference picture);

    /// A short figure under the description.
    void ShowBadge(std::string_view sign, std::string text, Color color);

    /// Also called when the entry cannot be bought.
    virtual void OnClick() = 0;

    /// Anything but Active overrules the price.
    virtual BusItemState CheckCustomState() const { return BusItemState::Active; }
    virtual void UpdateCustomState(BusItemState) {}

    SimpleButton& button() const { return button_; }

private:
    void OnAnyMoney(EconomicEntity, EngNotation, EngNotation) final { OnAmountChanged(Currency::Money); }
    void OnAnyScience(EconomicEntity, EngNotation) final { OnAmountChanged(Currency::Research); }
    void OnAnyEnergy(EconomicEntity, EngNotation, bool) final { OnAmountChanged(Currency::Energy); }
    void OnAmountChanged(Currency currency);

    EngNotation playerAmount() const;
    void CheckState(bool forceUpdate);
    void UpdateState(BusItemState state);

    /// Makes room for a picture of so many cells.
    void SetSize(Point cells);

    Image& background_;
    Widget& slot_;
    Image& halo_;
    BuildingIcon& icon_;
    Image& lock_;
    Widget& texts_;
    Label& nameText_;
    Label& descriptionText_;
    SimpleButton& button_;

    const Sprite* activeBack_ = nullptr;
    BusItemState itemState_ = BusItemState::Active;
    Currency currency_ = Currency::Money;
    EngNotation cost_;
    Handle<IMapLogicInfo> logic_;
    ScopedEntity<EconomicEntity> listener_;
};

} // namespace corvanta
