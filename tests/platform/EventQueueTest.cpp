#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Clock.h"
#include "platform/Events.h"
#include "platform/Platform.h"

using namespace platform;

namespace {

Event Ev(int id, int data = 0, int x = 0, int y = 0) {
    Event e;
    e.id = id;
    e.data = data;
    e.x = x;
    e.y = y;
    return e;
}

std::vector<int> DrainIds(EventQueue& q) {
    std::vector<int> ids;
    while (q.Peek()) ids.push_back(q.Take().id);
    return ids;
}

// A queue fed by a script and timed by a clock the test moves.
class Queue : public testing::Test {
protected:
    void SetUp() override {
        queue.SetPump(&pump);
        queue.SetClock(&clock);
    }
    EventQueue queue;
    ScriptedEventPump pump;
    ManualClock clock;
};

}  // namespace

TEST_F(Queue, PeekPumpsOnlyWhenEmptyAndTakeNeverPumps) {
    EXPECT_EQ(queue.Take().id, 0);      // empty: a blank event, the script untouched
    pump.KeyPress(65);
    EXPECT_EQ(pump.Pending(), 2u);
    EXPECT_EQ(queue.Take().id, 0);
    EXPECT_EQ(pump.Pending(), 2u);

    ASSERT_TRUE(queue.Peek());
    EXPECT_EQ(queue.Size(), 2u);
    pump.KeyPress(66);
    EXPECT_TRUE(queue.Peek());          // not empty: the new script waits
    EXPECT_EQ(pump.Pending(), 2u);

    const Event first = queue.Take();
    EXPECT_EQ(first.id, EVENT_KEYDOWN);
    EXPECT_EQ(first.data, 65);
    EXPECT_EQ(DrainIds(queue), (std::vector<int>{EVENT_KEYUP, EVENT_KEYDOWN, EVENT_KEYUP}));
    EXPECT_FALSE(queue.Peek());
}

TEST_F(Queue, ScriptedInputArrivesAsTheOperatingSystemWouldSendIt) {
    pump.Click(320, 240, 2);
    pump.TypeText(u"Ok");
    std::vector<Event> got;
    while (queue.Peek()) got.push_back(queue.Take());
    ASSERT_EQ(got.size(), 5u);
    const Event expected[] = {Ev(EVENT_MOUSEMOVE, 0, 320, 240), Ev(EVENT_MOUSEDOWN, 2, 320, 240),
                              Ev(EVENT_MOUSEUP, 2, 320, 240), Ev(EVENT_KEYCHAR, 'O'), Ev(EVENT_KEYCHAR, 'k')};
    for (std::size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(got[i].id, expected[i].id);
        EXPECT_EQ(got[i].data, expected[i].data);
        EXPECT_EQ(got[i].x, expected[i].x);
        EXPECT_EQ(got[i].y, expected[i].y);
    }
}

TEST_F(Queue, HooksSeeEachEventBeforeItIsQueuedHighestPriorityFirst) {
    std::vector<std::string> calls;
    queue.AddHook([&](const Event&) { calls.push_back("low"); }, 0);
    queue.AddHook([&](const Event&) { calls.push_back("high"); }, 10);
    queue.AddHook([&](const Event&) { calls.push_back("middle"); }, 5);
    queue.AddHook([&](const Event&) { calls.push_back("high, added later"); }, 10);
    queue.AddHook([&](const Event&) { calls.push_back(queue.Size() == 0 ? "before queueing" : "after"); }, -1);

    queue.Post(Ev(EVENT_KEYDOWN, 27));
    EXPECT_EQ(calls, (std::vector<std::string>{"high", "high, added later", "middle", "low", "before queueing"}));
    EXPECT_EQ(queue.Size(), 1u);
}

