/*
 * Turns the state of one building into the figures, the description and the warning that its
 * information shows, with one control for each way of reporting. Make picks the control by the
 * building's type, and UpdateInfo then reads the simulation afresh at each call. The description
 * label is not made here: descText has to be set before the first UpdateInfo, since each kind
 * writes through it. The controls only ever show a warning and never take one down, so the caller
 * has to reset it between updates.
 */
#include "ui/popups/building_info_controls.h"

#include "base/text.h"
#include "data/design/records.h"
#include "services/localization/localization.h"
#include "simulation/map_logic.h"
#include "ui/widgets/theme.h"

#include <fmt/format.h>

namespace corvanta {
namespace {

// Supply over capacity. Between the two a building is well matched to what feeds it.
constexpr double UNDERFED = 0.75;
// Both limits are exclusive: a ratio of exactly 0.75 or 1.25 brings no warning.
constexpr double OVERFED = 1.25;

/// How many stores a second have to be lost before a battery speaks of it.
constexpr double WASTEFUL_OVERFLOW = 1.5;

/// What a ship has to earn on one tank, in per cent of the fuel's price.
constexpr int PROFITABLE_PERCENT = 105;

/// A placeholder, and the number that takes its place.
struct Blank {
    // Two constructors let one list mix both kinds of number. An EngNotation is written in its own
    // notation, an int with all its digits.
    Blank(std::string_view name, EngNotation amount) : name(name), value(amount.ToString()) {}
    Blank(std::string_view name, int number) : name(name), value(std::to_string(number)) {}

    // Only a view, so the name has to outlive the blank. The callers pass literals.
    std::string_view name;
    std::string value;
};

// Looks up a text and fills in its blanks one after another, each in the result of the one before.
// That is harmless as long as the values are numbers, which cannot contain another placeholder.
std::string Text(std::string_view key, std::initializer_list<Blank> blanks = {}) {
    std::string text = Localization::Localize(key);
    for (const Blank& blank : blanks)
        text = ReplaceAll(std::move(text), blank.name, blank.value);
    return text;
}

std::string PerSecond(const std::string& amount) { return fmt::format("+{}/{}", amount, Text("Short.Seconds")); }
std::string OutOf(EngNotation part, EngNotation whole) { return part.ToString() + "/" + whole.ToString(); }

// Guards the division for offices, converters and batteries that have no capacity yet.
EngNotation Ratio(EngNotation part, EngNotation whole) { return whole.isZero() ? EngNotation::zero : part / whole; }
// A share of 0.75 gives 25; fractions of a per cent are cut off. The share should not exceed one,
// or the result is negative, so callers turn the ratio over when there is too much: a supply of 2
// is passed as 1/2 and gives 50.
int PercentShortOfOne(EngNotation share) { return static_cast<int>((1 - share.ToFloat()) * 100); }

/// For the two kinds that simply make something.
class BuildingInfoProducerControl final : public BuildingInfoControl {
public:
    // The key is kept as a view and read at each update, so it must live as long as the control.
    BuildingInfoProducerControl(Currency product, std::string_view descriptionKey)
        : incomeText_(AddFigure("income", product)), descriptionKey_(descriptionKey) {}

private:
    void UpdateInfo(const BuildingData&, const MapLogic&, const BuildingProtoComponent& proto, GameEntity,
                    BuildingWarning&) override {
        incomeText_.SetText(PerSecond(proto.production.ToString()));
        descText->SetText(Text(descriptionKey_, {{"{prod}", proto.production}}));
    }

    IconLabel& incomeText_;
    std::string_view descriptionKey_;
};

class BuildingInfoBatteryControl final : public BuildingInfoControl {
    void UpdateInfo(const BuildingData&, const MapLogic& logic, const BuildingProtoComponent& proto, GameEntity,
                    BuildingWarning& warning) override {
        incomeText_.SetText("+" + proto.production.ToString());
        descText->SetText(Text("Info.Battery", {{"{prod}", proto.production}}));

        const EnergyStatsComponent& stats = logic.GetPlayerEnergyStats();
        // Both conditions are needed: the economy has to be overflowing, and the production of one
        // second has to exceed one and a half stores. With a store of 100, a production of 160
        // brings the warning and 150 does not.
        if (logic.getEconomicContext().energy().overflow && Ratio(stats.production, stats.maxStore) > WASTEFUL_OVERFLOW)
            warning.show(Text("EconomyWarning.Title"),
                         Text("EconomyWarning.Description", {{"{crv}", stats.maxStore}, {"{lose}", stats.production}}));
    }

