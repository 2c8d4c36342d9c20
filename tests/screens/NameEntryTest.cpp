// The name prompt's settings, the name check and profile creation, and the
// continue question's keys and buttons.
#include "screens/NameEntry.h"

#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "resources/TSaveData.h"
#include "screens/TDialogYesNoModified.h"
#include "widgets/TDialogTextInput.h"
#include "widgets/TLabel.h"
#include "widgets/TTextInput.h"

namespace {

class NameEntryTest : public screentest::ScreensTest {};

TEST_F(NameEntryTest, ThePromptTakesTenFileSafeCharactersWithAccents) {
    // Both forms of the prompt go through the same checks. The flag that asks for a Cancel button
    // is also the expected answer to whether the menu has one.
    for (int withCancel : {0, 1}) {
        auto prompt = EnterNamePrompt(withCancel);
        EXPECT_EQ(prompt->Active, 0) << "not started";
        EXPECT_EQ(prompt->Caption->Text, String(u"Please enter your name:"));
        EXPECT_EQ(prompt->TextInput->MaxLength, 10);
        EXPECT_EQ(prompt->TextInput->AllowExtendedChars, 1);
        EXPECT_EQ(prompt->TextInput->BannedChars, TTextInput::FileNameUnsafeChars);
        EXPECT_EQ(prompt->Menu->FindButton(u"Cancel") != nullptr, withCancel == 1);
        EXPECT_EQ(prompt->Menu->FindButton(u"OK")->OKButton, 1);
        EXPECT_EQ(prompt->w, 500) << "sized by the entername panel";
    }
}

TEST_F(NameEntryTest, TheCheckRefusesTakenAndImpossibleNamesOnly) {
    // Anna's file has to be there before the check is asked, since it is what makes her name a
    // taken one.
    WriteProfile("Anna");
    struct Case {
        const char16_t* name;
        int result;
        const char* message;
    };
    const Case cases[] = {
        {u"Bob", 1, ""},
        {u"Anna", -1, "A player with that name already exists!"},
        {u"anna", 1, ""},  // the file of another name
        {u"..", -1, "That name cannot be used. Please choose another."},
        {u"   ", 1, ""},  // blank: the prompt's own rule refuses it, silently
    };
    for (const Case& c : cases) {
        // The message starts with stale text, so a case that expects an empty message shows that
        // the check clears it and does not merely leave it alone.
        String message = u"left over";
        EXPECT_EQ(CheckPlayerName(c.name, message), c.result) << platform::ToUtf8(c.name);
        EXPECT_EQ(platform::ToUtf8(message), c.message);
    }
}

TEST_F(NameEntryTest, CreatingAPlayerReadsItsFileOrWritesANewOne) {
    // Anna's file is written with a saved game in it. Had CreateProfile written a new file over
    // it, the answer below would be 0, as it is for Bob.
    WriteProfile("Anna", 1);
    CreateProfile(u"Anna");
    ASSERT_TRUE(currentProfile);
    EXPECT_EQ(currentProfile->savedata->DoesProgressSaveExist(), 1) << "the saved game stays";
    EXPECT_NE(Settings().find("PROFILE NAME=Anna\r\n"), std::string::npos);
    // Keeps hold of Anna's profile, because CreateProfile puts Bob's in currentProfile and the old
    // one is examined afterwards.
    auto anna = currentProfile;
    CreateProfile(u"Bob");
    EXPECT_EQ(anna->savedata, nullptr) << "the old profile's record is dropped";
    EXPECT_EQ(currentProfile->Name, String(u"Bob"));
    EXPECT_EQ(currentProfile->savedata->DoesProgressSaveExist(), 0);
    // The length is given because the text holds zero bytes. Without it the string would end at
    // the first of them, one byte long.
    EXPECT_EQ(coretest::ReadText(Profiles() + "Bob.dat"), std::string("\1\0\0\0\0\0\0\0\2\0\0\0", 12));
    EXPECT_NE(Settings().find("PROFILE NAME=Bob\r\n"), std::string::npos);
}

class ContinueDialogTest : public screentest::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        UseDialogs();
        images->Load(u"continuedialog", String(), -1, 1);
        host->PreStart();
        // Both callbacks look at the dialog member each time they run, so they do nothing before
        // Open and follow each new dialog without being set again.
        host->logic = [this] {
            if (dialog) results.push_back(dialog->Manage());
        };
        host->draw = [this] {
            if (dialog) dialog->Draw();
        };
    }
    // Clears the results last, so that no answer from an earlier dialog is taken for one from this
    // dialog.
    void Open() {
        dialog = TDialogYesNoModified::Create(String(), images->Find(u"continuedialog")->image, 0, 0, 0, 1);
        dialog->Start();
        results.clear();
    }
    // Runs up to 20 ticks and returns the first answer that is not 0, or 0 when none came.
    // Emptying the results before each tick means the last entry was reported in that very tick.
    int Answer() {
        for (int i = 0; i < 20; ++i) {
            results.clear();
            Tick();
            if (!results.empty() && results.back() != 0) return results.back();
        }
        return 0;
    }
    std::shared_ptr<TDialogYesNoModified> dialog;
    std::vector<int> results;
};

