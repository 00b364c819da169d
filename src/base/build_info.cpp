/*
 * Returns what the build defines as macros. Each folder is joined to its macro at compile time, so
 * those macros must be string literals.
 */
#include "base/build_info.h"

namespace corvanta::BuildInfo {

std::string_view version() { return CORVANTA_VERSION; }
std::filesystem::path sourceFolder() { return CORVANTA_SOURCE_DIR; }
std::filesystem::path assetFolder() { return CORVANTA_SOURCE_DIR "/assets"; }
std::filesystem::path builtAssetFolder() { return CORVANTA_BINARY_DIR "/assets"; }
std::filesystem::path programFolder() { return CORVANTA_BINARY_DIR "/bin"; }

} // namespace corvanta::BuildInfo
