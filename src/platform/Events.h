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
    virtual void Pump(class EventQueue& queue) = 0;
};

// A periodic timer whose ticks arrive as events on the main thread, checked
// each time the queue is pumped.
class Timer {
public:
    Timer(double hz, int startMs);
    // Emits one EVENT_TIMERTICK per elapsed period up to nowMs.
    void Poll(int nowMs, class EventQueue& queue);
    int Ticks() const { return ticks_; }
    double Hz() const { return hz_; }

private:
    double hz_;
    double startMs_;
    int ticks_ = 0;
};

// The platform's own polled keyboard and mouse state, kept only while a
// blocking loop has it enabled.
class PolledInput {
public:
    void Enable() { enabled_ = true; }
    void Disable() { enabled_ = false; }
    bool Enabled() const { return enabled_; }
    void Feed(const Event& event);

    int KeyHit(int key);
    int KeyDown(int key) const;
    int GetChar();
    void FlushKeys();
    int MouseHit(int button);
    int MouseDown(int button) const;
    void FlushMouse();

private:
    bool enabled_ = false;
    std::array<int, 256> hits_{};
    std::array<int, 256> down_{};
    std::deque<int> chars_;
    std::array<int, 4> mouseHits_{};
    std::array<int, 4> mouseDown_{};
};

class EventQueue {
public:
    using Hook = std::function<void(const Event&)>;

    // Appends an event; it first passes the emit hooks in priority order
    // (higher first) and feeds the polled state when that is enabled.
    void Post(const Event& event);
    // True when an event is waiting; on an empty queue it pumps once first.
    bool Peek();
    // Removes and returns the next event; Event{} when the queue is empty.
    Event Take();
    // Pumps once and then throws every queued event away.
    void Discard();
    void PumpOnce();
    std::size_t Size() const { return queue_.size(); }

    void SetPump(EventPump* pump) { pump_ = pump; }
    int AddHook(Hook hook, int priority);
    void RemoveHook(int id);

    Timer* CreateTimer(double hz);
    void StopTimer(Timer* timer);

    PolledInput& Polled() { return polled_; }

private:
    struct HookEntry { int id; int priority; Hook hook; };
    std::deque<Event> queue_;
    EventPump* pump_ = nullptr;
    std::vector<HookEntry> hooks_;
    int nextHookId_ = 1;
    std::vector<std::unique_ptr<Timer>> timers_;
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

private:
    std::vector<Event> pending_;
};

}  // namespace platform
