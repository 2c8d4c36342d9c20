// The entry field as a player types into it through the keyboard events:
// what it keeps, what it refuses, how it ends, and what it draws.
#include "widgets/TTextInput.h"

#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "core/Input.h"

namespace {

using widgettest::WidgetTest;

// Feeds keystrokes to a text field as keyboard events and checks the text it keeps, the result it
// ends with and what it draws. The host screen runs Manage on every tick and Draw on every frame,
// and the last result other than 0 is remembered for the test. Start must come before Enter,
// because it opens the field and clears that result. Options are set between the two, so that they
// hold from the first character on.
class TTextInputTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        field = std::make_unique<TTextInput>();
        host->logic = [this] {
            const int r = field->Manage();
            // Only a result other than 0 is stored, so the ticks that Enter runs after the end of
            // the entry cannot wipe it out.
            if (r != 0) result = r;
        };
        host->draw = [this] { field->Draw(); };
    }
    void Start() {
        field->Init(Calibri20(), String(), 100, 200, nullptr);
        result = 0;
    }
    // Types the characters, one a tick as the core lets them in.
    void Enter(const std::u16string& keys) {
        for (char16_t c : keys) {
            // Backspace, Return and Escape use their character code as the key code too, 8, 13 and
            // 27. Other characters go through Type, which turns a small letter into its key code,
            // such as 'a' into 65.
            if (c == u'\b' || c == u'\r' || c == 27) {
                Key(c == u'\r' ? 13 : c, c == u'\r' ? 13 : c);
            } else {
                Type(std::u16string(1, c));
            }
        }
        // One tick for each character and two to spare, so the queue is drained before the test
        // looks at the field.
        Ticks(static_cast<int>(keys.size()) + 2);
    }

    std::unique_ptr<TTextInput> field;
    int result = 0;
};

struct Typing {
    const char* name;
    std::u16string keys;
    String text;
    int result;
    // The defaults let a case name just the options it changes. The order of the members matters,
    // as the table fills them by position.
    int extended = 0;
    int upperFirst = 0;
    int allowNull = 1;
    int numbersOnly = 0;
    bool fileNameSafe = false;
};

TEST_F(TTextInputTest, TheFieldKeepsWhatANameMayHold) {
    const Typing cases[] = {
        {"ten characters at most", u"abcdefghijk\r", u"abcdefghij", 1},
        {"file-name characters are refused, blanks are not", u"a/b%c d:e\r", u"abc de", 1, 0, 0, 1, 0, true},
        {"blanks only are refused", u"   \r", u"   ", 0, 0, 0, 0},
        {"blanks only are kept where allowed", u"   \r", u"   ", 1},
        {"accented letters with extended characters", u"Zo\u00eb \u00c5sa\r", u"Zo\u00eb \u00c5sa", 1, 1},
        {"accented letters refused without", u"Zo\u00eb\r", u"Zo", 1, 0},
        {"extended characters only for exactly 1", u"Zo\u00eb\r", u"Zo", 1, 2},
        {"nothing a one-byte file cannot hold", u"\u0141a\U0001F600b\r", u"ab", 1, 1},
        {"no control characters", u"a\u007f\u0085\tb\r", u"ab", 1, 1},
        {"first letter upper-cased as typed", u"anna\r", u"Anna", 1, 0, 1},
        {"also an accented first letter", u"\u00e9lise\r", u"\u00c9lise", 1, 1, 1},
        {"again after deleting everything", u"ab\b\bcd\r", u"Cd", 1, 0, 1},
        {"backspace on an empty field", u"\b\bx\r", u"x", 1},
        {"numbers only: no letters, blanks or Escape", u"a1 2\u001b3\r", u"123", 1, 0, 0, 1, 1},
        {"Escape ends the entry", u"ab\u001b", u"ab", -1},
    };
    for (const Typing& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        // One field serves the whole table, so each option is written anew and the banned
        // characters are emptied; nothing then depends on what the case before it left behind.
        field->AllowExtendedChars = c.extended;
        field->UppercaseFirstCharAsTyped = c.upperFirst;
        field->AllowNull = c.allowNull;
        field->NumbersOnly = c.numbersOnly;
        field->BannedChars.clear();
        if (c.fileNameSafe) field->MakeCharsFileNameSafe();
        Enter(c.keys);
        EXPECT_EQ(platform::ToUtf8(field->Text), platform::ToUtf8(c.text));
        EXPECT_EQ(result, c.result);
        // The cursor counts from 1 and stands one past the text: ten characters give 11.
        EXPECT_EQ(field->CurrentChar, static_cast<int>(field->Text.size()) + 1);
        // Finished, the core's keys are free again; refused, it stays open.
        EXPECT_EQ(field->Active, c.result == 0 ? 1 : 0);
        EXPECT_EQ(Game->BlockKeys, c.result == 0 ? 1 : 0);
    }
}

TEST_F(TTextInputTest, TypingIsNotTakenForThePauseKey) {
    Start();
    Enter(u"pip");
    EXPECT_EQ(field->Text, u"pip");
    EXPECT_EQ(Game->Paused, 0);
}

TEST_F(TTextInputTest, TheCursorAndDotsFollowTheTextAndVanishWhenItIsFull) {
    Start();
    field->MaxLength = 5;
    field->DrawDots = 1;
    // Without a shadow each string is a single Text call, which the counts below rely on.
    field->TextShadow = nullptr;
    field->OffsetX = 40;
    Enter(u"ab");
    Game->ScreenDraw();
    auto texts = Drawn(platform::DrawCall::Text);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, u"ab");
    EXPECT_EQ(texts[0].x, 140.0f);
    EXPECT_EQ(texts[1].text, u"_");
    EXPECT_EQ(texts[1].x, 140.0f + texts[0].w);
    // Of the 5 places, "ab" takes two and the cursor one, which leaves two dots.
    EXPECT_EQ(texts[2].text, u"..") << "the cursor takes a place";
    EXPECT_EQ(texts[2].x, texts[1].x + texts[1].w);
    EXPECT_EQ(texts[1].state.g, 255);
    EXPECT_EQ(texts[2].state.r, 150);
    Enter(u"cde");
    Game->ScreenDraw();
    texts = Drawn(platform::DrawCall::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, u"abcde");
}

}  // namespace
