/*
 * The handler only sets a flag, since little else is allowed inside a signal handler, and the
 * program asks for it when it suits. Nothing clears the flag again.
 */
#include "desktop/system/quit_signals.h"

#include <csignal>
#include <initializer_list>

namespace corvanta::QuitSignals {
namespace {

volatile std::sig_atomic_t arrived = 0;

void Note(int) { arrived = 1; }

} // namespace

void Catch() {
    struct sigaction action {};
    action.sa_handler = Note;
    sigemptyset(&action.sa_mask);
    // System calls that can be resumed carry on after the signal instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGINT})
        sigaction(signal, &action, nullptr);
}

bool HaveArrived() { return arrived != 0; }

} // namespace corvanta::QuitSignals
