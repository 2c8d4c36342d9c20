// The player manager as the title opens it: which files it lists, its
// limits and their messages, creating, choosing and deleting players, and
// the keys that close it.
#include "screens/QVPlayerManager.h"

#include <gtest/gtest.h>

#include "graphics/TBox.h"
#include "screens/ScreensFixture.h"
#include "widgets/TDialogOK.h"
#include "widgets/TDialogTextInput.h"
#include "widgets/TDialogYesNo.h"
#include "widgets/TListBox.h"
#include "widgets/TTextInput.h"

namespace {

// Drives the player manager with simulated clicks and keys, then checks the dialogs it raises, its
// rows, the profile files and the current profile. A test begins with OpenWith, which prepares the
// files, starts the title and fills the manager member that the other helpers and the checks read.
// Input is followed by some frames wherever a dialog has to appear or go away before the next
// check. Tests that need a second starting position call TearDown, SetUp and OpenWith again in the
// same body.
class PlayerManagerTest : public screentest::ScreensTest {
protected:
    // The title of a known player, with the manager opened from it.
    void OpenWith(const std::vector<std::string>& players, const std::string& current) {
        // Profiles and the remembered name must be in place before StartUp, so that the title
        // opens with a known player.
        for (const auto& name : players) WriteProfile(name);
        Remember(platform::FromUtf8(current));
        StartUp();
        Run(50);
        Click(Title()->Menu, u"changeplayer");
        manager = Title()->PlayerManager;
        // ASSERT_TRUE needs a function returning void, so the manager reaches the tests through
        // the member and not as a result.
        ASSERT_TRUE(manager && manager->Active);
        Run(20);
    }
    std::vector<std::string> Listed() const {
        std::vector<std::string> names;
        for (const auto& name : manager->ListBox->Strings) names.push_back(platform::ToUtf8(name));
        return names;
    }
    // The name must match a row exactly. With rows Anna and Bob, "Bob" gives index 1; an unlisted
    // name would give 2, the row count, which belongs to no row.
    void Select(const String& name) {
        const auto& rows = manager->ListBox->Strings;
        manager->ListBox->SetIndex(static_cast<int>(std::find(rows.begin(), rows.end(), name) - rows.begin()));
    }
    // Shared ownership keeps the manager readable after it closes, when tests still look at
    // Active.
    std::shared_ptr<QVPlayerManager> manager;
};

TEST_F(PlayerManagerTest, ListsOnlyTheFilesThatArePlayers) {
    // All six hold the same twelve zero bytes, so only the names tell them apart: other endings,
    // an upper-case ending, no name before the dot, a colon, and a name of eleven letters.
    for (const char* file : {"bob.txt", "x.DAT", ".dat", "a:b.dat", "Maximiliana.dat", "Ann.dat.bak"})
        WriteFile(Profiles() + file, std::string(12, '\0'));
    OpenWith({"Bob", "Cleo"}, "Cleo");
    EXPECT_EQ(Listed(), (std::vector<std::string>{"Bob", "Cleo"}));
    EXPECT_EQ(manager->ListBox->Value, String(u"Cleo"));
}

TEST_F(PlayerManagerTest, CreateAtTheLimitShowsTheMessageAndBelowItThePrompt) {
    struct Case {
        int players;
        bool prompt;
    };
    // Seven players are the limit: with seven the message comes, with six there is room for one
    // more and the prompt comes.
    for (const Case& c : {Case{7, false}, Case{6, true}}) {
        SCOPED_TRACE(c.players);
        // The framework runs SetUp just once per test, so each case starts afresh here; players
        // left from the case of seven would spoil the case of six.
        TearDown();
        SetUp();
        std::vector<std::string> names;
        // Gives Pa, Pb and so on, up to Pg for seven, so "Pa" exists in both cases.
        for (int i = 0; i < c.players; ++i) names.push_back(std::string("P") + static_cast<char>('a' + i));
        OpenWith(names, "Pa");
        Click(manager->Menu, u"Create");
        Run(20);
        EXPECT_EQ(manager->EnterName != nullptr, c.prompt);
        EXPECT_EQ(manager->DialogOK != nullptr, !c.prompt);
        EXPECT_EQ(Shows("You cannot create any more players!"), !c.prompt);
        if (c.prompt) {
            EXPECT_TRUE(manager->EnterName->Menu->FindButton(u"Cancel"));
            EXPECT_EQ(manager->EnterName->TextInput->BannedChars, TTextInput::FileNameUnsafeChars);
        } else {
            Press(13, u'\r');
            Run(20);
            EXPECT_FALSE(manager->DialogOK);
            EXPECT_EQ(manager->Active, 1) << "the message closes, the manager stays";
            EXPECT_EQ(Listed().size(), 7u);
        }
    }
}

TEST_F(PlayerManagerTest, ACreatedPlayerBecomesCurrentAndIsAcceptedWithOK) {
    OpenWith({"Bob"}, "Bob");
    Click(manager->Menu, u"Create");
    Run(20);
    ASSERT_TRUE(manager->EnterName);
    TypeText(u"c|l*e/o:");
    EXPECT_EQ(manager->EnterName->TextInput->Text, String(u"Cleo")) << "first letter up as typed; unsafe ones refused";
    Press(13, u'\r');
    Run(20);
    EXPECT_FALSE(manager->EnterName);
    EXPECT_TRUE(HasProfile("Cleo"));
    EXPECT_EQ(Listed(), (std::vector<std::string>{"Bob", "Cleo"}));
    EXPECT_EQ(manager->ListBox->Value, String(u"Cleo"));
    // Creating already switches the current profile; the settings are checked after OK.
    EXPECT_EQ(currentProfile->Name, String(u"Cleo"));
    EXPECT_EQ(manager->Active, 1) << "the player accepts the new name";
    Click(manager->Menu, u"OK");
    EXPECT_EQ(manager->Active, 0);
    // The line ending is part of the search, so a longer name that merely begins with Cleo would
    // not match.
    EXPECT_NE(Settings().find("PROFILE NAME=Cleo\r\n"), std::string::npos);
    Run(20);
    EXPECT_TRUE(Shows("Welcome, Cleo!"));
}

// The typed "bob" becomes "Bob" and so meets the existing player. The message belongs to the
// prompt, not to the manager, and closing it returns to the prompt.
TEST_F(PlayerManagerTest, ANameTakenAlreadyIsRefusedAndCanBeChanged) {
    OpenWith({"Bob"}, "Bob");
    Click(manager->Menu, u"Create");
    Run(20);
    TypeText(u"bob");
    Press(13, u'\r');
    Run(20);
    ASSERT_TRUE(manager->EnterName);
    ASSERT_TRUE(manager->EnterName->DialogOK);
    EXPECT_TRUE(Shows("A player with that name already exists!"));
    Press(13, u'\r');
    Run(20);
    EXPECT_FALSE(manager->EnterName->DialogOK);
    // The refused text stays in the field, so these two letters turn "Bob" into "Bobby".
    TypeText(u"by");
    Press(13, u'\r');
    Run(20);
    EXPECT_FALSE(manager->EnterName);
    EXPECT_TRUE(HasProfile("Bobby"));
    // Escape in the prompt creates nothing and leaves the manager open.
    Click(manager->Menu, u"Create");
    Run(20);
    TypeText(u"dora");
    Press(27);
    Run(20);
    EXPECT_FALSE(manager->EnterName);
    // Checked with a capital because the field raises the first letter.
    EXPECT_FALSE(HasProfile("Dora"));
    EXPECT_EQ(manager->Active, 1);
}

TEST_F(PlayerManagerTest, DeleteAsksFirstAndNeverTakesTheLastPlayer) {
    OpenWith({"Bob"}, "Bob");
    Select(u"Bob");
    Press(46);
    Run(20);
    EXPECT_TRUE(manager->DialogOK);
    EXPECT_TRUE(Shows("The list must contain at least one player!"));
    // With a single player the refusal replaces the question, so no answer could delete Bob.
    EXPECT_FALSE(manager->DialogYesNo);
    Press(13, u'\r');
    Run(20);
    EXPECT_TRUE(HasProfile("Bob"));

    TearDown();
    SetUp();
    OpenWith({"Bob", "Cleo"}, "Bob");
    Select(u"Cleo");
    Click(manager->Menu, u"Delete");
    Run(20);
    ASSERT_TRUE(manager->DialogYesNo);
    EXPECT_TRUE(Shows("Are you sure you want to delete this player?"));
    Press(78, u'n');
    Run(20);
    EXPECT_TRUE(HasProfile("Cleo"));
    // Selected anew, so that the second attempt does not depend on which row the refusal left
    // selected.
    Select(u"Cleo");
    Click(manager->Menu, u"Delete");
    Run(20);
    Press(89, u'y');
    Run(20);
    EXPECT_FALSE(HasProfile("Cleo"));
    EXPECT_EQ(Listed(), (std::vector<std::string>{"Bob"}));
    EXPECT_EQ(manager->ListBox->Value, String(u"Bob")) << "the current player is selected again";
}

// Deleting Bob leaves Anna and Cleo, and Cancel has no earlier player to return to. The first row,
// Anna, becomes current and is written to the settings too.
TEST_F(PlayerManagerTest, CancelAfterTheCurrentPlayerWentMakesTheFirstOneCurrent) {
    OpenWith({"Anna", "Bob", "Cleo"}, "Bob");
    Select(u"Bob");
    Click(manager->Menu, u"Delete");
    Run(20);
    Press(89, u'y');
    Run(20);
    EXPECT_FALSE(HasProfile("Bob"));
    Click(manager->Menu, u"Cancel");
    EXPECT_EQ(manager->Active, 0);
    EXPECT_EQ(currentProfile->Name, String(u"Anna"));
    EXPECT_NE(Settings().find("PROFILE NAME=Anna\r\n"), std::string::npos);
}

TEST_F(PlayerManagerTest, ChoosingByDoubleClickOrKeysAndLeavingByEscape) {
    OpenWith({"Anna", "Bob"}, "Bob");
    // A double click on a row accepts that player at once.
    const auto& box = *manager->ListBox->Box;
    const int rowX = static_cast<int>(box.X + box.W / 2);
    // Half a line below the top of the box is the middle of the first row, Anna.
    const int rowY = static_cast<int>(box.Y) + manager->ListBox->LineHeight / 2;
    ClickAt(rowX, rowY);
    Frame(5);
    ClickAt(rowX, rowY);
    Frame(5);
    EXPECT_EQ(manager->Active, 0);
    EXPECT_EQ(currentProfile->Name, String(u"Anna"));

    // Enter accepts the selected row; Escape cancels, with the click sound.
    struct Case {
        int key;
        char16_t typed;
        const char16_t* selected;
        const char16_t* current;
    };
    // The order matters: the double click left Anna current, Enter changes that to Bob, and Escape
    // must then keep Bob although Anna is selected.
    for (const Case& c : {Case{13, u'\r', u"Bob", u"Bob"}, Case{27, 0, u"Anna", u"Bob"}}) {
        Run(20);
        Click(Title()->Menu, u"changeplayer");
        manager = Title()->PlayerManager;
        Run(20);
        Select(c.selected);
        // Silences the clicks made while opening the manager, so that a sound counted below comes
        // from the key.
        StopSounds();
        Press(c.key, c.typed);
        EXPECT_FALSE(manager->Active);
        EXPECT_EQ(currentProfile->Name, String(c.current));
        if (c.key == 27) { EXPECT_GE(Playing(), 1) << "Escape clicks"; }
        EXPECT_EQ(Game->CurrentTScreen, TitleScreen);
    }
}

}  // namespace