TEST_F(Queue, HookRemovedWhilePostingIsNotCalledAgain) {
    int laterCalls = 0;
    int selfCalls = 0;
    int later = 0;
    int self = 0;
    self = queue.AddHook([&](const Event&) {
        ++selfCalls;
        queue.RemoveHook(self);    // removes the hook now running
        queue.RemoveHook(later);   // and one still to come in this post
    }, 10);
    later = queue.AddHook([&](const Event&) { ++laterCalls; }, 0);

    queue.Post(Ev(EVENT_KEYDOWN, 1));
    queue.Post(Ev(EVENT_KEYDOWN, 2));
    EXPECT_EQ(selfCalls, 1);
    EXPECT_EQ(laterCalls, 0);
    EXPECT_EQ(queue.Size(), 2u);
}

TEST_F(Queue, TimerTicksArriveWithThePumpOnePerPeriod) {
    Timer* timer = queue.CreateTimer(120.0);   // a period of 8 1/3 ms
    // Tick counts seen after each millisecond, stepping the clock by hand.
    struct Case { int ms; int ticks; };
    const Case cases[] = {{1, 0}, {8, 0}, {9, 1}, {16, 1}, {17, 2}, {24, 2}, {25, 3}, {100, 12}};
    int delivered = 0;
    for (const Case& c : cases) {
        while (clock.Millisecs() < c.ms) {
            clock.Advance(1);
            while (queue.Peek()) {
                const Event e = queue.Take();
                ASSERT_EQ(e.id, EVENT_TIMERTICK);
                EXPECT_EQ(e.source, timer);
                EXPECT_EQ(e.data, ++delivered);   // the data is the running tick count
            }
        }
        EXPECT_EQ(delivered, c.ticks) << "at " << c.ms << " ms";
    }
    EXPECT_EQ(timer->Ticks(), 12);

    // A long wait is caught up in one pump, one tick per elapsed period.
    clock.Advance(1000);
    queue.PumpOnce();
    EXPECT_EQ(queue.Size(), 120u);

    // After an hour away only one second's worth arrives; the count still
    // says how many periods have passed.
    while (queue.Size() > 0) queue.Take();
    clock.Advance(3600 * 1000);
    queue.PumpOnce();
    EXPECT_EQ(queue.Size(), 120u);
    EXPECT_EQ(timer->Ticks(), 12 + 120 + 3600 * 120);

    queue.StopTimer(timer);
    queue.Reset();
    queue.SetClock(&clock);
    clock.Advance(1000);
    EXPECT_FALSE(queue.Peek());
}

TEST_F(Queue, TimerStoppedByAHookOnItsOwnTickEmitsNoMore) {
    Timer* timer = queue.CreateTimer(200.0);
    int ticks = 0;
    queue.AddHook([&](const Event& e) {
        if (e.id == EVENT_TIMERTICK && ++ticks == 2) queue.StopTimer(timer);
    }, 0);
    clock.Advance(50);          // ten periods due at once
    queue.PumpOnce();
    EXPECT_EQ(ticks, 2);
    clock.Advance(50);
    queue.PumpOnce();
    EXPECT_EQ(ticks, 2);
}

TEST_F(Queue, StoppedTimerAndBackwardClockGiveNoTicks) {
    clock.Set(1000);
    Timer* a = queue.CreateTimer(100.0);
    Timer* b = queue.CreateTimer(100.0);
    queue.StopTimer(a);
    clock.Set(990);             // a clock set back: nothing until it passes the start again
    queue.PumpOnce();
    EXPECT_EQ(queue.Size(), 0u);
    clock.Set(1030);
    queue.PumpOnce();
    EXPECT_EQ(queue.Size(), 3u);
    EXPECT_EQ(queue.Take().source, b);
}

