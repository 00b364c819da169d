// The range that a game keeps each number of its save in. A save that was edited by hand, or spoilt, can hold any
// number; a session holds each one to its range before it is played, so that nothing outside it is played or written
// back. An enumeration is held to its values: where an unknown one can be replaced it is, and otherwise the entry that
// holds it is dropped. An amount is held to what a file can hold, and so is written back as it was read. Money and
// science are otherwise left as they are: a negative balance is mended when the game resumes.
#pragma once

#include "data/design/static_database.h"
#include "data/player_save.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvanta {

/// A number that was outside its range, and the nearest one inside it that took its place.
struct HeldNumber {
    std::string number; ///< Its member in the save file: "map.upgrades[0].level".
    std::string was;
    std::optional<std::string> now; ///< None where the entry that holds it was dropped.
    std::string_view reason;
};

/// Changes what is out of range, and says what it changed. An entry that the design does not have is left alone: it
/// is not played at all.
std::vector<HeldNumber> HoldToRanges(PlayerSave& save, const StaticDatabase& db);

} // namespace corvanta
