#include "platform/WindowMapWatch.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <unistd.h>

#include <atomic>

namespace platform {

namespace {

std::atomic<int> askedAgain{0};
std::chrono::milliseconds askAgainAfter{2000};
std::chrono::milliseconds giveUpAfter{20000};

// This process's top-level windows that are neither shown nor hidden by a
// window manager's choice (no WM_STATE), asked for again; how many there
// were.
int AskAgainForUnshown(::Display* x) {
    const Atom pidAtom = XInternAtom(x, "_NET_WM_PID", True);
    const Atom stateAtom = XInternAtom(x, "WM_STATE", True);
    if (pidAtom == None) return 0;
    // No window goes while they are looked at: asking after a window that
    // is gone would be an X error, which ends the process.
    XGrabServer(x);
    ::Window root = 0, parent = 0;
    ::Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(x, DefaultRootWindow(x), &root, &parent, &children, &count)) {
        XUngrabServer(x);
        XFlush(x);
        return 0;
    }
    int unshown = 0;
    for (unsigned i = 0; i < count; ++i) {
        Atom type = None;
        int format = 0;
        unsigned long items = 0, left = 0;
        unsigned char* data = nullptr;
        const bool ours = XGetWindowProperty(x, children[i], pidAtom, 0, 1, False, XA_CARDINAL, &type, &format,
                                             &items, &left, &data) == Success &&
                          type == XA_CARDINAL && format == 32 && items == 1 &&
                          static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data)) == getpid();
        if (data) XFree(data);
        if (!ours) continue;
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(x, children[i], &attributes) || attributes.map_state != IsUnmapped) continue;
        // An iconified window has WM_STATE: the window manager holds it.
        if (stateAtom != None) {
            data = nullptr;
            const bool held = XGetWindowProperty(x, children[i], stateAtom, 0, 1, False, AnyPropertyType, &type,
                                                 &format, &items, &left, &data) == Success &&
                              type != None;
            if (data) XFree(data);
            if (held) continue;
        }
        XMapRaised(x, children[i]);
        ++unshown;
    }
    if (children) XFree(children);
    XUngrabServer(x);
    XFlush(x);
    return unshown;
}

}  // namespace

WindowMapWatch::WindowMapWatch() : askAgain_(askAgainAfter), giveUp_(giveUpAfter), thread_([this] { Run(); }) {}

WindowMapWatch::~WindowMapWatch() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        done_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

int WindowMapWatch::AskedAgain() { return askedAgain.load(); }

void WindowMapWatch::Run() {
    const auto start = std::chrono::steady_clock::now();
    ::Display* x = nullptr;
    std::unique_lock<std::mutex> lock(mutex_);
    while (!wake_.wait_for(lock, askAgain_, [this] { return done_; })) {
        lock.unlock();
        // A connection of the watch's own: SDL's is held by its wait.
        if (!x) x = XOpenDisplay(nullptr);
        const int unshown = x ? AskAgainForUnshown(x) : 0;
        askedAgain += unshown;
        if (unshown > 0 && std::chrono::steady_clock::now() - start >= giveUp_) {
            static const char message[] = "The window manager did not show the game's window.\n";
            const ssize_t written = ::write(STDERR_FILENO, message, sizeof message - 1);
            (void)written;
            ::_exit(1);
        }
        lock.lock();
    }
    lock.unlock();
    if (x) XCloseDisplay(x);
}

void SetWindowMapPatience(std::chrono::milliseconds askAgain, std::chrono::milliseconds giveUp) {
    askAgainAfter = askAgain;
    giveUpAfter = giveUp;
}

}  // namespace platform