TEST_F(Queue, PolledInputFollowsEventsOnlyWhileEnabled) {
    PolledInput& polled = queue.Polled();
    queue.Post(Ev(EVENT_KEYDOWN, 27));
    polled.Enable();
    EXPECT_EQ(polled.KeyHit(27), 0);          // posted before enabling

    // Its queries pump the queue themselves: a blocking loop need not.
    pump.Push(Ev(EVENT_KEYDOWN, 65));
    pump.Push(Ev(EVENT_KEYDOWN, 65));
    EXPECT_EQ(polled.KeyDown(65), 1);
    EXPECT_EQ(polled.KeyHit(65), 2);          // the count, cleared by reading
    EXPECT_EQ(polled.KeyHit(65), 0);
    pump.Push(Ev(EVENT_KEYUP, 65));
    EXPECT_EQ(polled.KeyDown(65), 0);

    pump.TypeText(u"hi");
    EXPECT_EQ(polled.GetChar(), 'h');
    EXPECT_EQ(polled.GetChar(), 'i');
    EXPECT_EQ(polled.GetChar(), 0);

    pump.Push(Ev(EVENT_MOUSEDOWN, 2, 10, 20));
    pump.Push(Ev(EVENT_MOUSEWHEEL, -1));
    EXPECT_EQ(polled.MouseDown(2), 1);
    EXPECT_EQ(polled.MouseHit(2), 1);
    EXPECT_EQ(polled.MouseHit(2), 0);
    EXPECT_EQ(polled.MouseHit(1), 0);
    EXPECT_EQ(polled.MouseX(), 10);
    EXPECT_EQ(polled.MouseY(), 20);
    EXPECT_EQ(polled.MouseZ(), -1);

    // The looks for any key or button at all read the events once, and
    // take the lowest key's hits or every button's.
    pump.Push(Ev(EVENT_KEYDOWN, 70));
    pump.Push(Ev(EVENT_KEYDOWN, 66));
    pump.Push(Ev(EVENT_MOUSEDOWN, 1, 10, 20));
    pump.Push(Ev(EVENT_MOUSEDOWN, 3, 10, 20));
    const int pumps = pump.Pumps();
    EXPECT_EQ(polled.TakeFirstKeyHit(), 66);
    EXPECT_EQ(pump.Pumps(), pumps + 1);
    EXPECT_EQ(polled.TakeFirstKeyHit(), 70);
    EXPECT_EQ(polled.TakeFirstKeyHit(), -1);
    EXPECT_EQ(polled.TakeMouseHits(), 2);
    EXPECT_EQ(polled.TakeMouseHits(), 0);

    // Numbers outside the tables read as nothing.
    for (int key : {-1, 256, 1000}) EXPECT_EQ(polled.KeyHit(key), 0);
    for (int button : {0, 4}) EXPECT_EQ(polled.MouseHit(button), 0);

    polled.Disable();
    queue.Post(Ev(EVENT_MOUSEUP, 2));
    queue.Post(Ev(EVENT_KEYDOWN, 13));
    EXPECT_EQ(polled.MouseDown(2), 1);        // not fed while off
}

TEST_F(Queue, PolledFlushesAndRingLimit) {
    PolledInput& polled = queue.Polled();
    polled.Enable();
    pump.Push(Ev(EVENT_KEYDOWN, 80));
    pump.Push(Ev(EVENT_MOUSEDOWN, 1));
    for (int i = 0; i < 300; ++i) pump.Push(Ev(EVENT_KEYCHAR, 'a' + i % 26));
    polled.FlushMouse();                      // takes in the pending input first, then clears it
    EXPECT_EQ(polled.MouseDown(1), 0);
    EXPECT_EQ(polled.MouseHit(1), 0);
    EXPECT_EQ(polled.KeyDown(80), 1);

    int typed = 0;
    for (int c = polled.GetChar(); c != 0; c = polled.GetChar()) {
        EXPECT_EQ(c, 'a' + typed % 26);
        ++typed;
    }
    EXPECT_EQ(typed, 256);

    pump.TypeText(u"x");
    polled.FlushKeys();
    EXPECT_EQ(polled.KeyDown(80), 0);
    EXPECT_EQ(polled.KeyHit(80), 0);
    EXPECT_EQ(polled.GetChar(), 0);
}

