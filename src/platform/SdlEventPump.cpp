/*
 * Drains SDL's event queue and turns it into the game's own events. Pump passes each SDL event to
 * TranslateSdlEvent, which appends none, one or several game events to a scratch list, and then
 * posts that list in the same order. Keys are numbered by the layout's key code first and by
 * physical position second, and pointer positions go through a mapper from window to logical
 * pixels. Translation itself touches neither window nor queue, so it works with any mapper or
 * none; telling the display that its window changed is left to Pump.
 */
#include "platform/SdlEventPump.h"

#include <SDL.h>

#include <array>
#include <cstdint>

#include "platform/SdlDisplay.h"
#include "platform/String.h"
#include "platform/TerminationSignals.h"

namespace platform {

namespace {

// Virtual-key numbers by physical key position (a US keyboard).
struct ScanKey { SDL_Scancode scancode; uint8_t vk; };
// The order of rows does not matter, since ScanTable indexes them by scan code; a scan code listed
// twice would keep its last row. Keys may share a number: both Enter keys give 13, and the
// backslash and its non-US twin give 220. Shift, control and alt keep left and right apart, as 160
// to 165.
constexpr ScanKey kScanKeys[] = {
    {SDL_SCANCODE_A, 65}, {SDL_SCANCODE_B, 66}, {SDL_SCANCODE_C, 67}, {SDL_SCANCODE_D, 68},
    {SDL_SCANCODE_E, 69}, {SDL_SCANCODE_F, 70}, {SDL_SCANCODE_G, 71}, {SDL_SCANCODE_H, 72},
    {SDL_SCANCODE_I, 73}, {SDL_SCANCODE_J, 74}, {SDL_SCANCODE_K, 75}, {SDL_SCANCODE_L, 76},
    {SDL_SCANCODE_M, 77}, {SDL_SCANCODE_N, 78}, {SDL_SCANCODE_O, 79}, {SDL_SCANCODE_P, 80},
    {SDL_SCANCODE_Q, 81}, {SDL_SCANCODE_R, 82}, {SDL_SCANCODE_S, 83}, {SDL_SCANCODE_T, 84},
    {SDL_SCANCODE_U, 85}, {SDL_SCANCODE_V, 86}, {SDL_SCANCODE_W, 87}, {SDL_SCANCODE_X, 88},
    {SDL_SCANCODE_Y, 89}, {SDL_SCANCODE_Z, 90},
    {SDL_SCANCODE_0, 48}, {SDL_SCANCODE_1, 49}, {SDL_SCANCODE_2, 50}, {SDL_SCANCODE_3, 51},
    {SDL_SCANCODE_4, 52}, {SDL_SCANCODE_5, 53}, {SDL_SCANCODE_6, 54}, {SDL_SCANCODE_7, 55},
    {SDL_SCANCODE_8, 56}, {SDL_SCANCODE_9, 57},
    {SDL_SCANCODE_RETURN, 13}, {SDL_SCANCODE_ESCAPE, 27}, {SDL_SCANCODE_BACKSPACE, 8},
    {SDL_SCANCODE_TAB, 9}, {SDL_SCANCODE_SPACE, 32},
    {SDL_SCANCODE_SEMICOLON, 186}, {SDL_SCANCODE_EQUALS, 187}, {SDL_SCANCODE_COMMA, 188},
    {SDL_SCANCODE_MINUS, 189}, {SDL_SCANCODE_PERIOD, 190}, {SDL_SCANCODE_SLASH, 191},
    {SDL_SCANCODE_GRAVE, 192}, {SDL_SCANCODE_LEFTBRACKET, 219}, {SDL_SCANCODE_BACKSLASH, 220},
    {SDL_SCANCODE_NONUSHASH, 220}, {SDL_SCANCODE_RIGHTBRACKET, 221}, {SDL_SCANCODE_APOSTROPHE, 222},
    {SDL_SCANCODE_NONUSBACKSLASH, 226},
    {SDL_SCANCODE_CAPSLOCK, 20}, {SDL_SCANCODE_PRINTSCREEN, 44}, {SDL_SCANCODE_SCROLLLOCK, 145},
    {SDL_SCANCODE_PAUSE, 19}, {SDL_SCANCODE_INSERT, 45}, {SDL_SCANCODE_HOME, 36},
    {SDL_SCANCODE_PAGEUP, 33}, {SDL_SCANCODE_DELETE, 46}, {SDL_SCANCODE_END, 35},
    {SDL_SCANCODE_PAGEDOWN, 34}, {SDL_SCANCODE_RIGHT, 39}, {SDL_SCANCODE_LEFT, 37},
    {SDL_SCANCODE_DOWN, 40}, {SDL_SCANCODE_UP, 38}, {SDL_SCANCODE_APPLICATION, 93},
    {SDL_SCANCODE_NUMLOCKCLEAR, 144}, {SDL_SCANCODE_KP_DIVIDE, 111}, {SDL_SCANCODE_KP_MULTIPLY, 106},
    {SDL_SCANCODE_KP_MINUS, 109}, {SDL_SCANCODE_KP_PLUS, 107}, {SDL_SCANCODE_KP_ENTER, 13},
    {SDL_SCANCODE_KP_PERIOD, 110},
    {SDL_SCANCODE_KP_0, 96}, {SDL_SCANCODE_KP_1, 97}, {SDL_SCANCODE_KP_2, 98}, {SDL_SCANCODE_KP_3, 99},
    {SDL_SCANCODE_KP_4, 100}, {SDL_SCANCODE_KP_5, 101}, {SDL_SCANCODE_KP_6, 102}, {SDL_SCANCODE_KP_7, 103},
    {SDL_SCANCODE_KP_8, 104}, {SDL_SCANCODE_KP_9, 105},
    {SDL_SCANCODE_F1, 112}, {SDL_SCANCODE_F2, 113}, {SDL_SCANCODE_F3, 114}, {SDL_SCANCODE_F4, 115},
    {SDL_SCANCODE_F5, 116}, {SDL_SCANCODE_F6, 117}, {SDL_SCANCODE_F7, 118}, {SDL_SCANCODE_F8, 119},
    {SDL_SCANCODE_F9, 120}, {SDL_SCANCODE_F10, 121}, {SDL_SCANCODE_F11, 122}, {SDL_SCANCODE_F12, 123},
    {SDL_SCANCODE_F13, 124}, {SDL_SCANCODE_F14, 125}, {SDL_SCANCODE_F15, 126}, {SDL_SCANCODE_F16, 127},
    {SDL_SCANCODE_F17, 128}, {SDL_SCANCODE_F18, 129}, {SDL_SCANCODE_F19, 130}, {SDL_SCANCODE_F20, 131},
    {SDL_SCANCODE_F21, 132}, {SDL_SCANCODE_F22, 133}, {SDL_SCANCODE_F23, 134}, {SDL_SCANCODE_F24, 135},
    {SDL_SCANCODE_LSHIFT, 160}, {SDL_SCANCODE_RSHIFT, 161}, {SDL_SCANCODE_LCTRL, 162},
    {SDL_SCANCODE_RCTRL, 163}, {SDL_SCANCODE_LALT, 164}, {SDL_SCANCODE_RALT, 165},
    // AltGr arrives as "mode switch" on some X11 layouts; it sits where the right Alt is.
    {SDL_SCANCODE_MODE, 165},
    {SDL_SCANCODE_LGUI, 91}, {SDL_SCANCODE_RGUI, 92},
};

// Spreads the rows of kScanKeys over an array indexed by scan code, so that a lookup is one
// access. It is built on the first call and kept. Positions without a row stay 0, which means no
// key.
const std::array<uint8_t, SDL_NUM_SCANCODES>& ScanTable() {
    static const auto table = [] {
        std::array<uint8_t, SDL_NUM_SCANCODES> t{};
        for (const ScanKey& k : kScanKeys) t[k.scancode] = k.vk;
        return t;
    }();
    return table;
}

// The range check must come before the lookup: the number may be whatever was left of a key code,
// and the table ends at SDL_NUM_SCANCODES.
int FromScancode(int scancode) {
    if (scancode < 0 || scancode >= SDL_NUM_SCANCODES) return 0;
    return ScanTable()[static_cast<std::size_t>(scancode)];
}

// Key codes that are characters follow the layout, as virtual keys do:
// the key labelled A is 65 wherever it sits. Key codes without a character
// are SDL's scan codes with a marker bit.
int FromKeycode(int keycode) {
    // Masking off the marker leaves the scan code: F1 has the key code 0x4000003A, which becomes
    // 58, and the table gives 112 for it.
    if (keycode & SDLK_SCANCODE_MASK) return FromScancode(keycode & ~SDLK_SCANCODE_MASK);
    // SDL names letter keys by the small letter, virtual keys by the capital: 'c' gives 99 - 97 +
    // 65 = 67.
    if (keycode >= 'a' && keycode <= 'z') return keycode - 'a' + 65;
    if (keycode >= '0' && keycode <= '9') return keycode;
    switch (keycode) {
    case SDLK_BACKSPACE: return 8;
    case SDLK_TAB: return 9;
    case SDLK_RETURN: return 13;
    case SDLK_ESCAPE: return 27;
    case SDLK_SPACE: return 32;
    case SDLK_DELETE: return 46;
    case ';': return 186;
    case '=': return 187;
    case ',': return 188;
    case '-': return 189;
    case '.': return 190;
    case '/': return 191;
    case '`': return 192;
    case '[': return 219;
    case '\\': return 220;
    case ']': return 221;
    case '\'': return 222;
    // A character with no number here, such as an accented letter, gives 0, which sends
    // VirtualKeyFromSdl on to the physical position.
    default: return 0;
    }
}

Event MakeEvent(int id, int data = 0, int x = 0, int y = 0) {
    Event e;
    e.id = id;
    e.data = data;
    e.x = x;
    e.y = y;
    return e;
}

void MapPoint(LogicalMapper map, int wx, int wy, int& lx, int& ly) {
    if (map) {
        map(wx, wy, lx, ly);
    } else {
        lx = wx;
        ly = wy;
    }
}

// SDL numbers the middle button 2 and the right one 3; the game has them
// the other way round.
int GameButton(Uint8 sdlButton) {
    switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 1;
    case SDL_BUTTON_RIGHT: return 2;
    case SDL_BUTTON_MIDDLE: return 3;
    // Extra buttons give 0, and the caller then drops the event.
    default: return 0;
    }
}

// SDL's text input leaves out the control characters that text entry
// needs, so the keys that make them type them here.
bool TypesControlCharacter(int vk, bool repeat) {
    if (vk == 8) return true;             // Backspace deletes again as it repeats
    // Enter and Escape type their character on the first press only, so holding one down does not
    // type it over and over.
    return !repeat && (vk == 13 || vk == 27);
}

}  // namespace

