/*
 * Brings up analytics, design data and services, and turns a failure into a message for the
 * player. LoadDesign parses the database, hands the profiles to States, plays the current one and
 * then sets up language and texts. InitServices starts ads, store and notifications and settles
 * the save file. ReportFailure logs the exception and looks up the words for it by the file that a
 * JsonError names.
 */
#include "ui/loading/start_up.h"

#include "base/json.h"
#include "base/log.h"
#include "platform/files.h"
#include "platform/preferences.h"
#include "services/ads/ads.h"
#include "services/analytics/analytics.h"
#include "services/analytics/split_test.h"
#include "services/global.h"
#include "services/localization/localization.h"
#include "services/notifications.h"
#include "services/store/iaps.h"
#include "tutorial/tutorial_db.h"
#include "ui/dialogs/error_message.h"

#include <array>
#include <filesystem>

namespace corvanta::StartUp {
namespace {

/// The player is told in words which of the design files is broken; where in it is for the log.
std::string_view BrokenFileMessage(const std::exception& failure) {
    // A design file without a row here gets the general message. The count in the type has to grow
    // with the table, or a further row does not compile.
    constexpr std::array<std::pair<std::string_view, std::string_view>, 7> MESSAGES{{
        {"database.json", "Error.Broken.Levels"},
        {"Buildings.json", "Error.Broken.Buildings"},
        {"Researches.json", "Error.Broken.Researches"},
        {"Upgrades.json", "Error.Broken.Upgrades"},
        {"Stations.json", "Error.Broken.Stations"},
        {"LocalizationItemsSO.json", "Error.Broken.Texts"},
        {"Tutorial.json", "Error.Broken.Tutorial"},
    }};
    if (const auto* broken = dynamic_cast<const JsonError*>(&failure)) {
        // Only the last part of the path is compared, and case counts: "data/Upgrades.json" yields
        // "Upgrades.json" and so Error.Broken.Upgrades.
        const std::string name = std::filesystem::path(broken->file).filename().string();
        for (const auto& [file, message] : MESSAGES)
            if (name == file)
                return message;
    }
    return "Error.CannotStart";
}

} // namespace

void InitAnalytics() {
    Log::Info("InitAnalytics");
    Analytics::Init(Analytics::MakeBackEnds());
}

void LoadDesign(std::string_view json) {
    States& states = States::Instance();
    Profiles profiles = Profiles::Parse(json);
    // The maker has to be set before the profiles are moved into States. After the move the local
    // object must not be read, which is why the current profile comes from states.
    profiles.SetTutorialMaker(TutorialDB::Maker(BuildInfo::assetFolder()));
    states.OnProfilesLoaded(std::move(profiles));
    states.OnChangeProfile(*states.profiles().Current());

    SplitTest::preInit();
    Global::Instance().language = Localization::DetectLanguage();
    Localization::Init();
}

void InitServices() {
    Ads::Init();
    Iaps::Init();
    Notifications::init();
    Notifications::scheduleFromNow();

    const std::string customSave = Preferences::Instance().GetString("CUSTOM_SAVE");
    // A stored name that IsPlainName rejects is ignored in favour of the default.
    States::Instance().SetSavePath(Files::IsPlainName(customSave) ? customSave : "save.json");
}

void ReportFailure(const std::exception& failure) {
    Log::Exception(failure);
    std::string message = Localization::Localize(BrokenFileMessage(failure));
    // The advice to reinstall follows every JsonError, even one whose file has no row in the
    // table; that one reads as Error.CannotStart plus the advice.
    if (dynamic_cast<const JsonError*>(&failure))
        message += ' ' + Localization::Localize("Error.Reinstall");
    ErrorMessageSimpleUI::ShowFatal(Localization::Localize("Error.Title"), std::move(message),
                                    Localization::Localize("Error.Quit"));
}

} // namespace corvanta::StartUp