TEST_F(Queue, EnablingAgainStartsFromACleanState) {
    PolledInput& polled = queue.Polled();
    polled.Enable();
    queue.Post(Ev(EVENT_KEYDOWN, 27));
    queue.Post(Ev(EVENT_MOUSEDOWN, 1, 5, 6));
    queue.Post(Ev(EVENT_KEYCHAR, 'q'));
    polled.Disable();
    // The next blocking box must not end on input meant for the previous one.
    polled.Enable();
    EXPECT_EQ(polled.KeyHit(27), 0);
    EXPECT_EQ(polled.KeyDown(27), 0);
    EXPECT_EQ(polled.MouseHit(1), 0);
    EXPECT_EQ(polled.GetChar(), 0);
    EXPECT_EQ(polled.MouseX(), 5);            // the pointer is still where it was
    // Enabling while already on keeps what it has.
    queue.Post(Ev(EVENT_KEYDOWN, 13));
    polled.Enable();
    EXPECT_EQ(polled.KeyHit(13), 1);
}

TEST_F(Queue, DiscardPumpsThenDropsEverythingButACloseRequest) {
    queue.Post(Ev(EVENT_KEYDOWN, 27));
    pump.Push(Ev(EVENT_MOUSEDOWN, 1));
    queue.Discard();
    EXPECT_EQ(queue.Size(), 0u);
    EXPECT_EQ(pump.Pending(), 0u);

    pump.Push(Ev(EVENT_KEYCHAR, 'z'));
    pump.Push(Ev(EVENT_APPTERMINATE));
    pump.Push(Ev(EVENT_APPTERMINATE));
    pump.Push(Ev(EVENT_KEYDOWN, 13));
    queue.Discard();
    EXPECT_EQ(DrainIds(queue), std::vector<int>{EVENT_APPTERMINATE});
}

TEST_F(Queue, DisablingPolledInputAndDiscardingLeavesNoTrace) {
    // The way a blocking box ends: the input it was given reaches nobody.
    PolledInput& polled = queue.Polled();
    polled.Enable();
    pump.Push(Ev(EVENT_KEYDOWN, 32));
    EXPECT_EQ(polled.KeyHit(32), 1);
    pump.Push(Ev(EVENT_KEYDOWN, 89));
    polled.Disable();
    queue.Discard();
    EXPECT_FALSE(queue.Peek());
}

TEST_F(Queue, ResetGivesANewQueue) {
    int hookCalls = 0;
    queue.AddHook([&](const Event&) { ++hookCalls; }, 0);
    queue.CreateTimer(100.0);
    queue.Polled().Enable();
    queue.Post(Ev(EVENT_KEYDOWN, 1));
    queue.Reset();
    EXPECT_EQ(queue.Size(), 0u);
    EXPECT_FALSE(queue.Polled().Enabled());
    pump.KeyPress(2);
    clock.Advance(1000);
    EXPECT_FALSE(queue.Peek());               // no pump and no timer any more
    queue.Post(Ev(EVENT_KEYDOWN, 3));
    EXPECT_EQ(hookCalls, 1);
    EXPECT_EQ(queue.Polled().KeyHit(1), 0);
}

TEST(HeadlessServices, DriveTheProgramQueueAndAFreshInstallForgetsTheLastTest) {
    auto first = InstallHeadlessServices(500);
    EXPECT_EQ(GetClock().Millisecs(), 500);
    Events().CreateTimer(1000.0);
    Events().Polled().Enable();
    first.pump->KeyPress(84);
    ASSERT_TRUE(Events().Peek());
    EXPECT_EQ(Events().Take().data, 84);

    auto second = InstallHeadlessServices();
    EXPECT_EQ(GetClock().Millisecs(), 0);
    EXPECT_EQ(Events().Size(), 0u);          // the key-up of the last install is gone
    EXPECT_FALSE(Events().Polled().Enabled());
    second.clock->Advance(100);              // the old timer no longer ticks
    EXPECT_FALSE(Events().Peek());
    second.pump->Click(1, 2);
    EXPECT_EQ(Events().Peek() ? Events().Take().id : 0, EVENT_MOUSEMOVE);
}
