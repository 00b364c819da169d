// What the build knows and the code cannot: the version, and where the game's files are.
#pragma once

#include <filesystem>
#include <string_view>

namespace corvanta::BuildInfo {

std::string_view version();

/// The project's root folder.
std::filesystem::path sourceFolder();

/// The assets that are read as they are written: design data, sounds, videos, settings.
std::filesystem::path assetFolder();

/// The assets that the build makes: atlases and fonts.
std::filesystem::path builtAssetFolder();

/// Where the built programs are.
std::filesystem::path programFolder();

} // namespace corvanta::BuildInfo
