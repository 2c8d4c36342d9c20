// The name prompt as the game builds it, typed into through the keyboard
// events: OK and Cancel by key and by click, the validation hook with its
// error box, the blank-name rule, and typing that outruns the ticks.
#include "widgets/TDialogTextInput.h"

#include <gtest/gtest.h>

#include "NamePrompt.h"
#include "WidgetFixture.h"
#include "core/Input.h"
#include "widgets/TDialogOK.h"
#include "widgets/TLabel.h"
#include "widgets/TMenu.h"
#include "widgets/TTextInput.h"

namespace {

using widgettest::WidgetTest;

// Refuses "Anna", who exists already.
int RefuseAnna(const String& text, String& message) {
    // The whole text is compared, so "Anna-Lena" passes while "Anna" does not. 0 accepts the name;
    // a negative answer refuses it and leaves the reason in message for the error box.
    if (text != u"Anna") return 0;
    message = u"A player with that name already exists!";
    return -1;
}

// Each tick runs the prompt's Manage once and stores its answer, zeros included, so a test can
// tell both what was answered and how often. Until Open has made a prompt there is nothing to
// manage or draw, hence the null checks in both callbacks.
class TDialogTextInputTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        UseDialogs();
        host->logic = [this] {
            if (!prompt) return;
            const int r = prompt->Manage();
            results.push_back(r);
        };
        host->draw = [this] {
            if (prompt) prompt->Draw();
        };
    }

    void Open(bool cancel) {
        prompt = widgettest::MakeNamePrompt(cancel, RefuseAnna);
        results.clear();
    }
    // Ticks until the prompt answers; the answer, or 0 when none came.
    int Answer(int limit = 40) {
        // The results are emptied before each tick, so an old answer cannot be taken for a new
        // one. The loop stops in the tick that answers, which lets a second call check that no
        // further answer follows.
        for (int i = 0; i < limit; ++i) {
            results.clear();
            Tick();
            if (!results.empty() && results.back() != 0) return results.back();
        }
        return 0;
    }
    void ClickButton(const char16_t* name) {
        auto button = prompt->Menu->FindButton(name);
        // A failed ASSERT leaves only this helper, which must return void for it; the calling test
        // runs on without the click.
        ASSERT_TRUE(button);
        ClickAt(static_cast<int>(button->x) + button->w / 2, static_cast<int>(button->y) + button->h / 2);
    }
    String Typed() const { return prompt->TextInput->Text; }

    std::shared_ptr<TDialogTextInput> prompt;
    std::vector<int> results;
};

TEST_F(TDialogTextInputTest, ANameIsTakenByEnterOrByOK) {
    for (bool byClick : {false, true}) {
        SCOPED_TRACE(byClick ? "OK button" : "Enter");
        Open(true);
        Type(u"pia lou");
        Ticks(8);
        EXPECT_EQ(Game->BlockKeys, 1) << "typing never reaches the core's keys";
        EXPECT_EQ(Game->Paused, 0);
        if (byClick) {
            ClickButton(u"OK");
        } else {
            Key(13, 13);
        }
        EXPECT_EQ(Answer(), 1);
        EXPECT_EQ(Typed(), u"Pia lou") << "first letter upper-cased, Space typed a blank";
        EXPECT_EQ(prompt->Menu->FindButton(u"OK")->Clicked, 1) << "the OK button shows the click";
        EXPECT_EQ(Answer(3), 0) << "the answer comes once";
        EXPECT_EQ(Game->BlockKeys, 0);
        EXPECT_EQ(Game->IgnoreEscapeKey, 0);
    }
}

TEST_F(TDialogTextInputTest, EscapeCancelsOnlyWhereThereIsACancelButton) {
    Open(false);
    Type(u"bo");
    Key(27, 27);
    EXPECT_EQ(Answer(10), 0);
    EXPECT_EQ(Typed(), u"bo");
    EXPECT_EQ(Game->DestinationTScreen, nullptr) << "nor does the core take it";
    // Dropped open, as an owner may: the owner gives the keys back.
    Game->IgnoreEscapeKey = 0;
    Game->BlockKeys = 0;

    Open(true);
    Type(u"bo");
    Key(27, 27);
    // The keystrokes are those of the first half; only the Cancel button differs, and now Escape
    // answers -1.
    EXPECT_EQ(Answer(), -1);
    EXPECT_EQ(prompt->Menu->FindButton(u"Cancel")->Clicked, 1);
    EXPECT_EQ(Answer(3), 0);
    EXPECT_EQ(Game->IgnoreEscapeKey, 0);
}

