#pragma once
// Keeps a window manager that lost the request to show the game's new
// window from holding the game up for good. SDL asks the X server to show
// a new window and then waits, with no time limit, until it is shown; a
// window manager that dropped the request (one still starting, say, when
// the game starts with the desktop) would never show it, and the game
// would hang with no window.

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace platform {

class WindowMapWatch {
public:
    // While the watch lives, the top-level windows of this process on the
    // X display that are still not shown are asked for again at the
    // patience's first interval. Once its second has gone by with one still
    // not shown, the process ends with status 1 and says why on standard
    // error: the thread that waits holds the display and cannot be reached
    // otherwise.
    WindowMapWatch();
    ~WindowMapWatch();

    WindowMapWatch(const WindowMapWatch&) = delete;
    WindowMapWatch& operator=(const WindowMapWatch&) = delete;

    // The requests made again by every watch so far.
    static int AskedAgain();

private:
    void Run();

    std::chrono::milliseconds askAgain_;
    std::chrono::milliseconds giveUp_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    std::thread thread_;
};

// The intervals the watches made from now on use (by default 2 s and 20 s).
void SetWindowMapPatience(std::chrono::milliseconds askAgain, std::chrono::milliseconds giveUp);

}  // namespace platform
