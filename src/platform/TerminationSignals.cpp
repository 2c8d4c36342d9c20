#include "platform/TerminationSignals.h"

#include <atomic>

namespace platform {

namespace {

std::atomic<bool> signalled{false};
static_assert(std::atomic<bool>::is_always_lock_free, "set from a signal handler");

void OnTerminationSignal(int) { signalled.store(true); }

}  // namespace

void CatchTerminationSignals() {
    struct sigaction handler {};
    handler.sa_handler = OnTerminationSignal;
    sigemptyset(&handler.sa_mask);
    // A read or a wait that the signal interrupts goes on; the request is
    // answered at the next look at the events.
    handler.sa_flags = SA_RESTART;
    for (int sig : kTerminationSignals) {
        struct sigaction current {};
        ::sigaction(sig, nullptr, &current);
        if (current.sa_handler != SIG_IGN) ::sigaction(sig, &handler, nullptr);
    }
}

bool TakeTerminationSignal() { return signalled.exchange(false); }

void IgnoreBrokenPipes() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGPIPE, &ignore, nullptr);
}

}  // namespace platform