TEST_F(TDialogTextInputTest, ARefusedNameShowsTheErrorOverThePromptAndTypingGoesOn) {
    Open(true);
    Type(u"anna");
    Key(13, 13);
    // The hook's -1 is not passed on as the prompt's answer, where it would read as Cancel. The
    // prompt keeps answering 0 while its error box is up.
    EXPECT_EQ(Answer(8), 0);
    ASSERT_TRUE(prompt->DialogOK) << "the error box is up";
    EXPECT_EQ(Typed(), u"Anna");
    Game->ScreenDraw();
    bool messageShown = false;
    for (const auto& text : Drawn(platform::DrawCall::Text))
        messageShown = messageShown || (text.text == u"A player with that name already exists!" && text.state.g == 0);
    EXPECT_TRUE(messageShown) << "in red, over the prompt";

    // Escape closes the error box, not the prompt, and Escape stays the prompt's.
    Key(27);
    EXPECT_EQ(Answer(3), 0);
    EXPECT_FALSE(prompt->DialogOK);
    EXPECT_EQ(Game->IgnoreEscapeKey, 1);
    EXPECT_EQ(prompt->Active, 1);
    // The refused text was kept, so typing continues behind it: "Anna" and "-Lena" give
    // "Anna-Lena", which the hook accepts.
    Type(u"-Lena");
    Key(13, 13);
    EXPECT_EQ(Answer(), 1);
    EXPECT_EQ(Typed(), u"Anna-Lena");
}

TEST_F(TDialogTextInputTest, ABlankNameIsRefusedWithoutAMessage) {
    Open(true);
    // Enter and the OK button are both refused, and the two blanks stay in the field. The x typed
    // after them keeps its lower case, since it is not the first character.
    Type(u"  ");
    Key(13, 13);
    EXPECT_EQ(Answer(6), 0);
    ClickButton(u"OK");
    EXPECT_EQ(Answer(3), 0);
    EXPECT_FALSE(prompt->DialogOK);
    Type(u"x");
    Key(13, 13);
    EXPECT_EQ(Answer(), 1);
    EXPECT_EQ(Typed(), u"  x");
}

TEST_F(TDialogTextInputTest, CharactersTypedInABurstBeforeEnterAreAllKept) {
    // The put counter is masked with 255, so it may keep counting while the slot stays within 0 to
    // 255. Four characters, the carriage return last, are waiting before the prompt gets its next
    // tick.
    Open(true);
    // Everything typed since the last tick arrives in the ring at once,
    // Enter's key hit with it.
    for (char16_t c : std::u16string(u"zo\u00eb\r")) charQueue[charPut++ & 255] = c;
    Keys[13] = 1;
    EXPECT_EQ(Answer(), 1);
    EXPECT_EQ(Typed(), u"Zo\u00eb");
}

TEST_F(TDialogTextInputTest, ANameKeepsToWhatTheProfileFileCanStore) {
    Open(true);
    // U+0141 lies above U+00FF, the emoji is a surrogate pair of two units, and U+0085 is a
    // control character. All are dropped, and the upper-casing falls on the first character kept:
    // "ena" becomes "Ena".
    Type(u"\u0141ena\U0001F600\u0085");
    Key(13, 13);
    EXPECT_EQ(Answer(), 1);
    EXPECT_EQ(Typed(), u"Ena");
}

TEST_F(TDialogTextInputTest, TheTypedNameSitsInTheBoxBelowTheCaption) {
    Open(true);
    EXPECT_EQ(prompt->w, 500);
    // Centred on a screen 800 wide: (800 - 500) / 2 = 150.
    EXPECT_EQ(prompt->x, 150);
    EXPECT_EQ(prompt->TextInput->X, prompt->x + 100);
    EXPECT_EQ(static_cast<float>(prompt->TextInput->Y),
              prompt->Caption->Y + prompt->Caption->CalcHeight() + 11.0f);
    Type(u"ida");
    Ticks(4);
    Game->ScreenDraw();
    const auto rects = Drawn(platform::DrawCall::Rect);
    ASSERT_FALSE(rects.empty());
    // The input box is the last rectangle drawn. It runs from 150 + 90 = 240 over 500 - 180 = 320
    // pixels to 560, so 90 pixels remain on either side; the text starts 10 pixels inside it and 5
    // below its top.
    const auto& box = rects.back();
    EXPECT_EQ(box.x, static_cast<float>(prompt->x + 90));
    EXPECT_EQ(box.w, static_cast<float>(prompt->w - 180));
    EXPECT_EQ(box.y, static_cast<float>(prompt->TextInput->Y - 5));
    EXPECT_EQ(box.state.r, 0);
}

}  // namespace
