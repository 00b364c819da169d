// Every text that the player reads, by key, in the current language. Nothing here throws: a key without a text shows
// as "$" and the key, and a text that is not a valid format is a logged error and shows as its key.
#pragma once

#include "base/event.h"
#include "base/service.h"
#include "data/design/records.h"
#include "platform/device.h"
#include "services/localization/base_localization.h"

namespace corvanta {

class Localization : public Service<Localization> {
public:
    /// From the current design profile; before there is one, from the built-in texts.
    static std::string Localize(std::string_view key);
    static std::string LocalizeAndReplace(std::string_view id, std::string_view key, std::string_view value);

    /// "+5%"
    static std::string PlusPercent(int percent);

    /// A factor as the gain that it brings: 1.25 is "25%".
    static std::string DoubleToPercent(double value);

    static std::string GetWithAddedPercent(std::string_view locID, float percent);
    static std::string GetBankOfficesUpgradePercent(int percent);
    static std::string GetBankCurrentOfficesUpgrade(float multiplier);
    static std::string GetBuildingsBoost(int percent, float durationSeconds);

    /// Levels count from 0 and are shown from 1. A `maxLevel` of -1 means no limit.
    static std::string GetUpgradeLevel(int level, int maxLevel);

    static std::string GetBuildingName(std::string_view name);
    static std::string GetBuildingDescription(BuildingType type, std::string_view name, EngNotation production,
                                              int lifetime);
    static std::string GetUpgradeName(BuildingType buildingType, const UpgradeData& data);
    static std::string GetUpgradeDescription(BuildingType buildingType, const UpgradeData& data);
    static std::string GetResearchName(const ResearchData& data);
    static std::string GetResearchDescription(const ResearchData& data, const BuildingData& buildingData);

    /// The player's stored choice, else the system's language, else English.
    static Language DetectLanguage();
    static Language ConvertFromSystemLanguage(SystemLanguage language);

    /// Has every listener refresh its texts.
    static void Init();

    /// Stores the choice and tells the listeners.
    static void ChangeLanguage(Language lang);

    static void AddLanguageListener(const Owner& owner, std::function<void()> listener);
    static void RemoveLanguageListener(const Owner& owner);

private:
    BaseLocalization baseLocalization_;
    Event<> OnLanguageChanged;
};

} // namespace corvanta
