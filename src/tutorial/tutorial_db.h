// The tutorial's stages. Every design profile has its own, made with the profile and kept as long as it is, so what
// a condition has remembered outlasts the session. Whatever is read here has been checked: each stage has a step,
// and each building, research and upgrade that is named exists. Anything else is a JsonError.
#pragma once

#include "data/design/profiles.h"
#include "tutorial/stages.h"

namespace corvanta {

class TutorialDB final : public ProfilePart {
public:
    Tutorial::TutorialData data;

    /// Reads Data/Tutorial.json, and checks it against the catalogues beside it.
    explicit TutorialDB(const std::filesystem::path& assetFolder);

    TutorialDB(const JsonReader& asset, const DesignAssets& design);

    /// What gives each profile its stages, read from the folder's Data/Tutorial.json.
    static Profiles::TutorialMaker Maker(const std::filesystem::path& assetFolder);

    /// The profile's stages. Throws for a profile that has none.
    static TutorialDB& Of(const StaticDatabase& profile);

    /// Gathers each stage's conditions. Construction has done so already, and doing it again changes nothing.
    void Init() override { data.Init(); }

    /// Null outside the array.
    Tutorial::TutorialStageData* FindStage(int stage);

    /// The index of this very stage, or -1.
    int GetStageId(const Tutorial::TutorialStageData& stage) const;
};

} // namespace corvanta
