#include "services/localization/localization.h"

#include "base/log.h"
#include "base/saturate.h"
#include "base/text.h"
#include "data/design/static_database.h"
#include "platform/preferences.h"
#include "services/global.h"
#include "simulation/game_keeper.h"

#include <algorithm>
#include <cmath>

namespace corvanta {
namespace {

constexpr auto LANGUAGE_PREFERENCE = "lang";

template <class... Args>
std::string Format(const std::string& key, const Args&... args) {
    const std::string localized = Localization::Localize(key);
    try {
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
    return Instance().baseLocalization_.Localize(key, DetectLanguage());
}

std::string Localization::LocalizeAndReplace(std::string_view id, std::string_view key, std::string_view value) {
    return ReplaceAll(Localize(id), key, value);
}

std::string Localization::PlusPercent(int percent) { return fmt::format("+{}%", percent); }

std::string Localization::DoubleToPercent(double value) {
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
    const int minutes = Saturate(std::floor(durationSeconds / 60));
    return ReplaceAll(LocalizeAndReplace("Bank3.Boost", "{0}", PlusPercent(percent)), "{1}", std::to_string(minutes));
}

std::string Localization::GetUpgradeLevel(int level, int maxLevel) {
    std::string shown = std::to_string(level + 1LL);
    if (maxLevel != -1)
        shown += "/" + std::to_string(maxLevel + 1LL);
    return Format("Upgrade.Level", shown);
}

std::string Localization::GetBuildingName(std::string_view name) { return Localize(fmt::format("Building.{}", name)); }

std::string Localization::GetBuildingDescription(BuildingType type, std::string_view, EngNotation production,
                                                 int lifetime) {
    const std::string key = fmt::format("Building.{}.Description", ToString(type));
    return lifetime < 0 ? Format(key, production.ToStringF2()) : Format(key, production.ToStringF2(), lifetime);
}

std::string Localization::GetUpgradeName(BuildingType buildingType, const UpgradeData& data) {
    const std::string key = "Upgrade." + data.Id();
    return buildingType == BuildingType::Ship ? Format(key, GetBuildingName(data.buildings.at(0))) : Localize(key);
}

std::string Localization::GetUpgradeDescription(BuildingType buildingType, const UpgradeData& data) {
    return Format(fmt::format("Upgrade.{}.{}.Description", ToString(buildingType), ToString(data.type)),
                  DoubleToPercent(data.modifier));
}

std::string Localization::GetResearchName(const ResearchData& data) {
    return data.type == ResearchType::Default ? GetBuildingName(data.buildings.at(0))
                                              : Localize("Research." + data.Id());
}

std::string Localization::GetResearchDescription(const ResearchData& data, const BuildingData& buildingData) {
    if (data.type != ResearchType::Default)
        return Localize("Research." + data.Id() + ".Description");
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
    Global::Instance().language = lang;
    Preferences::Instance().SetString(LANGUAGE_PREFERENCE, ToString(lang));
    Preferences::Instance().Save();
    Instance().OnLanguageChanged();
}

void Localization::AddLanguageListener(const Owner& owner, std::function<void()> listener) {
    Instance().OnLanguageChanged.Subscribe(owner, std::move(listener));
}

void Localization::RemoveLanguageListener(const Owner& owner) { Instance().OnLanguageChanged.Unsubscribe(owner); }

} // namespace corvanta
