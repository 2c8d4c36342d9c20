// The key tables, the character ring, the flushes and the small input
// helpers; the drain that fills them is TGameEvents.cpp.
#include "core/Globals.h"
#include "core/Input.h"
#include "core/TGame.h"
#include "core/TMousePointer.h"
#include "platform/Display.h"
#include "platform/Platform.h"

namespace {

platform::PolledInput& Polled() { return platform::Events().Polled(); }
bool ValidKey(int key) { return key >= 0 && key < 256; }
bool PolledOn() { return ccPolledInputState == 1; }

}  // namespace

// Three presses since the last read leave Keys[key] at 3, and this answers 1 and then 0. The range
// test stands before the table access, so a key such as -1 or 256 never indexes the array.
int KeyHit(int key) {
    if (PolledOn()) return Polled().KeyHit(key);
    if (!ValidKey(key) || Keys[key] == 0) return 0;
    Keys[key] = 0;
    return 1;
}

int KeyDown(int key) {
    if (PolledOn()) return Polled().KeyDown(key);
    return ValidKey(key) ? KeyStates[key] : 0;
}

int GetChar() {
    if (PolledOn()) return Polled().GetChar();
    if (charGet >= charPut) return 0;
    // The count runs on and the mask picks the slot: 256 & 255 = 0, so the 257th character is read
    // from slot 0.
    return charQueue[charGet++ & 255];
}

// Looks at the tables even while polled input is on, and passes over a key with two or more hits.
int KeyPressed() {
    for (int key = 0; key < 256; ++key)
        if (Keys[key] == 1) return key;
    return -1;
}

int FlushKeys() {
    if (PolledOn()) {
        Polled().FlushKeys();
        return 0;
    }
    Keys.fill(0);
    KeyStates.fill(0);
    charGet = charPut = 0;
    AltEnterHit = 0;
    return 0;
}

int FlushMouse() {
    if (PolledOn()) {
        Polled().FlushMouse();
        return 0;
    }
    if (Game && Game->Mouse) Game->Mouse->ClearButtons();
    return 0;
}

int ccFlushAll() {
    FlushKeys();
    FlushMouse();
    return 0;
}

int ccAnyKeyPressed() {
    // Polled, the platform's events are looked at once, not once a key:
    // the blocking loops ask this every frame.
    if (PolledOn()) return Polled().TakeFirstKeyHit() >= 0 ? 1 : 0;
    // KeyHit clears the key it finds, so hits of higher keys stay for the next call.
    for (int key = 0; key < 256; ++key)
        if (KeyHit(key) != 0) return 1;
    return 0;
}

int ccMouseHit() {
    for (int button = 1; button <= 3; ++button)
        if (Polled().MouseHit(button) != 0) return 1;
    return 0;
}

int ccMouseButtons() { return Polled().TakeMouseHits(); }

int ccEnablePolledInput() {
    Polled().Enable();
    ccPolledInputState = 1;
    return 0;
}

int ccDisablePolledInput() {
    Polled().Disable();
    ccPolledInputState = 0;
    platform::EventQueue& queue = platform::Events();
    queue.PumpOnce();
    // Input given to a blocking loop must not reach the tables, but a close
    // request must never be lost with it.
    while (queue.Size() > 0) {
        const platform::Event event = queue.Take();
        if (event.id == platform::EVENT_APPTERMINATE && Game) Game->TerminatedEvent = 1;
    }
    return 0;
}

// A key hit ends the test early, leaving a click unconsumed for a later call.
int ccAnyInput() { return ccAnyKeyPressed() != 0 || ccMouseHit() != 0 ? 1 : 0; }

int ccControlDown() { return KeyDown(162) != 0 ? 1 : KeyDown(163); }

int ccShiftDown() { return KeyDown(160) != 0 ? 1 : KeyDown(161); }

int ccMouseDown() {
    for (int button = 1; button <= 3; ++button)
        if (Polled().MouseDown(button) != 0) return 1;
    return 0;
}

int ccMouseDownTotal() {
    int total = 0;
    for (int button = 1; button <= 3; ++button) total += Polled().MouseDown(button);
    return total;
}

int ccMouseShowHide() {
    platform::EventQueue& queue = platform::Events();
    if (!queue.Peek()) return 0;
    // The event is taken whatever its kind, so one that is neither enter nor leave is used up
    // here.
    const platform::Event event = queue.Take();
    platform::Display* display = platform::Get().display.get();
    if (event.id == platform::EVENT_MOUSELEAVE) {
        if (display) display->ShowPointer(true);
        MouseVisible = 1;
    } else if (event.id == platform::EVENT_MOUSEENTER) {
        if (display) display->ShowPointer(false);
        MouseVisible = 0;
    }
    return 0;
}

TPoint ccGetCursorPos() { return TPoint(); }

// Needs polled input on for keys: the logic tick that fills the tables does not run inside this
// loop. The first flush keeps older input from ending the wait, the second keeps the input that
// ended it from whoever reads next.
int ccWaitForKeyOrMouse() {
    ccFlushAll();
    // A millisecond between the looks keeps the wait from spinning the CPU.
    while (ccAnyKeyPressed() == 0 && ccMouseHit() == 0) platform::GetClock().Delay(1);
    ccFlushAll();
    return 0;
}

// Nothing is flushed first, so a key or click already waiting gives -1 at once. A wait of 0 still
// looks once, since 0 <= 0; a negative one returns 0 without looking.
int ccWaitForTime(float milliseconds) {
    platform::Clock& clock = platform::GetClock();
    const int start = clock.Millisecs();
    float elapsed = 0.0f;
    while (elapsed <= milliseconds) {
        elapsed = static_cast<float>(clock.Millisecs() - start);
        if (ccMouseButtons() != 0 || ccAnyKeyPressed() != 0) return -1;
        clock.Delay(1);
    }
    return 0;
}