// Layout first, position second. On a French keyboard the key that types é (233) has no number by
// character, but it sits where a US keyboard has the 2, so its scan code gives 50.
int VirtualKeyFromSdl(int keycode, int scancode) {
    const int vk = FromKeycode(keycode);
    return vk != 0 ? vk : FromScancode(scancode);
}

// Works from the one event alone and keeps nothing between calls. It only appends, so what out
// already holds stays in front.
void TranslateSdlEvent(const SDL_Event& event, LogicalMapper map, std::vector<Event>& out) {
    switch (event.type) {
    case SDL_QUIT:
        out.push_back(MakeEvent(EVENT_APPTERMINATE));
        break;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST: out.push_back(MakeEvent(EVENT_APPSUSPEND)); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: out.push_back(MakeEvent(EVENT_APPRESUME)); break;
        // By default SDL also sends SDL_QUIT when its last window closes, so a single close can
        // give EVENT_APPTERMINATE twice.
        case SDL_WINDOWEVENT_CLOSE: out.push_back(MakeEvent(EVENT_APPTERMINATE)); break;
        case SDL_WINDOWEVENT_ENTER: out.push_back(MakeEvent(EVENT_MOUSEENTER)); break;
        case SDL_WINDOWEVENT_LEAVE: out.push_back(MakeEvent(EVENT_MOUSELEAVE)); break;
        default: break;
        }
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        const int vk = VirtualKeyFromSdl(event.key.keysym.sym, event.key.keysym.scancode);
        // A key with no number by layout or by position gives no event, neither down nor up.
        if (vk == 0) break;
        if (event.type == SDL_KEYUP) {
            out.push_back(MakeEvent(EVENT_KEYUP, vk));
            break;
        }
        const bool repeat = event.key.repeat != 0;
        out.push_back(MakeEvent(repeat ? EVENT_KEYREPEAT : EVENT_KEYDOWN, vk));
        // The character follows its key event: a first press of Enter gives EVENT_KEYDOWN 13, then
        // EVENT_KEYCHAR 13, and holding it gives only EVENT_KEYREPEAT 13. Printable characters
        // come through SDL_TEXTINPUT, so typing them here too would double them.
        if (TypesControlCharacter(vk, repeat)) out.push_back(MakeEvent(EVENT_KEYCHAR, vk));
        break;
    }
    case SDL_TEXTINPUT: {
        // One event per 16-bit code, in typing order; a character beyond
        // the 16-bit range comes as its surrogate pair, as String holds it.
        const String text = FromUtf8(event.text.text);
        // U+1F600, for example, gives two events, 0xD83D and then 0xDE00.
        for (char16_t c : text) out.push_back(MakeEvent(EVENT_KEYCHAR, c));
        break;
    }
    case SDL_MOUSEMOTION: {
        Event e = MakeEvent(EVENT_MOUSEMOVE);
        MapPoint(map, event.motion.x, event.motion.y, e.x, e.y);
        out.push_back(e);
        break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        const int button = GameButton(event.button.button);
        if (button == 0) break;
        Event e = MakeEvent(event.type == SDL_MOUSEBUTTONDOWN ? EVENT_MOUSEDOWN : EVENT_MOUSEUP, button);
        MapPoint(map, event.button.x, event.button.y, e.x, e.y);
        out.push_back(e);
        break;
    }
    case SDL_MOUSEWHEEL: {
        // One event of +1 (away from the user) or -1 per notch; sideways
        // scrolling gives nothing, the game has no use for it.
        int notches = event.wheel.y;
        // SDL reports the amounts with the opposite sign when the direction is flipped; turning
        // them back keeps +1 meaning away from the user.
        if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
        Event e = MakeEvent(EVENT_MOUSEWHEEL, notches > 0 ? 1 : -1);
        MapPoint(map, event.wheel.mouseX, event.wheel.mouseY, e.x, e.y);
        // A y of -3 gives three events of -1 at the same point. With no vertical movement the loop
        // does not run, so the -1 that the event holds in that case is not sent.
        for (int i = notches < 0 ? -notches : notches; i > 0; --i) out.push_back(e);
        break;
    }
    default:
        break;
    }
}

void SdlEventPump::Pump(EventQueue& queue) {
    // Asked before the loop and not inside it, so the signal gets through even when SDL has no
    // event waiting.
    if (TakeTerminationSignal()) queue.Post(MakeEvent(EVENT_APPTERMINATE));
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_WINDOWEVENT) {
            switch (event.window.event) {
            case SDL_WINDOWEVENT_EXPOSED:
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MOVED:
            // The display has to hear of these five here, because TranslateSdlEvent has no case
            // for them and the game gets no event. The call comes before any later event in SDL's
            // queue is handled.
            case SDL_WINDOWEVENT_SIZE_CHANGED: SdlDrawableChanged(); break;
            default: break;
            }
        }
        // Translation only appends, so without this the events of the previous round would be
        // posted again.
        scratch_.clear();
        TranslateSdlEvent(event, &SdlMapToLogical, scratch_);
        for (const Event& e : scratch_) queue.Post(e);
    }
}

}  // namespace platform
