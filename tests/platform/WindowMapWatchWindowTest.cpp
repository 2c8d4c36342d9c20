// A window manager that loses the request to show the game's new window,
// on the test's own X server (which has no window manager of its own).
#include <gtest/gtest.h>
#include <poll.h>

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "platform/SdlDisplay.h"
#include "platform/WindowMapWatch.h"

// Last: Xlib's header defines macros (None, Bool, Status, ...) that the
// game's headers would meet otherwise.
#include <X11/Xlib.h>

namespace {

using namespace std::chrono_literals;

// Takes over the showing of windows on the root window, as a window
// manager does, and drops the next `drop` requests to show one (all of
// them when `drop` is negative); the others it carries out, and it lets
// every window have the place and size it asks for.
class LosingWindowManager {
public:
    explicit LosingWindowManager(int drop) : drop_(drop) {
        x_ = XOpenDisplay(nullptr);
        if (!x_) return;
        XSelectInput(x_, DefaultRootWindow(x_), SubstructureRedirectMask);
        XSync(x_, False);
        thread_ = std::thread([this] { Run(); });
    }
    ~LosingWindowManager() {
        done_ = true;
        if (thread_.joinable()) thread_.join();
        if (x_) XCloseDisplay(x_);
    }
    bool Running() const { return x_ != nullptr; }
    // From now on: drops the next `drop` requests, and counts afresh.
    void LoseNext(int drop) {
        dropped_ = 0;
        shown_ = 0;
        drop_ = drop;
    }
    int Dropped() const { return dropped_; }
    int Shown() const { return shown_; }

private:
    void Run() {
        while (!done_) {
            while (XPending(x_) > 0) {
                XEvent event;
                XNextEvent(x_, &event);
                if (event.type == MapRequest) {
                    if (drop_ < 0 || dropped_ < drop_) {
                        ++dropped_;
                    } else {
                        XMapWindow(x_, event.xmaprequest.window);
                        ++shown_;
                    }
                } else if (event.type == ConfigureRequest) {
                    const XConfigureRequestEvent& r = event.xconfigurerequest;
                    XWindowChanges changes{r.x, r.y, r.width, r.height, r.border_width, r.above, r.detail};
                    XConfigureWindow(x_, r.window, static_cast<unsigned>(r.value_mask), &changes);
                }
                XFlush(x_);
            }
            pollfd ready{ConnectionNumber(x_), POLLIN, 0};
            poll(&ready, 1, 20);
        }
    }

    std::atomic<int> drop_;
    ::Display* x_ = nullptr;
    std::atomic<bool> done_{false};
    std::atomic<int> dropped_{0};
    std::atomic<int> shown_{0};
    std::thread thread_;
};

class WindowMapWatchWindow : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetWindowMapPatience(300ms, 20s);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        if (std::string(SDL_GetCurrentVideoDriver()) != "x11") GTEST_SKIP() << "not on X";
    }
    void TearDown() override {
        platform::SetWindowMapPatience(2000ms, 20000ms);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

// A window shown at once is left alone; one whose request was lost, once
// or twice, is asked for again until it shows, and the game goes on.
TEST_F(WindowMapWatchWindow, AWindowWhoseShowingWasLostIsAskedForAgainUntilItShows) {
    struct Case {
        int dropped;
        bool askedAgain;
    };
    // One manager for all: a second one could find the first still
    // holding the root window, an X error that ends the process.
    LosingWindowManager manager(0);
    ASSERT_TRUE(manager.Running());
    for (const Case& c : {Case{0, false}, Case{1, true}, Case{2, true}}) {
        SCOPED_TRACE(testing::Message() << c.dropped << " requests lost");
        manager.LoseNext(c.dropped);
        const int before = platform::WindowMapWatch::AskedAgain();
        platform::SdlDisplay display;
        display.SetTitle(u"Zellomar");
        const auto start = std::chrono::steady_clock::now();
        ASSERT_TRUE(display.Open(800, 600, 0, 60)) << SDL_GetError();
        const auto took = std::chrono::steady_clock::now() - start;
        EXPECT_EQ(manager.Dropped(), c.dropped);
        EXPECT_EQ(manager.Shown(), 1);
        EXPECT_GE(platform::WindowMapWatch::AskedAgain() - before, c.dropped);
        EXPECT_EQ(platform::WindowMapWatch::AskedAgain() > before, c.askedAgain);
        EXPECT_LT(took, 10s);
        display.Close();
    }
}

// A window manager that never shows the window: the game does not wait
// for ever, but ends with a failure status and says why.
TEST(WindowMapWatchDeathTest, AWindowNeverShownEndsTheGameWithItsReason) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            platform::SetWindowMapPatience(200ms, 1s);
            LosingWindowManager manager(-1);
            if (!manager.Running() || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) std::_Exit(2);
            platform::SdlDisplay display;
            display.SetTitle(u"Zellomar");
            display.Open(800, 600, 0, 60);
            std::_Exit(3);
        },
        testing::ExitedWithCode(1), "The window manager did not show the game's window");
}

}  // namespace