    IconLabel& incomeText_ = AddFigure("income", Currency::Energy);
};

class BuildingInfoOfficeControl final : public BuildingInfoControl {
    void UpdateInfo(const BuildingData&, const MapLogic& logic, const BuildingProtoComponent& proto, GameEntity,
                    BuildingWarning& warning) override {
        // These are totals over the player's offices, not figures of this one.
        const MoneyStatsComponent& offices = logic.GetPlayerMoneyStats();
        // The multiplier is applied to this office's own capacity, so that the figures shown
        // include it.
        const EngNotation capacity = proto.production * double{logic.GetMoneyMultiplier()};
        // All offices are taken to work at the same share of their capacity. If together they make
        // 300 of 400, the share is 0.75, and an office with a capacity of 40 is shown with 30.
        const EngNotation output = Ratio(offices.production, offices.maxOfficesProduction) * capacity;
        countText_.SetText(PerSecond(OutOf(output, capacity)));
        descText->SetText(Text("Info.Office", {{"{prod}", output}, {"{max_prod}", capacity}, {"{credits}", output}}));

        const EconomicContext& economy = logic.getEconomicContext();
        // Without statistics the rate is zero, which falls under UNDERFED and shows the yellow
        // warning with 100 per cent.
        const EngNotation rate = economy.hasOfficesStats() ? economy.officesStats().rate : EngNotation::zero;
        if (rate < UNDERFED)
            warning
                .show(Text("InfoWarning.office.zzz.title"),
                      Text("InfoWarning.office.zzz", {{"{procent}", PercentShortOfOne(rate)},
                                                      {"{prod}", offices.production},
                                                      {"{max_prod}", offices.maxOfficesProduction}}))
                .makeYellow();
        else if (rate > OVERFED)
            warning.show(
                Text("InfoWarning.office.sparks.title"),
                Text("InfoWarning.office.sparks", {{"{procent}", PercentShortOfOne(EngNotation::one / rate)},
                                                   {"{prod}", offices.maxOfficesProduction},
                                                   {"{max_prod}", logic.GetPlayerEnergyStats().maxProduction}}));
    }

    // The initializer runs when the control is built, after the base class, so the figure is there
    // before the first update.
    IconLabel& countText_ = AddFigure("income", Currency::Money);
};

class BuildingInfoOreConverterControl final : public BuildingInfoControl {
    void UpdateInfo(const BuildingData&, const MapLogic& logic, const BuildingProtoComponent&, GameEntity entity,
                    BuildingWarning& warning) override {
        // What is delivered may exceed the capacity, and the test against OVERFED depends on that.
        // The figures and the description use the actual output instead.
        const EngNotation delivered = entity.oreConverter().notClampedProduction;
        const EngNotation capacity = entity.oreConverter().protoProduction;
        const EngNotation output = entity.oreConverter().production;
        // Shows both numbers only while there is something left to reach, such as 60/100. At full
        // output the capacity alone is enough.
        incomeText_.SetText(PerSecond(output < capacity ? OutOf(output, capacity) : capacity.ToString()));
        descText->SetText(Text("Info.OreConverter", {{"{prod}", output}, {"{max_prod}", capacity}}));

        // The share is passed in because the two warnings need it opposite ways round, while the
        // other two numbers stay the same.
        const auto mismatch = [&](std::string_view key, EngNotation share) {
            return Text(key,
                        {{"{procent}", PercentShortOfOne(share)}, {"{prod}", delivered}, {"{max_prod}", capacity}});
        };
        // The order of the tests matters. A converter without ships may well have a low load too,
        // and is told about the ships first, since that is the cause. In the first branch the
        // division by what is delivered cannot meet a zero, because the load is above 1.25 there.
        const EngNotation load = Ratio(delivered, capacity);
        if (load > OVERFED)
            warning.show(Text("InfoWarning.Factory.sparks.title"),
                         mismatch("InfoWarning.Factory.sparks", capacity / delivered));
        else if (logic.GetShipsAroundCount(entity.position().value) == 0)
            warning.show(Text("InfoWarning.Factory.zzz.title"), Text("InfoWarning.Factory.zzz.ships"));
        else if (load < UNDERFED)
            warning.show(Text("InfoWarning.Factory.zzz.title"), mismatch("InfoWarning.Factory.zzz", load)).makeYellow();
    }

