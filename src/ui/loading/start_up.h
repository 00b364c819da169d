// The steps that make the game ready to play, in the order they are taken. The loading screen walks through them, and
// so does the developer scene.
#pragma once

#include <exception>
#include <string_view>

namespace corvanta::StartUp {

void InitAnalytics();

/// Makes the design database's current profile the one played, and chooses the language. Throws on broken design data.
void LoadDesign(std::string_view json);

/// Ads, the store and notifications, and the name of the save file.
void InitServices();

/// Logs it, and tells the player why the game cannot start.
void ReportFailure(const std::exception& failure);

} // namespace corvanta::StartUp
