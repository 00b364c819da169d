/*
 * Finds a text by its key and fills in numbers and names. The texts come from Localize(), which
 * reads the design database once GameKeeper has one with texts, and BaseLocalization until then.
 * Some functions fill a text by plain replacement of "{0}" and "{1}"; others use Format(), which
 * checks the text first and falls back to the key. The current language is kept in Global and the
 * player's choice in the preferences, and ChangeLanguage() sets both before the listeners run.
 */
#include "services/localization/localization.h"

#include "base/log.h"
#include "base/saturate.h"
#include "base/text.h"
#include "data/design/static_database.h"
#include "platform/preferences.h"
#include "services/global.h"
#include "simulation/game_keeper.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace corvanta {
namespace {

constexpr auto LANGUAGE_PREFERENCE = "lang";

/// More characters than any line of the game shows. A text that pads or cuts to more would only cost memory, up to
/// gigabytes.
constexpr int LONGEST_LINE = 100;

/// The bytes of the character that a field's options start with: a fill may be any, even a brace.
std::size_t FirstCharacterBytes(std::string_view text) {
    // The lead byte of a UTF-8 character tells its length: 0xC3 starts two bytes, 0xE2 three.
    // Empty text gives 1, so callers must compare with the size.
    const auto lead = static_cast<unsigned char>(text.empty() ? 0 : text[0]);
    return lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
}

/// Refuses a width or precision beyond a line, and one that an argument gives, which cannot be known here. The options
/// are read as the formatting reads them: after an optional fill and alignment come flags, width and precision.
void CheckWidths(std::string_view format) {
    constexpr std::string_view ALIGNMENTS = "<>^";
    for (std::size_t at = format.find('{'); at != std::string_view::npos; at = format.find('{', at)) {
        // A doubled brace is a literal one and opens no field, so both are skipped together.
        if (format.substr(at, 2) == "{{") {
            at += 2;
            continue;
        }
        at = format.find_first_of(":}", at + 1);
        // A field such as "{0}" has no options to check, and the search goes on from its closing
        // brace.
        if (at == std::string_view::npos || format[at] == '}')
            continue;
        std::string_view options = format.substr(at + 1);
        const std::size_t fill = FirstCharacterBytes(options);
        // In "{0:*>8}" the fill and the alignment go and "8" is left; in "{0:>8}" only the
        // alignment goes. The fill is tried first because it may itself look like an alignment or
        // a brace, which would mislead the steps below.
        if (options.size() > fill && ALIGNMENTS.find(options[fill]) != std::string_view::npos)
            options.remove_prefix(fill + 1);
        else if (!options.empty() && ALIGNMENTS.find(options[0]) != std::string_view::npos)
            options.remove_prefix(1);
        options = options.substr(0, options.find_first_of("{}"));
        // The options are a view into the format, so the distance between the pointers is the
        // place where they end. The next search starts there.
        at = static_cast<std::size_t>(options.data() + options.size() - format.data());
        if (format.substr(at, 1) == "{")
            throw fmt::format_error("a width or precision is taken from an argument");

        int number = 0;
        for (const char c : options) {
            // Anything but a digit starts the number again, so width and precision are judged
            // apart: "10.50" gives 10 and then 50. A value of 100 passes and 101 throws.
            number =
                std::isdigit(static_cast<unsigned char>(c)) ? std::min(number * 10 + (c - '0'), LONGEST_LINE + 1) : 0;
            if (number > LONGEST_LINE)
                throw fmt::format_error(fmt::format("a width or precision is beyond {} characters", LONGEST_LINE));
        }
    }
}

template <class... Args>
std::string Format(const std::string& key, const Args&... args) {
    const std::string localized = Localization::Localize(key);
    try {
        // Must come before the formatting, which would otherwise already have built the oversized
        // text. Errors from both end in the same handler.
        CheckWidths(localized);
        return fmt::format(fmt::runtime(localized), args...);
    } catch (const fmt::format_error& error) {
        Log::Error("Key: {}\nLocalized: {}\n{}", key, localized, error.what());
        return key;
    }
}

} // namespace

std::string Localization::Localize(std::string_view key) {
    const GameKeeper* keeper = GameKeeper::TryInstance();
    if (const StaticDatabase* db = keeper ? keeper->db() : nullptr; db && db->localization)
        return db->localization->Localize(key, Global::Instance().language);
    // No database yet, so the language is worked out from the stored choice or the device instead
    // of being taken from Global.
    return Instance().baseLocalization_.Localize(key, DetectLanguage());
}

std::string Localization::LocalizeAndReplace(std::string_view id, std::string_view key, std::string_view value) {
    // Plain replacement: other braces in the text stay as they are and cannot cause a format
    // error.
    return ReplaceAll(Localize(id), key, value);
}

std::string Localization::PlusPercent(int percent) { return fmt::format("+{}%", percent); }

std::string Localization::DoubleToPercent(double value) {
    // A factor below 1 comes out negative: 0.9 is "-10%". No plus sign is added for a gain.
    return fmt::format("{}%", Saturate(std::round((value - 1) * 100)));
}

