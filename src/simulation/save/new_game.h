// The saves that a game starts from.
#pragma once

#include "data/player_save.h"

namespace corvanta {

/// The first station and the start money, and nothing else.
PlayerSave NewGame();

/// A new game that keeps what the player paid or waited for: tools, skins, premium, the offices' multiplier and the
/// stations from the store, and the record of the store's transactions that were granted.
PlayerSave NewGameKeepingPurchases(const PlayerSave& old);

} // namespace corvanta
