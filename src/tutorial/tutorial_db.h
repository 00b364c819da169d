// The tutorial's stages, which all design profiles share. The app owns the one instance, so what a condition has
// remembered outlasts the session. Whatever is read here has been checked: each stage has a step, and each building,
// research and upgrade that is named exists. Anything else is a JsonError.
#pragma once

#include "base/service.h"
#include "tutorial/stages.h"

namespace corvanta {

class TutorialDB : public Service<TutorialDB> {
public:
    Tutorial::TutorialData data;

    /// Reads Data/Tutorial.json, and checks it against the catalogues beside it.
    explicit TutorialDB(const std::filesystem::path& assetFolder);

    TutorialDB(const JsonReader& asset, const DesignAssets& design);

    /// Gathers each stage's conditions. Construction has done so already.
    void Init() { data.Init(); }

    /// Null outside the array.
    Tutorial::TutorialStageData* FindStage(int stage);

    /// The index of this very stage, or -1.
    int GetStageId(const Tutorial::TutorialStageData& stage) const;
};

} // namespace corvanta