std::string Localization::GetWithAddedPercent(std::string_view locID, float percent) {
    return LocalizeAndReplace(locID, "{0}", PlusPercent(Saturate(percent)));
}

std::string Localization::GetBankOfficesUpgradePercent(int percent) {
    return LocalizeAndReplace("Bank2.OfficesUpgrade", "{0}", PlusPercent(percent));
}

std::string Localization::GetBankCurrentOfficesUpgrade(float multiplier) {
    // The multiplier is a sum of floats, and drifts to either side of the whole percentage that it stands for.
    return GetWithAddedPercent("Bank2.CurrentOfficesUpgrades", std::round((multiplier - 1) * 100));
}

std::string Localization::GetBuildingsBoost(int percent, float durationSeconds) {
    // Only whole minutes are shown: 150 seconds are 2, and 59 seconds are 0.
    const int minutes = Saturate(std::floor(durationSeconds / 60));
    return ReplaceAll(LocalizeAndReplace("Bank3.Boost", "{0}", PlusPercent(percent)), "{1}", std::to_string(minutes));
}

std::string Localization::GetUpgradeLevel(int level, int maxLevel) {
    // Added as long long, so that the largest int does not overflow. Level 2 with a maximum of 9
    // shows as "3/10", and without a limit as "3".
    std::string shown = std::to_string(level + 1LL);
    if (maxLevel != -1)
        shown += "/" + std::to_string(maxLevel + 1LL);
    return Format("Upgrade.Level", shown);
}

std::string Localization::GetBuildingName(std::string_view name) { return Localize(fmt::format("Building.{}", name)); }

std::string Localization::GetBuildingDescription(BuildingType type, std::string_view, EngNotation production,
                                                 int lifetime) {
    const std::string key = fmt::format("Building.{}.Description", ToString(type));
    // A negative lifetime is left out of the arguments, so the text of such a building must not
    // refer to "{1}"; if it does, the player sees the key.
    return lifetime < 0 ? Format(key, production.ToStringF2()) : Format(key, production.ToStringF2(), lifetime);
}

std::string Localization::GetUpgradeName(BuildingType buildingType, const UpgradeData& data) {
    const std::string key = "Upgrade." + data.Id();
    // A ship upgrade's text has a place for the name of its first building, so its list of
    // buildings must not be empty.
    return buildingType == BuildingType::Ship ? Format(key, GetBuildingName(data.buildings.at(0))) : Localize(key);
}

std::string Localization::GetUpgradeDescription(BuildingType buildingType, const UpgradeData& data) {
    // The key is built from the two types and not the id, so upgrades alike in both share one text
    // and differ in the percentage.
    return Format(fmt::format("Upgrade.{}.{}.Description", ToString(buildingType), ToString(data.type)),
                  DoubleToPercent(data.modifier));
}

std::string Localization::GetResearchName(const ResearchData& data) {
    // Default research has no name of its own and borrows that of its first building, which must
    // exist.
    return data.type == ResearchType::Default ? GetBuildingName(data.buildings.at(0))
                                              : Localize("Research." + data.Id());
}

std::string Localization::GetResearchDescription(const ResearchData& data, const BuildingData& buildingData) {
    if (data.type != ResearchType::Default)
        return Localize("Research." + data.Id() + ".Description");
    // Default research is described as its building is; for other types `buildingData` goes
    // unused.
    return GetBuildingDescription(buildingData.type, buildingData.name, buildingData.production, buildingData.lifetime);
}

Language Localization::DetectLanguage() {
    const std::string stored = Preferences::Instance().GetString(LANGUAGE_PREFERENCE);
    const auto lowerCase = [](unsigned char c) { return std::tolower(c); };
    for (int value = 0; value <= static_cast<int>(LastValue(Language{})); ++value)
        if (std::ranges::equal(stored, ToString(Language{value}), {}, lowerCase))
            return Language{value};
    return ConvertFromSystemLanguage(Device::Instance().info().language);
}

Language Localization::ConvertFromSystemLanguage(SystemLanguage language) {
    switch (language) {
    case SystemLanguage::French: return Language::fr;
    case SystemLanguage::German: return Language::de;
    case SystemLanguage::Italian: return Language::it;
    case SystemLanguage::Portuguese: return Language::pt;
    case SystemLanguage::Russian: return Language::ru;
    case SystemLanguage::Spanish: return Language::es;
    default: return Language::en;
    }
}

void Localization::Init() { Instance().OnLanguageChanged(); }

void Localization::ChangeLanguage(Language lang) {
    // Set before the event, because listeners that call Localize() read the language from here.
    // The choice is also saved before any of them runs.
    Global::Instance().language = lang;
    Preferences::Instance().SetString(LANGUAGE_PREFERENCE, ToString(lang));
    Preferences::Instance().Save();
    Instance().OnLanguageChanged();
}

void Localization::AddLanguageListener(const Owner& owner, std::function<void()> listener) {
    // The listener is not called at once; it first runs at the next ChangeLanguage() or Init().
    Instance().OnLanguageChanged.Subscribe(owner, std::move(listener));
}

void Localization::RemoveLanguageListener(const Owner& owner) { Instance().OnLanguageChanged.Unsubscribe(owner); }

} // namespace corvanta
