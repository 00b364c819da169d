#include "ui/loading/start_up.h"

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

namespace corvanta::StartUp {

void InitAnalytics() {
    Log::Info("InitAnalytics");
    Analytics::Init(Analytics::MakeBackEnds());
}

void LoadDesign(std::string_view json) {
    States& states = States::Instance();
    Profiles profiles = Profiles::Parse(json);
    profiles.SetTutorialMaker(TutorialDB::Maker(BuildInfo::assetFolder()));
    states.OnProfilesLoaded(std::move(profiles));
    StaticDatabase* const current = states.profiles().Current();
    states.OnChangeProfile(current ? *current : states.profiles().AddAndSetCurrent());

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
    States::Instance().SetSavePath(Files::IsPlainName(customSave) ? customSave : "save.json");
}

void ReportFailure(const std::exception& failure) {
    Log::Exception(failure);
    ErrorMessageSimpleUI::Show("Error", failure.what());
}

} // namespace corvanta::StartUp
