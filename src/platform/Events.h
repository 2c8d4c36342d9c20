#pragma once
// The event layer: a main-thread queue of platform events in the game's own
// numbering, filled by an event pump when the program peeks at it.
// Key numbers follow the virtual-key numbering (8 Backspace, 13 Enter,
// 27 Escape, 37-40 arrows, 65-90 letters, 91 left Command/Super,
// 160/161 Shift, 162/163 Control, 164/165 Alt); buttons are 1 left,
// 2 right, 3 middle.
#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

class Clock;
class EventQueue;

enum EventId : int {
    EVENT_APPSUSPEND = 257,
    EVENT_APPRESUME = 258,
    EVENT_APPTERMINATE = 259,
    EVENT_KEYDOWN = 513,
    EVENT_KEYUP = 514,
    EVENT_KEYCHAR = 515,
    EVENT_KEYREPEAT = 516,
    EVENT_MOUSEDOWN = 1025,
    EVENT_MOUSEUP = 1026,
    EVENT_MOUSEMOVE = 1027,
    EVENT_MOUSEWHEEL = 1028,
    EVENT_MOUSEENTER = 1029,
    EVENT_MOUSELEAVE = 1030,
    EVENT_TIMERTICK = 2049,
};

struct Event {
    int id = 0;
    int data = 0;   // key, character, button, wheel step or timer tick count
    int x = 0;      // pointer position in logical screen pixels (mouse events)
    int y = 0;
    const void* source = nullptr;  // the timer for timer ticks
};

// Something that moves operating-system input into the queue: SDL for the
// real game, a script for tests.
class EventPump {
public:
    virtual ~EventPump() = default;
    // Moves every pending operating-system event into the queue.
    virtual void Pump(EventQueue& queue) = 0;
};

// A periodic timer whose ticks arrive as events on the main thread, checked
// each time the queue is pumped.
class Timer {
public:
    Timer(double hz, int startMs);
    // Emits one EVENT_TIMERTICK per elapsed period up to nowMs.
    void Poll(int nowMs, EventQueue& queue);
    int Ticks() const { return ticks_; }
    double Hz() const { return hz_; }

private:
    friend class EventQueue;
    double hz_;
    int startMs_;
    int ticks_ = 0;
    bool stopped_ = false;
};

// The platform's own polled keyboard and mouse state, kept only while a
// blocking loop has it enabled. Its queries pump the owning queue first, so
// a blocking loop that only asks them still sees new input.
class PolledInput {
public:
    // Enabling after a pause starts from a clean state: nothing pressed or
    // typed while it was off may end the next blocking box at once.
    void Enable();
    void Disable() { enabled_ = false; }
    bool Enabled() const { return enabled_; }
    void Clear();           // nothing held, hit or typed; pointer at 0, 0
    void Feed(const Event& event);

    // Hit counts are returned and cleared by the read.
    int KeyHit(int key);
    // The lowest key with a hit, its hits cleared; -1 when none. One look
    // at the platform's events, where a KeyHit for each key would take 256.
    int TakeFirstKeyHit();
    // The hits of all three buttons, cleared, after one look.
    int TakeMouseHits();
    int KeyDown(int key) const;
    int GetChar();          // 0 when nothing is waiting
    void FlushKeys();
    int MouseHit(int button);
    int MouseDown(int button) const;
    int MouseX() const;
    int MouseY() const;
    int MouseZ() const;     // wheel notches so far
    void FlushMouse();

private:
    friend class EventQueue;
    void Refresh() const;

    EventQueue* owner_ = nullptr;
    bool enabled_ = false;
    std::array<int, 256> hits_{};
    std::array<int, 256> down_{};
    std::deque<int> chars_;
    std::array<int, 4> mouseHits_{};
    std::array<int, 4> mouseDown_{};
    int mouseX_ = 0, mouseY_ = 0, mouseZ_ = 0;
};

class EventQueue {
public:
    using Hook = std::function<void(const Event&)>;

    EventQueue() { polled_.owner_ = this; }
    EventQueue(const EventQueue&) = delete;
    EventQueue& operator=(const EventQueue&) = delete;

    // Appends an event; it first passes the emit hooks in priority order
    // (higher first) and feeds the polled state when that is enabled.
    void Post(const Event& event);
    // True when an event is waiting; on an empty queue it pumps once first.
    bool Peek();
    // Removes and returns the next event; Event{} when the queue is empty.
    Event Take();
    // Returns an event just taken to the front, so that the next Take gives
    // it again; it does not pass the hooks or the polled state a second time.
    void PutBack(const Event& event) { queue_.push_front(event); }
    // Pumps once and then throws every queued event away, except that one
    // close request survives: a close asked for during a blocking loop must
    // still end the game afterwards.
    void Discard();
    // Runs the pump, then lets every timer emit the ticks now due.
    void PumpOnce();
    std::size_t Size() const { return queue_.size(); }
    // Whether an event of that id waits in the queue (no pump).
    bool Holds(int id) const;
    // Back to the state of a new queue: no events, hooks, timers, pump or
    // clock, polled input off and empty.
    void Reset();

    void SetPump(EventPump* pump) { pump_ = pump; }
    // The clock the timers run on; without one no timer ticks.
    void SetClock(Clock* clock) { clock_ = clock; }
    // Hooks of equal priority run in the order they were added. A hook may
    // add or remove hooks while it runs; a removed one is not called again.
    int AddHook(Hook hook, int priority);
    void RemoveHook(int id);

    // The first period starts now (on the queue's clock). Stopping frees
    // the timer; ticks it already queued stay and keep its address as source.
    Timer* CreateTimer(double hz);
    void StopTimer(Timer* timer);

    PolledInput& Polled() { return polled_; }

private:
    struct HookEntry { int id; int priority; Hook hook; };
    std::deque<Event> queue_;
    EventPump* pump_ = nullptr;
    Clock* clock_ = nullptr;
    std::vector<HookEntry> hooks_;
    int nextHookId_ = 1;
    std::vector<std::unique_ptr<Timer>> timers_;
    // Timers stopped while the timers are being polled live here until the
    // poll is over.
    std::vector<std::unique_ptr<Timer>> retired_;
    int pollingTimers_ = 0;
    PolledInput polled_;
};

// A pump for tests: events scripted by the test enter the queue at the
// next pump, as operating-system events would.
class ScriptedEventPump : public EventPump {
public:
    void Push(const Event& event) { pending_.push_back(event); }
    void KeyPress(int key);             // down + up
    void TypeText(const std::u16string& text);  // character events
    void Click(int x, int y, int button = 1);   // move, down, up
    void Pump(EventQueue& queue) override;
    std::size_t Pending() const { return pending_.size(); }
    // How often the queue has pumped it.
    int Pumps() const { return pumps_; }

private:
    std::vector<Event> pending_;
    int pumps_ = 0;
};

}  // namespace platform
