// The title on its first arrival and after: which dialog the profiles
// folder and the remembered name lead to, the first start up to a created
// profile, the menu's ways out, and the question whether to continue.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "ScreensFixture.h"
#include "core/Input.h"
#include "core/TExitScreen.h"
#include "platform/Audio.h"
#include "platform/Exceptions.h"
#include "resources/TSaveData.h"
#include "screens/QVPlayerManager.h"
#include "screens/TDialogYesNoModified.h"
#include "widgets/TDialogTextInput.h"
#include "widgets/TListBox.h"
#include "widgets/TTextInput.h"

namespace {

using screentest::ScreensTest;

// Nothing here starts the game in SetUp: each test first prepares the profiles and the remembered
// name it needs, then calls StartUp, which acts on them.
class TitleScreenTest : public ScreensTest {};

TEST_F(TitleScreenTest, FirstArrivalOpensWhatTheProfilesAndTheRememberedNameCallFor) {
    enum Opens { Prompt, Manager, Nothing };
    struct Case {
        const char* what;
        std::vector<std::string> files;
        const char16_t* remembered;
        Opens opens;
        // A null pointer means no current profile at all; an empty string means a profile object
        // whose name is empty, which is what the manager rows expect.
        const char16_t* current;  // the current player, when there is one
    };
    // Only with at least one valid profile in the folder does the remembered name count. Anna
    // without a file gets the prompt when the folder is empty, but is taken and written anew when
    // Bob.dat is there. In the third row the upper case extension, the other extension, the
    // missing name and the comma each keep a file from counting as a profile.
    const Case cases[] = {
        {"an empty folder", {}, u"", Prompt, nullptr},
        {"no profile, a name remembered", {}, u"Anna", Prompt, nullptr},
        {"files that are no profiles", {"x.DAT", "yatzy.hsdat", ".dat", "a,b.dat"}, u"", Prompt, nullptr},
        {"profiles, none remembered", {"Bob.dat"}, u"", Manager, u""},
        {"the remembered player", {"Bob.dat", "Anna.dat"}, u"Anna", Nothing, u"Anna"},
        {"a remembered player without a file", {"Bob.dat"}, u"Anna", Nothing, u"Anna"},
        {"a remembered name with a slash", {"Bob.dat"}, u"../../x", Manager, u""},
        {"a remembered name too long", {"Bob.dat"}, u"Maximiliana", Manager, u""},
        {"a remembered name of dots", {"Bob.dat"}, u"..", Manager, u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The framework sets the fixture up once per test, so each case takes it down and builds
        // it again to start from a fresh state. The framework's own TearDown then answers the last
        // SetUp.
        TearDown();
        SetUp();
        // Each file a profile without a saved game.
        for (const auto& file : c.files) WriteFile(Profiles() + file, std::string("\1\0\0\0\0\0\0\0\2\0\0\0", 12));
        Remember(c.remembered);
        StartUp();

        ASSERT_EQ(Game->CurrentTScreen, TitleScreen);
        EXPECT_EQ(Game->GameFade->Active, 0) << "the title shows at full brightness at once";
        Run(10);
        auto title = Title();
        EXPECT_EQ(title->EnterName != nullptr, c.opens == Prompt);
        EXPECT_EQ(title->PlayerManager != nullptr, c.opens == Manager);
        EXPECT_EQ(currentProfile != nullptr, c.current != nullptr);
        if (currentProfile && c.current) { EXPECT_EQ(currentProfile->Name, String(c.current)); }
        if (c.opens == Nothing) {
            EXPECT_TRUE(HasProfile(platform::ToUtf8(c.current))) << "read, or written anew";
            EXPECT_TRUE(Shows("Welcome, " + platform::ToUtf8(c.current) + "!"));
        } else {
            EXPECT_FALSE(Shows("Welcome")) << "no welcome line behind a dialog";
        }
        // No file is ever made for a name that is no player's.
        std::vector<std::string> expected = c.files;
        // Both files are in the folder after every start. A name can now be in the list twice, as
        // yatzy.hsdat in the third row: six entries, five after unique. That call drops only equal
        // neighbours, so the sort has to come first; ReadDir's list is compared in that same
        // order.
        expected.insert(expected.end(), {"brenno.hsdat", "yatzy.hsdat"});
        if (c.opens == Nothing) expected.push_back(platform::ToUtf8(c.current) + ".dat");
        std::sort(expected.begin(), expected.end());
        expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
        EXPECT_EQ(platform::ReadDir(Profiles()), expected);
        // The listing above covers only the folder itself, so a file that the remembered ../../x
        // would put two levels up needs its own look.
        EXPECT_FALSE(coretest::Exists(Profiles() + "../../x.dat"));
        EXPECT_EQ(Game->MusicFileName, String(u"music.ogg"));
        EXPECT_EQ(Game->MusicChannel->Playing(), 1) << "the title music starts";
    }
}

TEST_F(TitleScreenTest, AProfilesFolderThatCannotBeListedStopsTheStart) {
    platform::DeleteDir(Profiles(), true);
    std::string message;
    // The message is compared after the block, so a start that throws nothing leaves it empty and
    // fails too.
    try {
        StartUp();
    } catch (const TException& e) {
        message = platform::ToUtf8(e.Message());
    }
    EXPECT_EQ(message, "Cannot read the folder '" + Profiles() + "'");
}

TEST_F(TitleScreenTest, FirstStartTypesANameAndGreetsThePlayer) {
    StartUp();
    auto title = Title();
    ASSERT_TRUE(title->EnterName);
    // The prompt holds every key: Escape leaves nothing.
    Press(27);
    Run(600);
    EXPECT_EQ(Game->CurrentTScreen, TitleScreen);
    ASSERT_TRUE(title->EnterName);
    EXPECT_FALSE(title->EnterName->Menu->FindButton(u"Cancel")) << "OK only";

    TypeText(u"anna");
    Press(13, u'\r');
    Run(20);
    EXPECT_FALSE(title->EnterName);
    ASSERT_TRUE(currentProfile);
    EXPECT_EQ(currentProfile->Name, String(u"Anna"));
    // The length is given because the bytes contain zeros; a plain literal would end at the first
    // one.
    EXPECT_EQ(coretest::ReadText(Profiles() + "Anna.dat"), std::string("\1\0\0\0\0\0\0\0\2\0\0\0", 12));
    EXPECT_NE(Settings().find("PROFILE NAME=Anna\r\n"), std::string::npos);
    Run(20);
    EXPECT_TRUE(Shows("Welcome, Anna!"));
    EXPECT_TRUE(Shows("Version 1.28"));
}

TEST_F(TitleScreenTest, AltEnterNeverTakesTheNameAPromptHolds) {
    struct Case {
        const char* prompt;
        bool newPlayer;  // the player manager's, with Bob playing; else the first start's
    };
    for (const Case& c : {Case{"the first start's", false}, Case{"the player manager's new player", true}}) {
        SCOPED_TRACE(c.prompt);
        TearDown();
        SetUp();
        if (c.newPlayer) {
            WriteProfile("Bob");
            Remember(u"Bob");
        }
        StartUp();
        Run(50);
        // Asks the owner anew at each call. A kept shared pointer would stay set after the dialog
        // is dropped, and the last check for a closed prompt would fail. The player manager holds
        // a prompt of its own, hence the replacement below.
        std::function<std::shared_ptr<TDialogTextInput>()> prompt = [] { return Title()->EnterName; };
        if (c.newPlayer) {
            Click(Title()->Menu, u"changeplayer");
            ASSERT_TRUE(Title()->PlayerManager);
            Click(Title()->PlayerManager->Menu, u"Create");
            prompt = [] { return Title()->PlayerManager->EnterName; };
        }
        ASSERT_TRUE(prompt());

        TypeText(u"Ann");
        // As a quick hand gives the chord: all of it within one tick.
        Push(platform::EVENT_KEYDOWN, 164);
        Key(13, u'\r');
        Push(platform::EVENT_KEYUP, 164);
        Run(600);
        ASSERT_TRUE(prompt()) << "the prompt stays open";
        EXPECT_FALSE(HasProfile("Ann"));
        EXPECT_TRUE(Shows("Ann"));

        // Added to the Ann still in the field, this gives Anna, so the chord neither cleared the
        // text nor took the typing away from it.
        TypeText(u"a");
        Press(13, u'\r');
        Run(20);
        EXPECT_FALSE(prompt());
        EXPECT_TRUE(HasProfile("Anna")) << "Enter alone takes the name, typed on after the chord";
    }
}

TEST_F(TitleScreenTest, EscapeInTheFirstArrivalsManagerCancelsIt) {
    // No name is remembered, so the first arrival opens the manager; two profiles show which one a
    // cancel falls back to.
    WriteProfile("Bob");
    WriteProfile("Cleo");
    StartUp();
    auto title = Title();
    ASSERT_TRUE(title->PlayerManager);
    EXPECT_EQ(Game->IgnoreEscapeKey, 1) << "the manager reads Escape itself";
    Press(27);
    Run(600);
    EXPECT_EQ(Game->CurrentTScreen, TitleScreen) << "Escape does not leave the program";
    EXPECT_EQ(Game->DestinationTScreen, nullptr);
    EXPECT_FALSE(title->PlayerManager && title->PlayerManager->Active);
    ASSERT_TRUE(currentProfile);
    EXPECT_EQ(currentProfile->Name, String(u"Bob")) << "the first listed player takes over";
    EXPECT_NE(Settings().find("PROFILE NAME=Bob\r\n"), std::string::npos);
    EXPECT_EQ(Game->IgnoreEscapeKey, 0);
    // From the menu, Escape leaves as ever.
    Press(27);
    Run(600);
    EXPECT_EQ(Game->DestinationTScreen, Game->ExitScreen);
}

TEST_F(TitleScreenTest, MenuButtonsAndKeysLeadToTheirScreens) {
    struct Case {
        const char* what;
        const char16_t* button;  // or a key
        int key;
        // Points at the variable instead of holding its value: each case starts up anew after this
        // table is built, and the check must read the current screen. exitScreen, for one, is
        // filled only after StartUp.
        std::shared_ptr<TScreen>* destination;
    };
    std::shared_ptr<TScreen> exitScreen;
    const Case cases[] = {
        {"play", u"play", 0, &PlayScreen},
        {"Enter", nullptr, 13, &PlayScreen},
        {"options", u"options", 0, &OptionsScreen},
        {"O", nullptr, 79, &OptionsScreen},
        {"high scores", u"highscore", 0, &HighscoreScreen},
        {"H", nullptr, 72, &HighscoreScreen},
        {"exit", u"exit", 0, &exitScreen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        WriteProfile("Anna");
        Remember(u"Anna");
        StartUp();
        exitScreen = Game->ExitScreen;
        Run(50);
        if (c.button) {
            Click(Title()->Menu, c.button);
        } else {
            Press(c.key);
        }
        EXPECT_EQ(Game->DestinationTScreen, *c.destination);
        EXPECT_EQ(Game->GameFade->Active, 1);
        EXPECT_EQ(Game->GameFade->Channel, nullptr) << "the music plays on";
        if (*c.destination != exitScreen) { EXPECT_TRUE(ReachScreen(*c.destination)); }
    }
}

TEST_F(TitleScreenTest, ChangePlayerOpensAFreshManagerEachTime) {
    WriteProfile("Anna");
    WriteProfile("Bob");
    Remember(u"Anna");
    StartUp();
    Run(50);
    Click(Title()->Menu, u"changeplayer");
    // Holding the first manager keeps its address in use, so a different pointer further down
    // proves that a new one was made.
    auto first = Title()->PlayerManager;
    ASSERT_TRUE(first && first->Active);
    EXPECT_EQ(first->ListBox->Value, String(u"Anna")) << "the current player is selected";
    Click(first->Menu, u"Cancel");
    EXPECT_FALSE(Title()->PlayerManager && Title()->PlayerManager->Active);
    Run(20);
    Click(Title()->Menu, u"changeplayer");
    EXPECT_NE(Title()->PlayerManager, first);
    ASSERT_TRUE(Title()->PlayerManager);
    EXPECT_EQ(Title()->PlayerManager->Active, 1);
}

class ContinueQuestionTest : public ScreensTest {
protected:
    // The 1 gives Anna's profile a saved game, which makes Play ask. The cases below call this
    // again, so each begins on a settled title with no question open.
    void SetUp() override {
        ScreensTest::SetUp();
        WriteProfile("Anna", 1);
        Remember(u"Anna");
        StartUp();
        Run(50);
    }
    // Read afresh from the title at each call, as the title drops the dialog once it is answered;
    // null means no question is open.
    std::shared_ptr<TDialogYesNoModified> Question() { return Title()->ContinueInput; }
};

TEST_F(ContinueQuestionTest, PlayAsksAndEveryAnswerLeadsWhereItShould) {
    enum Leads { Stays, Table, NewGame };
    struct Case {
        const char* what;
        int key;
        char16_t typed;
        const char16_t* button;
        bool holdC;
        Leads leads;
    };
    const Case cases[] = {
        {"Escape", 27, 0, nullptr, false, Stays},
        {"Y", 89, u'y', nullptr, false, Table},
        {"Enter", 13, u'\r', nullptr, false, Table},
        {"Space", 32, u' ', nullptr, false, Table},
        {"C", 67, u'c', nullptr, false, Table},
        {"Continue", 0, 0, u"Continue", false, Table},
        {"N", 78, u'n', nullptr, false, NewGame},
        {"NewGame", 0, 0, u"NewGame", false, NewGame},
        {"NewGame with C held", 0, 0, u"NewGame", true, Table},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        // Without a saved game Play would go straight to PlayScreen, as in
        // MenuButtonsAndKeysLeadToTheirScreens, and no question would come.
        ASSERT_EQ(currentProfile->savedata->DoesProgressSaveExist(), 1);
        Click(Title()->Menu, u"play");
        ASSERT_TRUE(Question()) << "opened in the same tick";
        EXPECT_EQ(Game->DestinationTScreen, nullptr);
        Run(20);
        // C goes down before the click and up only after it, so it is held while the button is
        // handled; that turns NewGame into continuing, as the last row expects.
        if (c.holdC) Push(platform::EVENT_KEYDOWN, 67);
        if (c.button) {
            Click(Question()->Menu, c.button);
        } else {
            Press(c.key, c.typed);
        }
        if (c.holdC) Push(platform::EVENT_KEYUP, 67);
        EXPECT_FALSE(Question()) << "the question is gone";
        switch (c.leads) {
            case Stays:
                EXPECT_EQ(Game->DestinationTScreen, nullptr);
                EXPECT_EQ(Game->IgnoreEscapeKey, 0);
                // The run shows that the Escape which closed the question does not go on to leave
                // the title.
                Run(600);
                EXPECT_EQ(Game->CurrentTScreen, TitleScreen);
                break;
            case Table:
                // Continuing goes to GameScreen with both load flags at 1; a new game goes to
                // PlayScreen with both at 0.
                EXPECT_EQ(Game->DestinationTScreen, GameScreen);
                EXPECT_EQ(LoadSaveProgress, 1);
                EXPECT_EQ(ShouldLoadProgress, 1);
                EXPECT_EQ(Game->Mouse->Active, 0) << "the pointer hides for the table";
                break;
            case NewGame:
                EXPECT_EQ(Game->DestinationTScreen, PlayScreen);
                EXPECT_EQ(LoadSaveProgress, 0);
                EXPECT_EQ(ShouldLoadProgress, 0);
                break;
        }
    }
}

TEST_F(ContinueQuestionTest, TheMenuRestsWhileTheQuestionIsOpenAndALoadDropsIt) {
    Click(Title()->Menu, u"play");
    ASSERT_TRUE(Question());
    // These keys open the options and the high scores from the bare menu; here they neither reach
    // it nor close the question.
    Press(79, u'o');
    Press(72, u'h');
    EXPECT_EQ(Game->DestinationTScreen, nullptr) << "O and H wait for the menu";
    EXPECT_TRUE(Question());
    // Drawn over the menu, with the question's text.
    EXPECT_TRUE(Shows("Would you like to continue it?"));
    // Unlike the dialogs of a first arrival, the question leaves the welcome line showing.
    EXPECT_TRUE(Shows("Welcome, Anna!"));
    Title()->Load();
    EXPECT_FALSE(Question()) << "a new arrival starts without it";
}

}  // namespace
