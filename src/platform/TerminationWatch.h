#pragma once
// A termination request (SIGTERM, SIGINT, SIGHUP) while a blocking alert
// shows. Elsewhere the request becomes a close request that the game reads
// from its event queue (TerminationSignals.h); an alert blocks the thread
// that would read it, so the game would wait for a player who has asked it
// to end. While a watch is on, the request closes the programs the alert
// started (a dialog program, or the copy of the game in which SDL shows its
// box), and when the watch ends it is handed on to the handler that was
// there before, so the game then ends as it does on a termination request
// anywhere else.
#include <sys/types.h>

#include <signal.h>

#include <array>
#include <thread>
#include <vector>

#include "platform/TerminationSignals.h"

namespace platform {

class TerminationWatch {
public:
    TerminationWatch();
    ~TerminationWatch();
    TerminationWatch(const TerminationWatch&) = delete;
    TerminationWatch& operator=(const TerminationWatch&) = delete;

private:
    void Watch();
    void EndNewChildren(int sig) const;

    bool active_ = false;
    // By the order of kTerminationSignals.
    std::array<struct sigaction, std::size(kTerminationSignals)> previous_{};
    std::vector<pid_t> childrenBefore_;
    std::thread watcher_;
};

// A termination request has come while the current watch is on: nothing
// more is to be shown.
bool TerminationRequested();
// A termination request has ended an alert earlier in this run; later
// alerts only go to standard error.
bool AlertEndedByTermination();

}  // namespace platform