TEST_F(ContinueDialogTest, KeysAndButtonsAnswerOnceWithTheButtonShownPressed) {
    // A case uses either a key or a button: with a button name set, the key is not pressed. The
    // last field is the button whose click sound must be heard, for keys as well.
    struct Case {
        const char* what;
        int key;
        char16_t typed;
        const char16_t* button;
        int answer;
        const char16_t* pressed;
    };
    const Case cases[] = {
        {"Y", 89, u'y', nullptr, 1, u"Continue"},    {"Enter", 13, u'\r', nullptr, 1, u"Continue"},
        {"Space", 32, u' ', nullptr, 1, u"Continue"}, {"N", 78, u'n', nullptr, -1, u"NewGame"},
        {"Escape", 27, 0, nullptr, -1, u"NewGame"},   {"Continue", 0, 0, u"Continue", 1, u"Continue"},
        {"NewGame", 0, 0, u"NewGame", -1, u"NewGame"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open();
        Ticks(3);
        // Silences what is still playing, so that the one click sound counted below belongs to
        // this answer.
        StopSounds();
        if (c.button) {
            auto button = dialog->Menu->FindButton(c.button);
            ClickAt(static_cast<int>(button->x) + 10, static_cast<int>(button->y) + 10);
        } else {
            Key(c.key, c.typed);
        }
        EXPECT_EQ(Answer(), c.answer);
        EXPECT_EQ(PlayingOf(dialog->Menu->FindButton(c.pressed)->SoundClick), 1);
        EXPECT_EQ(dialog->Active, 0);
        // Answer leaves its result in the list, so the dialog has to be managed again before the
        // last entry can show a 0.
        Ticks(2);
        EXPECT_EQ(results.back(), 0) << "reported once";
    }
}

TEST_F(ContinueDialogTest, ButtonsStand25ApartAt20AboveTheBottomAndClicksElsewhereDoNothing) {
    Open();
    auto yes = dialog->Menu->FindButton(u"Continue");
    auto no = dialog->Menu->FindButton(u"NewGame");
    EXPECT_FLOAT_EQ(no->x, yes->x + static_cast<float>(yes->w + 25));
    EXPECT_FLOAT_EQ(yes->y + static_cast<float>(yes->h), static_cast<float>(dialog->y + dialog->h - 20));
    EXPECT_EQ(dialog->x, (800 - dialog->w) / 2);
    // This point is inside the dialog but off its buttons, so Answer goes through all its ticks
    // and returns 0.
    ClickAt(dialog->x + 20, dialog->y + 20);
    EXPECT_EQ(Answer(), 0);
    // Without a picture it is as high as caption, gap, borders and row.
    auto plain = TDialogYesNoModified::Create(u"Go on?", nullptr, 0, 0, 0, 1);
    plain->Start();
    EXPECT_EQ(plain->h, static_cast<int>(plain->Caption->CalcHeight()) + 50 + 40 + plain->Menu->CalcHeight());
    // This second dialog was never given to the host's callbacks, so nothing else manages or
    // closes it.
    plain->Kill();
    Game->IgnoreEscapeKey = 0;
}

}  // namespace
