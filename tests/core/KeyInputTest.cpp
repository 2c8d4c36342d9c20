// The event drain into the key tables, the character ring and the pointer,
// the flushes, and polled input around blocking loops.
#include <functional>

#include "InputFixture.h"

namespace {

using inputtest::InputTest;
using platform::Event;

// Each case pushes its events and drains them with one DoPeekEvent call, then reads the results.
// Hits and held state are separate: a press raises both, a release clears only the held state, and
// reading a hit with KeyHit clears its count.
TEST_F(InputTest, OneDrainFillsTheTablesAndThePointer) {
    TMousePointer& mouse = *Game->Mouse;
    struct Case {
        const char* name;
        std::vector<Event> events;
        std::function<void()> expect;
    };
    const Case cases[] = {
        {"a key down twice in one tick",
         {{platform::EVENT_KEYDOWN, 80}, {platform::EVENT_KEYDOWN, 80}},
         [] {
             EXPECT_EQ(KeyDown(80), 1);
             EXPECT_EQ(KeyPressed(), -1);  // a count of two is not "pressed"
             EXPECT_EQ(KeyHit(80), 1);     // the read takes the whole count
             EXPECT_EQ(KeyHit(80), 0);
         }},
        {"key repeats add no hits",
         {{platform::EVENT_KEYDOWN, 38}, {platform::EVENT_KEYREPEAT, 38}, {platform::EVENT_KEYREPEAT, 38}},
         [] {
             // One press and two repeats leave a count of exactly one, which is what KeyPressed
             // looks for; had repeats been counted, it would be three and KeyPressed would give
             // -1.
             EXPECT_EQ(Keys[38], 1);
             EXPECT_EQ(KeyPressed(), 38);
         }},
        {"key up keeps the hit",
         {{platform::EVENT_KEYDOWN, 84}, {platform::EVENT_KEYUP, 84}},
         [] {
             EXPECT_EQ(KeyDown(84), 0);
             EXPECT_EQ(KeyHit(84), 1);
         }},
        {"keys outside 0..255 change nothing",
         {{platform::EVENT_KEYDOWN, 256}, {platform::EVENT_KEYDOWN, -1}, {platform::EVENT_KEYUP, 999}},
         [] {
             EXPECT_EQ(KeyPressed(), -1);
             // The readers must tolerate codes outside the table too, and answer 0 rather than
             // index past its end.
             EXPECT_EQ(KeyHit(256), 0);
             EXPECT_EQ(KeyDown(-1), 0);
         }},
        {"left and right button down in one tick",
         {{platform::EVENT_MOUSEDOWN, 1}, {platform::EVENT_MOUSEDOWN, 2}},
         [&mouse] {
             EXPECT_EQ(mouse.h1, 0);  // the later press discards the earlier hit
             EXPECT_EQ(mouse.h2, 1);
             // Both buttons stay held although only the right one still has a hit, so the held
             // total mb is 2 while the hit total mh is 1.
             EXPECT_EQ(mouse.b1 + mouse.b2, 2);
             EXPECT_EQ(mouse.mh, 1);
             EXPECT_EQ(mouse.mb, 2);
         }},
        {"a release keeps the tick's click",
         {{platform::EVENT_MOUSEMOVE, 0, 10, 20}, {platform::EVENT_MOUSEDOWN, 1}, {platform::EVENT_MOUSEUP, 1}},
         [&mouse] {
             EXPECT_EQ(mouse.x, 10);
             EXPECT_EQ(mouse.y, 20);
             EXPECT_EQ(mouse.mb, 0);
             EXPECT_EQ(mouse.mh, 1);
         }},
        {"wheel steps add up",
         {{platform::EVENT_MOUSEWHEEL, 1}, {platform::EVENT_MOUSEWHEEL, 1}, {platform::EVENT_MOUSEWHEEL, -1}},
         [&mouse] { EXPECT_EQ(mouse.z, 1); }},
        {"focus loss, then a close request",
         {{platform::EVENT_APPSUSPEND}, {platform::EVENT_APPTERMINATE}},
         [] {
             // The two flags are independent: a close request does not clear the suspension noted
             // before it, whereas a resume in the same drain does, as the next case shows.
             EXPECT_EQ(Game->SuspendedEvent, 1);
             EXPECT_EQ(Game->TerminatedEvent, 1);
         }},
        {"focus lost and back in one tick",
         {{platform::EVENT_APPSUSPEND}, {platform::EVENT_APPRESUME}},
         [] { EXPECT_EQ(Game->SuspendedEvent, 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Keys.fill(0);
        KeyStates.fill(0);
        // The pointer object is overwritten in place, not replaced, because the lambdas above hold
        // a reference to it.
        mouse = TMousePointer();
        Game->SuspendedEvent = Game->TerminatedEvent = 0;
        for (const Event& e : c.events) services.pump->Push(e);
        Game->DoPeekEvent();
        c.expect();
    }
}

// A text field takes one character a tick and a dialog accepts on an
// Enter hit; a fast burst of typing must reach it whole and in order.
TEST_F(InputTest, TypedBurstReachesATextFieldWholeAndInOrder) {
    struct Case {
        const char* name;
        std::u16string typed;
        std::u16string accepted;
    };
    // With 300 letters the burst is longer than the 256 characters that can wait unread, so the
    // drain has to leave events queued for later ticks. The letters cycle through the alphabet, so
    // a lost or swapped one shows up in the comparison.
    const std::u16string long300 = [] {
        std::u16string s;
        for (int i = 0; i < 300; ++i) s += static_cast<char16_t>(u'a' + i % 26);
        return s;
    }();
    const Case cases[] = {
        {"a name and Enter in one tick", u"Bob\r", u"Bob"},
        {"Enter first", u"\rBob", u""},
        {"300 characters in one burst", long300 + u"\r", long300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Type(c.typed);
        std::u16string text;
        bool accepted = false;
        // One drain and one character per tick. If the first drain took all of "Bob\r", the Enter
        // hit would be seen while the text was still "B", so Enter must not arrive before the
        // characters ahead of it are read. The limit of 2000 ticks turns a lost Enter into a
        // failed assertion instead of an endless loop.
        for (int tick = 0; tick < 2000 && !accepted; ++tick) {
            Game->DoPeekEvent();
            const int ch = GetChar();
            // This skips both 0, which means that nothing is waiting, and the carriage return that
            // Enter types.
            if (ch >= 32) text += static_cast<char16_t>(ch);
            accepted = KeyHit(13) != 0;
        }
        ASSERT_TRUE(accepted);
        EXPECT_EQ(platform::ToUtf8(text), platform::ToUtf8(c.accepted));
        // In the "Enter first" case "Bob" is still unread at this point. Both the tables and the
        // platform queue have to be emptied, or it would show up in the next case's text.
        ccFlushAll();
        while (platform::Events().Size() > 0) platform::Events().Take();
    }
}

// With nobody reading, the first 256 characters are kept and the last 44 are lost. The pattern
// repeats every 90 characters, which does not divide 256, so overwriting the oldest would be
// noticed: slot 0 would hold character 256, 'm', instead of '!'.
TEST_F(InputTest, UnreadCharactersBeyondTheRingAreDropped) {
    std::u16string typed;
    for (int i = 0; i < 300; ++i) typed += static_cast<char16_t>(u'!' + i % 90);
    services.pump->TypeText(typed);
    // More ticks than characters, so the whole text is offered to the ring even if a drain passes
    // on just one character.
    for (int tick = 0; tick < 400; ++tick) Game->DoPeekEvent();
    for (int i = 0; i < 256; ++i) ASSERT_EQ(GetChar(), typed[i]) << "character " << i;
    EXPECT_EQ(GetChar(), 0);
}

// A flush forgets the held state as well as hits and characters, although the key is physically
// still down. Only a new key-down event, not a repeat, makes it read as held again.
TEST_F(InputTest, HeldKeyReadsUpAfterAFlushUntilPressedAgain) {
    Push(platform::EVENT_KEYDOWN, 65);
    Push(platform::EVENT_KEYCHAR, u'a');
    Game->DoPeekEvent();
    FlushKeys();
    EXPECT_EQ(KeyDown(65), 0);
    EXPECT_EQ(KeyHit(65), 0);
    EXPECT_EQ(GetChar(), 0);
    Push(platform::EVENT_KEYREPEAT, 65);  // still held: repeats do not count
    Game->DoPeekEvent();
    EXPECT_EQ(KeyDown(65), 0);
    Push(platform::EVENT_KEYUP, 65);
    Push(platform::EVENT_KEYDOWN, 65);
    Game->DoPeekEvent();
    EXPECT_EQ(KeyDown(65), 1);
}

// KeyPressed only looks, while ccAnyKeyPressed also takes the hit it finds, lowest key first. With
// 13, 27 and 80 hit, three calls clear them in that order and the fourth returns 0.
TEST_F(InputTest, ReadingTheLowestHitKey) {
    Keys[80] = Keys[27] = 1;
    EXPECT_EQ(KeyPressed(), 27);
    EXPECT_EQ(KeyPressed(), 27);  // nothing taken
    Keys[13] = 1;
    const int expected[] = {1, 1, 1, 0};
    // The columns are the counts left for keys 13, 27 and 80 after each call.
    const int leftAfter[][3] = {{0, 1, 1}, {0, 0, 1}, {0, 0, 0}, {0, 0, 0}};
    for (int call = 0; call < 4; ++call) {
        SCOPED_TRACE(call);
        EXPECT_EQ(ccAnyKeyPressed(), expected[call]);
        EXPECT_EQ(Keys[13], leftAfter[call][0]);
        EXPECT_EQ(Keys[27], leftAfter[call][1]);
        EXPECT_EQ(Keys[80], leftAfter[call][2]);
    }
}

// While polled input is on, the read functions fetch events themselves, so no DoPeekEvent call is
// needed between the pushes and the reads. Their counts are kept apart from Keys, which is why the
// hit set beforehand survives.
TEST_F(InputTest, PolledInputAnswersForABlockingLoopAndLeavesNothingBehind) {
    Keys[27] = 1;
    ccEnablePolledInput();
    Push(platform::EVENT_KEYDOWN, 27);
    Push(platform::EVENT_KEYCHAR, 27);
    Push(platform::EVENT_MOUSEDOWN, 1);
    Push(platform::EVENT_MOUSEDOWN, 2);
    EXPECT_EQ(KeyHit(27), 1);
    EXPECT_EQ(KeyHit(27), 0);
    EXPECT_EQ(Keys[27], 1);  // the program's own count is untouched
    EXPECT_EQ(GetChar(), 27);
    // Each button's clicks are taken by the test that reaches it.
    EXPECT_EQ(ccMouseHit(), 1);
    // Two buttons are down but the answer is 1, unlike the pointer's mb, which adds them up to 2.
    EXPECT_EQ(ccMouseButtons(), 1);
    EXPECT_EQ(ccMouseHit(), 0);

    // What is typed during the loop stays with the loop.
    Push(platform::EVENT_KEYDOWN, 89);
    Push(platform::EVENT_MOUSEDOWN, 1);
    // Switching off also discards events that nobody has read, so the key and click just pushed
    // cannot reach the program through the next ordinary drain.
    ccDisablePolledInput();
    EXPECT_EQ(ccPolledInputState, 0);
    EXPECT_EQ(platform::Events().Size(), 0u);
    Game->DoPeekEvent();
    EXPECT_EQ(Keys[89], 0);
    EXPECT_EQ(Game->Mouse->mh, 0);
}

}  // namespace