    IconLabel& incomeText_ = AddFigure("income", Currency::Energy);
};

class BuildingInfoShipControl final : public BuildingInfoControl {
    void UpdateInfo(const BuildingData& data, const MapLogic& logic, const BuildingProtoComponent& proto,
                    GameEntity entity, BuildingWarning& warning) override {
        const int lifetime = proto.lifetimeSeconds;
        // A ship without a timer counts as having no time left.
        const int left = entity.hasTimer() ? int(logic.ExpirationTimeToSeconds(entity.timer().expiresAt)) : 0;
        std::vector<GameEntity> converters;
        // The call also fills the list of converters, which the warnings below look at, so it has
        // to come before them.
        const EngNotation effective = logic.GetShipEffectiveProduction(entity, converters);
        incomeText_.SetText(PerSecond(proto.production.ToString()));
        lifetimeText_.SetText(fmt::format("{}/{}{}", left, lifetime, Text("Short.Seconds")));
        descText->SetText(Text("Info.Ship", {{"{prod}", effective},
                                             {"{max_prod}", proto.production},
                                             {"{lefttime}", left},
                                             {"{lifetime}", lifetime},
                                             {"{cost}", data.cost}}));

        // Counts a full lifetime, not the time left, so the verdict does not change as the fuel
        // runs down. With 2 a second for 60 seconds the earnings are 120: at a cost of 100, 12000
        // is not below 10500 and the ship pays, but at 115 it is below 12075 and the warning
        // comes. Only the first warning that applies is shown, so a ship that stands still or has
        // no converter is not called unprofitable, and the advice about the refiller comes last.
        const EngNotation earnings = effective * lifetime;
        if (!entity.active().value)
            warning.show(Text("Warning.NotEnoughResources.Caption"),
                         Text("InfoWarning.ship.zzz.money", {{"{credits}", data.cost}}));
        else if (converters.empty())
            warning.show(Text("Warning.NoFactory.Caption"), Text("Warning.NoFactory.Description"));
        else if (earnings * 100 < data.cost * PROFITABLE_PERCENT)
            warning.show(Text("InfoWarning.ship.zzz.title"),
                         Text("InfoWarning.ship.zzz.unprofitable",
                              {{"{prod}", earnings}, {"{cost}", data.cost}, {"{lifetime}", lifetime}}));
        else if (!logic.PlayerHasRefillerAt(entity.position().stationId) && logic.IsRefillerOpened())
            warning.show(Text("advice"), Text("InfoWarning.ship.refiller")).makeYellow();
    }

    // The figures are added in the order of these declarations, the income before the lifetime.
    IconLabel& incomeText_ = AddFigure("income", "ui/icons/ore", Theme::ENERGY);
    IconLabel& lifetimeText_ = AddFigure("lifetime", "ui/icons/fuel", Theme::WHITE);
};

// Has no figures, so its row stays empty and only the description is filled in.
class BuildingInfoRefillerControl final : public BuildingInfoControl {
    void UpdateInfo(const BuildingData&, const MapLogic&, const BuildingProtoComponent&, GameEntity,
                    BuildingWarning&) override {
        descText->SetText(Text("Building.Refiller.Description"));
    }
};

class BuildingInfoEngineersControl final : public BuildingInfoControl {
    void UpdateInfo(const BuildingData&, const MapLogic& logic, const BuildingProtoComponent&, GameEntity,
                    BuildingWarning&) override {
        // The count goes on a second line of the description, free engineers before the maximum,
        // as this kind has no figure of its own.
        descText->SetText(
            fmt::format("{}\n{}/{}", Text("Info.Engineers"), logic.GetFreeEngineers(), logic.GetMaxEngineers()));
    }
};

} // namespace

// Energy and research share one class and differ only in the currency and the key of the
// description.
std::unique_ptr<BuildingInfoControl> BuildingInfoControl::Make(BuildingType type) {
    using std::make_unique;
    switch (type) {
    case BuildingType::Energy: return make_unique<BuildingInfoProducerControl>(Currency::Energy, "Info.Energy");
    case BuildingType::Research: return make_unique<BuildingInfoProducerControl>(Currency::Research, "Info.Research");
    case BuildingType::Battery: return make_unique<BuildingInfoBatteryControl>();
    case BuildingType::Office: return make_unique<BuildingInfoOfficeControl>();
    case BuildingType::OreConverter: return make_unique<BuildingInfoOreConverterControl>();
    case BuildingType::Ship: return make_unique<BuildingInfoShipControl>();
    case BuildingType::Refiller: return make_unique<BuildingInfoRefillerControl>();
    case BuildingType::Engineers: return make_unique<BuildingInfoEngineersControl>();
    }
    // Reached only by a value outside the cases above, as each of them returns. A new kind of
    // building needs a case here, or its information throws.
    throw std::out_of_range("dataType");
}

} // namespace corvanta
