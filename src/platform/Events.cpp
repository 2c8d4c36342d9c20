#include "platform/Events.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/Clock.h"

namespace platform {

// ---- Timer ----------------------------------------------------------------

Timer::Timer(double hz, int startMs) : hz_(hz), startMs_(startMs) {}

void Timer::Poll(int nowMs, EventQueue& queue) {
    if (hz_ <= 0.0 || stopped_) return;
    // The millisecond count is 32 bits and may wrap; the difference taken
    // modulo 2^32 stays right across the wrap. A clock that went backwards
    // gives no ticks until it has caught up again.
    const int32_t elapsed = static_cast<int32_t>(static_cast<uint32_t>(nowMs) - static_cast<uint32_t>(startMs_));
    if (elapsed <= 0) return;
    const auto due = static_cast<long long>(std::floor(static_cast<double>(elapsed) * hz_ / 1000.0));
    // After the process was stopped for a long while (a suspended laptop, a
    // debugger) the missed periods would flood the queue; at most one
    // second's worth is delivered and the rest are counted as passed.
    const long long maxBurst = std::max(1LL, static_cast<long long>(std::ceil(hz_)));
    if (due - ticks_ > maxBurst) ticks_ = static_cast<int>(due - maxBurst);
    // The count grows before each post, so a pump nested inside a hook
    // cannot emit the same tick twice.
    while (ticks_ < due && !stopped_) {
        ++ticks_;
        Event tick;
        tick.id = EVENT_TIMERTICK;
        tick.data = ticks_;
        tick.source = this;
        queue.Post(tick);
    }
}

// ---- PolledInput ----------------------------------------------------------

void PolledInput::Enable() {
    if (enabled_) return;
    const int x = mouseX_, y = mouseY_, z = mouseZ_;
    Clear();
    mouseX_ = x;   // where the pointer is stays true
    mouseY_ = y;
    mouseZ_ = z;
    enabled_ = true;
}

void PolledInput::Clear() {
    hits_.fill(0);
    down_.fill(0);
    chars_.clear();
    mouseHits_.fill(0);
    mouseDown_.fill(0);
    mouseX_ = mouseY_ = mouseZ_ = 0;
}

void PolledInput::Refresh() const {
    if (enabled_ && owner_) owner_->PumpOnce();
}

void PolledInput::Feed(const Event& event) {
    const bool isKey = event.data >= 0 && event.data < 256;
    const bool isButton = event.data >= 1 && event.data <= 3;
    switch (event.id) {
    case EVENT_KEYDOWN:
        if (isKey) { down_[event.data] = 1; ++hits_[event.data]; }
        break;
    case EVENT_KEYUP:
        if (isKey) down_[event.data] = 0;
        break;
    case EVENT_KEYCHAR:
        // Same bound as the game's own ring of typed characters.
        if (chars_.size() < 256) chars_.push_back(event.data);
        break;
    case EVENT_MOUSEDOWN:
        mouseX_ = event.x; mouseY_ = event.y;
        if (isButton) { mouseDown_[event.data] = 1; ++mouseHits_[event.data]; }
        break;
    case EVENT_MOUSEUP:
        mouseX_ = event.x; mouseY_ = event.y;
        if (isButton) mouseDown_[event.data] = 0;
        break;
    case EVENT_MOUSEMOVE:
        mouseX_ = event.x; mouseY_ = event.y;
        break;
    case EVENT_MOUSEWHEEL:
        mouseZ_ += event.data;
        break;
    default:
        break;
    }
}

int PolledInput::KeyHit(int key) {
    Refresh();
    if (key < 0 || key > 255) return 0;
    const int n = hits_[key];
    hits_[key] = 0;
    return n;
}

int PolledInput::TakeFirstKeyHit() {
    Refresh();
    for (int key = 0; key < 256; ++key) {
        if (hits_[key] != 0) {
            hits_[key] = 0;
            return key;
        }
    }
    return -1;
}

int PolledInput::TakeMouseHits() {
    Refresh();
    int total = 0;
    for (int button = 1; button <= 3; ++button) {
        total += mouseHits_[button];
        mouseHits_[button] = 0;
    }
    return total;
}

int PolledInput::KeyDown(int key) const {
    Refresh();
    if (key < 0 || key > 255) return 0;
    return down_[key];
}

int PolledInput::GetChar() {
    Refresh();
    if (chars_.empty()) return 0;
    const int c = chars_.front();
    chars_.pop_front();
    return c;
}

void PolledInput::FlushKeys() {
    // Take in what is pending first, or it would arrive just after the flush.
    Refresh();
    hits_.fill(0);
    down_.fill(0);
    chars_.clear();
}

int PolledInput::MouseHit(int button) {
    Refresh();
    if (button < 1 || button > 3) return 0;
    const int n = mouseHits_[button];
    mouseHits_[button] = 0;
    return n;
}

int PolledInput::MouseDown(int button) const {
    Refresh();
    if (button < 1 || button > 3) return 0;
    return mouseDown_[button];
}

int PolledInput::MouseX() const { Refresh(); return mouseX_; }
int PolledInput::MouseY() const { Refresh(); return mouseY_; }
int PolledInput::MouseZ() const { Refresh(); return mouseZ_; }

void PolledInput::FlushMouse() {
    Refresh();
    mouseHits_.fill(0);
    mouseDown_.fill(0);
}

// ---- EventQueue -----------------------------------------------------------

void EventQueue::Post(const Event& event) {
    if (!hooks_.empty()) {
        // Walk a snapshot of the ids: a hook may add or remove hooks, and a
        // hook removed by an earlier one must not run.
        std::vector<int> ids;
        ids.reserve(hooks_.size());
        for (const auto& h : hooks_) ids.push_back(h.id);
        for (int id : ids) {
            auto it = std::find_if(hooks_.begin(), hooks_.end(), [id](const HookEntry& h) { return h.id == id; });
            if (it == hooks_.end()) continue;
            // A copy, so that a hook removing itself does not destroy the
            // function it is running in.
            Hook hook = it->hook;
            if (hook) hook(event);
        }
    }
    if (polled_.Enabled()) polled_.Feed(event);
    queue_.push_back(event);
}

void EventQueue::PumpOnce() {
    if (pump_) pump_->Pump(*this);
    if (!clock_ || timers_.empty()) return;
    const int now = clock_->Millisecs();
    ++pollingTimers_;
    // By index: a hook may create a timer during the walk.
    for (std::size_t i = 0; i < timers_.size(); ++i) {
        if (timers_[i]) timers_[i]->Poll(now, *this);
    }
    if (--pollingTimers_ == 0) {
        timers_.erase(std::remove(timers_.begin(), timers_.end(), nullptr), timers_.end());
        retired_.clear();
    }
}

bool EventQueue::Peek() {
    if (queue_.empty()) PumpOnce();
    return !queue_.empty();
}

Event EventQueue::Take() {
    if (queue_.empty()) return Event{};
    Event e = queue_.front();
    queue_.pop_front();
    return e;
}

void EventQueue::Reset() {
    queue_.clear();
    pump_ = nullptr;
    clock_ = nullptr;
    hooks_.clear();
    if (pollingTimers_ == 0) {
        timers_.clear();
    } else {
        for (auto& t : timers_) {
            if (t) { t->stopped_ = true; retired_.push_back(std::move(t)); }
        }
    }
    polled_.Disable();
    polled_.Clear();
}

bool EventQueue::Holds(int id) const {
    return std::any_of(queue_.begin(), queue_.end(), [id](const Event& e) { return e.id == id; });
}

void EventQueue::Discard() {
    PumpOnce();
    const bool closeRequested = Holds(EVENT_APPTERMINATE);
    queue_.clear();
    if (closeRequested) {
        Event close;
        close.id = EVENT_APPTERMINATE;
        queue_.push_back(close);
    }
}

int EventQueue::AddHook(Hook hook, int priority) {
    const int id = nextHookId_++;
    auto pos = std::find_if(hooks_.begin(), hooks_.end(), [priority](const HookEntry& h) { return h.priority < priority; });
    hooks_.insert(pos, HookEntry{id, priority, std::move(hook)});
    return id;
}

void EventQueue::RemoveHook(int id) {
    hooks_.erase(std::remove_if(hooks_.begin(), hooks_.end(), [id](const HookEntry& h) { return h.id == id; }),
                 hooks_.end());
}

Timer* EventQueue::CreateTimer(double hz) {
    timers_.push_back(std::make_unique<Timer>(hz, clock_ ? clock_->Millisecs() : 0));
    return timers_.back().get();
}

void EventQueue::StopTimer(Timer* timer) {
    auto it = std::find_if(timers_.begin(), timers_.end(), [timer](const std::unique_ptr<Timer>& t) { return t.get() == timer; });
    if (it == timers_.end()) return;
    (*it)->stopped_ = true;
    if (pollingTimers_ > 0) {
        retired_.push_back(std::move(*it));   // leaves a null slot, swept after the poll
    } else {
        timers_.erase(it);
    }
}

// ---- ScriptedEventPump ----------------------------------------------------

void ScriptedEventPump::KeyPress(int key) {
    Event e;
    e.id = EVENT_KEYDOWN;
    e.data = key;
    pending_.push_back(e);
    e.id = EVENT_KEYUP;
    pending_.push_back(e);
}

void ScriptedEventPump::TypeText(const std::u16string& text) {
    for (char16_t c : text) {
        Event e;
        e.id = EVENT_KEYCHAR;
        e.data = c;
        pending_.push_back(e);
    }
}

void ScriptedEventPump::Click(int x, int y, int button) {
    Event e;
    e.x = x;
    e.y = y;
    e.id = EVENT_MOUSEMOVE;
    pending_.push_back(e);
    e.data = button;
    e.id = EVENT_MOUSEDOWN;
    pending_.push_back(e);
    e.id = EVENT_MOUSEUP;
    pending_.push_back(e);
}

void ScriptedEventPump::Pump(EventQueue& queue) {
    // Take the batch first: a hook run by Post may script further events,
    // which then wait for the next pump as real ones would.
    ++pumps_;
    std::vector<Event> batch;
    batch.swap(pending_);
    for (const Event& e : batch) queue.Post(e);
}

}  // namespace platform
