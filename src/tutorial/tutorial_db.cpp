/*
 * Loads the stages from JSON, checks their names against the design records, and finds them by
 * index or by address. The tutor turns progress into a stage with FindStage and a finished stage
 * back into its index with GetStageId.
 */
#include "tutorial/tutorial_db.h"

namespace corvanta {

TutorialDB::TutorialDB(const std::filesystem::path& assetFolder)
    : TutorialDB(JsonReader::ParseFile(assetFolder / "Data/Tutorial.json"), DesignAssets::LoadRecords(assetFolder)) {}

TutorialDB::TutorialDB(const JsonReader& asset, const DesignAssets& design) {
    data.Read(asset, Tutorial::DesignIds(design));
    Init();
}

Profiles::TutorialMaker TutorialDB::Maker(const std::filesystem::path& assetFolder) {
    // Holds the path by value, since the maker outlives this call, and parses the file anew for
    // each profile.
    return [asset = assetFolder / "Data/Tutorial.json"](const DesignAssets& design) {
        return std::make_shared<TutorialDB>(JsonReader::ParseFile(asset), design);
    };
}

TutorialDB& TutorialDB::Of(const StaticDatabase& profile) {
    if (auto* stages = dynamic_cast<TutorialDB*>(profile.tutorial.get()))
        return *stages;
    throw std::logic_error("The profile \"" + profile.name + "\" has no tutorial");
}

Tutorial::TutorialStageData* TutorialDB::FindStage(int stage) {
    return stage >= 0 && stage < std::ssize(data.array) ? &data.array[static_cast<std::size_t>(stage)] : nullptr;
}

// Compares addresses, not contents: a copy of a stage gives -1.
int TutorialDB::GetStageId(const Tutorial::TutorialStageData& stage) const {
    for (std::size_t i = 0; i < data.array.size(); ++i)
        if (&data.array[i] == &stage)
            return static_cast<int>(i);
    return -1;
}

} // namespace corvanta
