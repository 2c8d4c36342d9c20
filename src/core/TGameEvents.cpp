// The event drain: once per logic tick every pending platform event goes
// into the key tables, the character ring, the pointer and the
// application's suspend and close-request flags.
#include "core/Globals.h"
#include "core/TGame.h"
#include "core/TMousePointer.h"
#include "platform/Platform.h"

namespace {

bool ValidKey(int key) { return key >= 0 && key < 256; }

bool AltHeld() { return KeyStates[164] != 0 || KeyStates[165] != 0; }

void ButtonDown(TMousePointer& mouse, int button) {
    // Only the last press of a tick counts as its click.
    mouse.ClearMouseHit();
    if (button == 1) {
        mouse.b1 = 1;
        ++mouse.h1;
    } else if (button == 2) {
        mouse.b2 = 1;
        ++mouse.h2;
    } else if (button == 3) {
        mouse.b3 = 1;
        ++mouse.h3;
    }
    mouse.CalcButtonTotals();
}

void ButtonUp(TMousePointer& mouse, int button) {
    if (button == 1) mouse.b1 = 0;
    if (button == 2) mouse.b2 = 0;
    if (button == 3) mouse.b3 = 0;
    mouse.CalcButtonTotals();
}

}  // namespace

int TGame::DoPeekEvent() {
    platform::EventQueue& queue = platform::Events();
    // A text field takes one character a tick while Enter and the keys of
    // a dialog are read as hits; were a whole burst let in at once, an
    // Enter typed after some characters could close the dialog before the
    // field had them. So once a character has gone into the ring, the
    // next key press or character waits for the next tick, with every
    // event after it.
    bool typedThisTick = false;
    while (queue.Peek()) {
        const platform::Event event = queue.Take();
        const bool typing = event.id == platform::EVENT_KEYDOWN || event.id == platform::EVENT_KEYCHAR;
        if (typing && typedThisTick) {
            queue.PutBack(event);
            break;
        }
        switch (event.id) {
            case platform::EVENT_APPSUSPEND: SuspendedEvent = 1; break;
            case platform::EVENT_APPRESUME: SuspendedEvent = 0; break;
            case platform::EVENT_APPTERMINATE: TerminatedEvent = 1; break;
            case platform::EVENT_KEYDOWN:
                if (ValidKey(event.data)) {
                    // Enter under Alt is the full-screen chord and nothing
                    // else: no Enter hit for a button, and (below) no Enter
                    // typed, or a name prompt would take its half-typed name.
                    const bool chord = event.data == 13 && AltHeld();
                    if (chord) AltEnterHit = 1;
                    KeyStates[event.data] = 1;
                    if (!chord) ++Keys[event.data];
                }
                break;
            case platform::EVENT_KEYUP:
                if (ValidKey(event.data)) KeyStates[event.data] = 0;
                break;
            case platform::EVENT_KEYCHAR:
                if (event.data == 13 && AltHeld()) break;
                // A full ring means nobody has read 256 characters: the
                // newest is dropped.
                if (charPut - charGet < 256) charQueue[charPut++ & 255] = event.data;
                typedThisTick = true;
                break;
            case platform::EVENT_MOUSEDOWN: ButtonDown(*Mouse, event.data); break;
            case platform::EVENT_MOUSEUP: ButtonUp(*Mouse, event.data); break;
            case platform::EVENT_MOUSEMOVE:
                Mouse->x = event.x;
                Mouse->y = event.y;
                break;
            case platform::EVENT_MOUSEWHEEL: Mouse->z += event.data; break;
            default: break;  // key repeats, pointer enter and leave, timer ticks
        }
    }
    return 0;
}
