/*
 * Feeds hand-built SDL events to TranslateSdlEvent and compares the whole list of game events that
 * comes out, so an extra event fails a case just as a missing one does. Small builders make the
 * input and the expected output, tables of Case rows pair the two, and Check runs each row through
 * the HalfScale mapper. The SdlPump fixture then takes the real path: events go into SDL's own
 * queue, or a signal is raised, and an EventQueue drains them through SdlEventPump. That fixture
 * starts and quits SDL around each test, so nothing left in SDL's queue reaches the next one.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <csignal>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "platform/SdlEventPump.h"
#include "platform/TerminationSignals.h"

using namespace platform;

namespace platform {
// Compares what a translation sets and leaves out the event's source. It has to live in namespace
// platform: gtest and std::vector find it by argument-dependent lookup, which would not look in
// the unnamed namespace below.
bool operator==(const Event& a, const Event& b) {
    return a.id == b.id && a.data == b.data && a.x == b.x && a.y == b.y;
}
// Found by gtest through the same lookup; a failed comparison then prints {id, data, x, y} instead
// of raw bytes.
void PrintTo(const Event& e, std::ostream* os) {
    *os << "{" << e.id << ", " << e.data << ", " << e.x << ", " << e.y << "}";
}
}  // namespace platform

namespace {

// A window shown at twice the logical size.
void HalfScale(int wx, int wy, int& lx, int& ly) {
    // Integer halving, so window position 1598,1198 becomes 799,599. A coordinate that skipped the
    // mapper would come out twice too large and fail its row.
    lx = wx / 2;
    ly = wy / 2;
}

// The pressed or released state follows from the type, so the two cannot disagree. Symbol and
// scancode are separate arguments because some rows need them to differ, such as the symbol A on
// the key at the Q position. No modifier is held, since the rest of the event stays zero.
SDL_Event Key(Uint32 type, SDL_Keycode sym, SDL_Scancode scancode, int repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.repeat = static_cast<Uint8>(repeat);
    e.key.keysym.sym = sym;
    e.key.keysym.scancode = scancode;
    return e;
}
SDL_Event Down(SDL_Keycode sym, SDL_Scancode scancode) { return Key(SDL_KEYDOWN, sym, scancode); }

// Copies at most one byte less than the buffer holds; the event starts zeroed, so the text stays
// terminated even when it is cut.
SDL_Event Text(const char* utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
    return e;
}

// Takes SDL's button number and window coordinates, both before any conversion; the expected
// events in the tables carry the converted ones.
SDL_Event Button(Uint32 type, Uint8 button, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event Motion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// The pointer position travels inside the wheel event itself, so a row can check that it is scaled
// like that of a click.
SDL_Event Wheel(int dx, int dy, Uint32 direction, int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.x = dx;
    e.wheel.y = dy;
    e.wheel.direction = direction;
    e.wheel.mouseX = x;
    e.wheel.mouseY = y;
    return e;
}

// Window events share one SDL type; the kind of change sits in a second field, which is what the
// rows vary.
SDL_Event Window(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

SDL_Event Quit() {
    SDL_Event e{};
    e.type = SDL_QUIT;
    return e;
}

Event Ev(int id, int data = 0, int x = 0, int y = 0) {
    Event e;
    e.id = id;
    e.data = data;
    e.x = x;
    e.y = y;
    return e;
}
Event KeyDownEv(int vk) { return Ev(EVENT_KEYDOWN, vk); }
Event Char(int c) { return Ev(EVENT_KEYCHAR, c); }

// The expected list is complete and in order. An empty one means that the input must produce no
// event at all.
struct Case {
    const char* name;
    SDL_Event input;
    std::vector<Event> expected;
};

// Uses a non-fatal check, with the row's name in the trace, so one bad row does not hide the ones
// after it.
void Check(const Case& c) {
    SCOPED_TRACE(c.name);
    std::vector<Event> out;
    TranslateSdlEvent(c.input, &HalfScale, out);
    EXPECT_EQ(out, c.expected);
}

}  // namespace

// Letters and digits are expected under their upper-case ASCII codes: SDLK_a is 97 but must arrive
// as 65. Left and right modifiers keep separate numbers, 160 and 161 for the shifts. Space yields
// only its key-down here, because SDL delivers printable characters separately as text input; a
// character event from the key as well would type it twice. A key with neither a known symbol nor
// a known position is dropped, not sent with number 0.
TEST(EventTranslation, KeysGetVirtualKeyNumbers) {
    const Case cases[] = {
        {"letter", Down(SDLK_a, SDL_SCANCODE_A), {KeyDownEv(65)}},
        {"last letter", Down(SDLK_z, SDL_SCANCODE_Z), {KeyDownEv(90)}},
        {"digit", Down(SDLK_7, SDL_SCANCODE_7), {KeyDownEv(55)}},
        {"zero", Down(SDLK_0, SDL_SCANCODE_0), {KeyDownEv(48)}},
        {"F1", Down(SDLK_F1, SDL_SCANCODE_F1), {KeyDownEv(112)}},
        {"F12", Down(SDLK_F12, SDL_SCANCODE_F12), {KeyDownEv(123)}},
        {"left", Down(SDLK_LEFT, SDL_SCANCODE_LEFT), {KeyDownEv(37)}},
        {"up", Down(SDLK_UP, SDL_SCANCODE_UP), {KeyDownEv(38)}},
        {"right", Down(SDLK_RIGHT, SDL_SCANCODE_RIGHT), {KeyDownEv(39)}},
        {"down", Down(SDLK_DOWN, SDL_SCANCODE_DOWN), {KeyDownEv(40)}},
        {"tab", Down(SDLK_TAB, SDL_SCANCODE_TAB), {KeyDownEv(9)}},
        {"space", Down(SDLK_SPACE, SDL_SCANCODE_SPACE), {KeyDownEv(32)}},
        {"delete", Down(SDLK_DELETE, SDL_SCANCODE_DELETE), {KeyDownEv(46)}},
        {"insert", Down(SDLK_INSERT, SDL_SCANCODE_INSERT), {KeyDownEv(45)}},
        {"home", Down(SDLK_HOME, SDL_SCANCODE_HOME), {KeyDownEv(36)}},
        {"end", Down(SDLK_END, SDL_SCANCODE_END), {KeyDownEv(35)}},
        {"page up", Down(SDLK_PAGEUP, SDL_SCANCODE_PAGEUP), {KeyDownEv(33)}},
        {"page down", Down(SDLK_PAGEDOWN, SDL_SCANCODE_PAGEDOWN), {KeyDownEv(34)}},
        {"left shift", Down(SDLK_LSHIFT, SDL_SCANCODE_LSHIFT), {KeyDownEv(160)}},
        {"right shift", Down(SDLK_RSHIFT, SDL_SCANCODE_RSHIFT), {KeyDownEv(161)}},
        {"left control", Down(SDLK_LCTRL, SDL_SCANCODE_LCTRL), {KeyDownEv(162)}},
        {"right control", Down(SDLK_RCTRL, SDL_SCANCODE_RCTRL), {KeyDownEv(163)}},
        {"left alt", Down(SDLK_LALT, SDL_SCANCODE_LALT), {KeyDownEv(164)}},
        {"right alt", Down(SDLK_RALT, SDL_SCANCODE_RALT), {KeyDownEv(165)}},
        {"AltGr as mode switch", Down(SDLK_MODE, SDL_SCANCODE_RALT), {KeyDownEv(165)}},
        {"left super is Command", Down(SDLK_LGUI, SDL_SCANCODE_LGUI), {KeyDownEv(91)}},
        {"right super", Down(SDLK_RGUI, SDL_SCANCODE_RGUI), {KeyDownEv(92)}},
        {"keypad 0", Down(SDLK_KP_0, SDL_SCANCODE_KP_0), {KeyDownEv(96)}},
        {"keypad 9", Down(SDLK_KP_9, SDL_SCANCODE_KP_9), {KeyDownEv(105)}},
        {"equals", Down(SDLK_EQUALS, SDL_SCANCODE_EQUALS), {KeyDownEv(187)}},
        {"minus", Down(SDLK_MINUS, SDL_SCANCODE_MINUS), {KeyDownEv(189)}},
        {"semicolon", Down(SDLK_SEMICOLON, SDL_SCANCODE_SEMICOLON), {KeyDownEv(186)}},
        {"grave", Down(SDLK_BACKQUOTE, SDL_SCANCODE_GRAVE), {KeyDownEv(192)}},
        {"left bracket", Down(SDLK_LEFTBRACKET, SDL_SCANCODE_LEFTBRACKET), {KeyDownEv(219)}},
        {"quote", Down(SDLK_QUOTE, SDL_SCANCODE_APOSTROPHE), {KeyDownEv(222)}},
        {"key up", Key(SDL_KEYUP, SDLK_p, SDL_SCANCODE_P), {Ev(EVENT_KEYUP, 80)}},
        {"modifier up", Key(SDL_KEYUP, SDLK_LCTRL, SDL_SCANCODE_LCTRL), {Ev(EVENT_KEYUP, 162)}},
        // Letters follow the layout: on AZERTY the key at the US Q position types A.
        {"AZERTY A", Down(SDLK_a, SDL_SCANCODE_Q), {KeyDownEv(65)}},
        // Keys whose character has no number of their own fall back to their position.
        {"AZERTY digit row", Down(SDLK_AMPERSAND, SDL_SCANCODE_1), {KeyDownEv(49)}},
        {"Cyrillic layout", Down(0x0444, SDL_SCANCODE_A), {KeyDownEv(65)}},
        {"ISO extra key", Down(SDLK_LESS, SDL_SCANCODE_NONUSBACKSLASH), {KeyDownEv(226)}},
        {"key without a number", Down(SDLK_UNKNOWN, SDL_SCANCODE_UNKNOWN), {}},
    };
    for (const Case& c : cases) Check(c);
}

// SDL sends no text input for Backspace, Enter and Escape, so their character event has to be made
// from the key-down and follows it in the list. Only Backspace makes one on a repeat too: holding
// it goes on deleting, while a held Enter gives 13 as a repeat and no second character.
TEST(EventTranslation, RepeatsAreTheirOwnEventAndControlKeysTypeCharacters) {
    const Case cases[] = {
        {"letter repeat", Key(SDL_KEYDOWN, SDLK_a, SDL_SCANCODE_A, 1), {Ev(EVENT_KEYREPEAT, 65)}},
        {"backspace", Down(SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE), {KeyDownEv(8), Char(8)}},
        {"backspace repeat keeps deleting", Key(SDL_KEYDOWN, SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, 1),
         {Ev(EVENT_KEYREPEAT, 8), Char(8)}},
        {"enter", Down(SDLK_RETURN, SDL_SCANCODE_RETURN), {KeyDownEv(13), Char(13)}},
        {"keypad enter", Down(SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER), {KeyDownEv(13), Char(13)}},
        {"enter repeat types nothing", Key(SDL_KEYDOWN, SDLK_RETURN, SDL_SCANCODE_RETURN, 1),
         {Ev(EVENT_KEYREPEAT, 13)}},
        {"escape", Down(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE), {KeyDownEv(27), Char(27)}},
        {"escape up types nothing", Key(SDL_KEYUP, SDLK_ESCAPE, SDL_SCANCODE_ESCAPE), {Ev(EVENT_KEYUP, 27)}},
        {"tab types nothing", Down(SDLK_TAB, SDL_SCANCODE_TAB), {KeyDownEv(9)}},
    };
    for (const Case& c : cases) Check(c);
}

// The UTF-8 text comes out as UTF-16 units, one event for each unit. The last non-empty row is
// U+1F3B2: less 0x10000 that leaves 0xF3B2, whose upper bits 0x3C give 0xD83C and whose lower ten
// bits 0x3B2 give 0xDFB2. One character there makes two events, high half first.
TEST(EventTranslation, TextInputGivesOneCharacterEventPerCharacterInOrder) {
    const Case cases[] = {
        {"one letter", Text("a"), {Char('a')}},
        {"burst", Text("Ab1 ?"), {Char('A'), Char('b'), Char('1'), Char(' '), Char('?')}},
        {"accented burst", Text("h\xc3\xa9\xc3\xbc"), {Char('h'), Char(0xE9), Char(0xFC)}},
        {"euro sign", Text("\xe2\x82\xac"), {Char(0x20AC)}},
        {"beyond 16 bits as a surrogate pair", Text("\xf0\x9f\x8e\xb2"), {Char(0xD83C), Char(0xDFB2)}},
        {"empty", Text(""), {}},
    };
    for (const Case& c : cases) Check(c);
}

// SDL numbers the middle button 2 and the right one 3, while the game has them the other way
// round. A wheel movement becomes one event per notch with data 1 or -1, so -2 gives two events. A
// flipped wheel reports the opposite sign, which is turned back: 1 becomes -1.
TEST(EventTranslation, PointerEventsUseGameButtonsAndLogicalCoordinates) {
    const Case cases[] = {
        {"left down", Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 50), {Ev(EVENT_MOUSEDOWN, 1, 50, 25)}},
        {"right down", Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 10, 20), {Ev(EVENT_MOUSEDOWN, 2, 5, 10)}},
        {"middle down", Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 0, 0), {Ev(EVENT_MOUSEDOWN, 3, 0, 0)}},
        {"right up", Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 1598, 1198), {Ev(EVENT_MOUSEUP, 2, 799, 599)}},
        {"side button", Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1, 4, 4), {}},
        {"motion", Motion(640, 480), {Ev(EVENT_MOUSEMOVE, 0, 320, 240)}},
        {"wheel away", Wheel(0, 1, SDL_MOUSEWHEEL_NORMAL, 200, 100), {Ev(EVENT_MOUSEWHEEL, 1, 100, 50)}},
        {"wheel two notches toward", Wheel(0, -2, SDL_MOUSEWHEEL_NORMAL, 0, 0),
         {Ev(EVENT_MOUSEWHEEL, -1), Ev(EVENT_MOUSEWHEEL, -1)}},
        {"flipped wheel", Wheel(0, 1, SDL_MOUSEWHEEL_FLIPPED, 0, 0), {Ev(EVENT_MOUSEWHEEL, -1)}},
        {"sideways scroll", Wheel(1, 0, SDL_MOUSEWHEEL_NORMAL, 0, 0), {}},
    };
    for (const Case& c : cases) Check(c);
}

// The window's close button and SDL's quit event both end up as the same close request, so the
// game needs to handle only one. The exposed row covers a window event that has no counterpart in
// the game.
TEST(EventTranslation, WindowAndApplicationEvents) {
    const Case cases[] = {
        {"focus lost", Window(SDL_WINDOWEVENT_FOCUS_LOST), {Ev(EVENT_APPSUSPEND)}},
        {"focus gained", Window(SDL_WINDOWEVENT_FOCUS_GAINED), {Ev(EVENT_APPRESUME)}},
        {"close button", Window(SDL_WINDOWEVENT_CLOSE), {Ev(EVENT_APPTERMINATE)}},
        {"quit", Quit(), {Ev(EVENT_APPTERMINATE)}},
        {"pointer enters", Window(SDL_WINDOWEVENT_ENTER), {Ev(EVENT_MOUSEENTER)}},
        {"pointer leaves", Window(SDL_WINDOWEVENT_LEAVE), {Ev(EVENT_MOUSELEAVE)}},
        {"exposed", Window(SDL_WINDOWEVENT_EXPOSED), {}},
    };
    for (const Case& c : cases) Check(c);
}

// The mapper may be null. The same motion that Check's mapper turns into 320,240 then keeps its
// window position.
TEST(EventTranslation, WithoutMapperCoordinatesPassThrough) {
    std::vector<Event> out;
    TranslateSdlEvent(Motion(640, 480), nullptr, out);
    EXPECT_EQ(out, std::vector<Event>{Ev(EVENT_MOUSEMOVE, 0, 640, 480)});
}

// The real pump over SDL's own queue; only the event subsystem is needed,
// no window.
class SdlPump : public testing::Test {
protected:
    // A fatal failure here makes gtest skip the test body, so no test runs without a working event
    // subsystem.
    void SetUp() override { ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError(); }
    void TearDown() override { SDL_Quit(); }
};

TEST_F(SdlPump, MovesSdlEventsIntoTheQueueInOrder) {
    SDL_Event key = Down(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
    SDL_Event text = Text("xy");
    // SDL_PushEvent copies the event and returns 1 once it is queued; 0 would mean that an event
    // filter dropped it.
    ASSERT_EQ(SDL_PushEvent(&key), 1);
    ASSERT_EQ(SDL_PushEvent(&text), 1);
    EventQueue queue;
    SdlEventPump pump;
    queue.SetPump(&pump);
    std::vector<Event> got;
    while (queue.Peek()) got.push_back(queue.Take());
    // Two SDL events become four: Escape gives a key and a character, and the text gives one event
    // per letter.
    EXPECT_EQ(got, (std::vector<Event>{KeyDownEv(27), Char(27), Char('x'), Char('y')}));
}

// Each termination signal is one close request at the next pump; one that
// was ignored when the game started stays ignored.
TEST_F(SdlPump, ATerminationSignalBecomesOneCloseRequestUnlessItWasIgnored) {
    struct Case {
        const char* what;
        int sig;
        bool ignoredAtStart;
    };
    const Case cases[] = {
        {"SIGTERM", SIGTERM, false},
        {"SIGINT", SIGINT, false},
        {"SIGHUP", SIGHUP, false},
        {"SIGHUP under nohup", SIGHUP, true},
    };
    const int signals[] = {SIGTERM, SIGINT, SIGHUP};
    struct sigaction before[3] {};
    // Signal handling belongs to the whole process. With no new action given, sigaction only reads
    // the current one, which is put back after the last row.
    for (int i = 0; i < 3; ++i) sigaction(signals[i], nullptr, &before[i]);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        struct sigaction start {};
        // The starting state must be in place before CatchTerminationSignals runs, since that is
        // what it has to respect. SIG_IGN stands for a program started under nohup.
        start.sa_handler = c.ignoredAtStart ? SIG_IGN : SIG_DFL;
        sigemptyset(&start.sa_mask);
        ASSERT_EQ(sigaction(c.sig, &start, nullptr), 0);
        CatchTerminationSignals();
        // raise returns only after a handler has run, so the request is already waiting when the
        // queue is first peeked. Were a default action still in force, this line would end the
        // test program.
        std::raise(c.sig);
        EventQueue queue;
        SdlEventPump pump;
        queue.SetPump(&pump);
        int closes = 0;
        while (queue.Peek()) closes += queue.Take().id == EVENT_APPTERMINATE ? 1 : 0;
        // Exactly one is required, so a request that was reported again at a later pump would fail
        // as well.
        EXPECT_EQ(closes, c.ignoredAtStart ? 0 : 1);
    }
    // Without this, later tests in the same process would run with the last row's signal settings.
    for (int i = 0; i < 3; ++i) sigaction(signals[i], &before[i], nullptr);
}
