// SIGTERM and SIGINT ask the game to quit, as closing its window does, from the first moment of the program: the
// game then leaves its main loop, and everything is put away in order.
#pragma once

namespace corvanta::QuitSignals {

/// Takes the two signals over. Call it first thing in main, before anything starts that should end in order.
void Catch();

/// Whether either signal has come since Catch.
bool HaveArrived();

} // namespace corvanta::QuitSignals
