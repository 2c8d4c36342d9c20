// The table screen with its overlay, driven through the core: the menu
// button and the pause menu, the quit and restart questions, the table
// standing still under them, the pause menu's choices and what they save,
// the game-over menu, and the end-of-level menu the game never shows.
#include <cmath>

#include "TableScreenFixture.h"
#include "platform/Files.h"
#include "resources/Globals.h"
#include "resources/TIniFile.h"
#include "table/QVEndLevelMenu.h"

namespace {

using tabletest::TableScreenTest;

// Tests that drive the table overlay as a player would, by clicks and keys sent through the core.
// OpenTable makes the table the current screen and runs its fade-in; every helper that clicks or
// presses a key then runs one tick itself, so its effects can be read straight after it. Outcomes
// are read from the globals gameGUI, gameplay, states and Game, and for saved choices from the
// files on disk. The last test needs no open table and works on menus of its own.
class TableOverlay : public TableScreenTest {
protected:
    // The opening's timer, which stands still with the table.
    static float OpeningClock() { return gameplay.generalCounter.Counter; }
    // config.ini, and the framework settings file.
    std::string GameSettings() const { return coretest::ReadText(DataFolder() + "config.ini"); }
    std::string FrameworkSettings() const { return coretest::ReadText(platform::ToUtf8(Game->IniFileName()) + ".ini"); }
    // Goes through the global gameGUI at each call, so no reference is kept across a second
    // OpenTable.
    TGameMenu& PauseMenu() { return *gameGUI->gameMenu; }
};

TEST_F(TableOverlay, TheMenuButtonOpensAndClosesThePauseMenuWhileTheTableStandsStill) {
    OpenTable(TGamePlay::modeNormal, {1});
    // The opening must still be running here, or its timer could not show whether the table stands
    // still.
    ASSERT_EQ(gameplay.state, TGamePlay::stateStartShowUsers);
    ClickMenuButton();
    EXPECT_EQ(PauseMenu().Active, 1);
    const float stopped = OpeningClock();
    Ticks(100);
    EXPECT_EQ(OpeningClock(), stopped) << "the table stands still";
    // A second click during the fade-in hides it again; the fade-out takes
    // as long as the fade-in had run.
    PauseMenu().Hide();
    // Hiding and showing restarts the fade-in, so the ticks counted from here start at a known
    // point.
    PauseMenu().Show(0);
    Ticks(20);
    ClickMenuButton();
    EXPECT_EQ(PauseMenu().Active, 1) << "fading out";
    EXPECT_EQ(PauseMenu().FadeOut->Active, 1);
    // Hidden after 20 ticks, the first of them the click's.
    EXPECT_FLOAT_EQ(PauseMenu().FadeOut->Counter, 19.0f);
    // The fade-out loses one a tick: 19 less 18 leaves 1, so the menu is still active, and the
    // next tick closes it.
    Ticks(18);
    EXPECT_EQ(PauseMenu().Active, 1);
    EXPECT_EQ(OpeningClock(), stopped);
    Tick();
    EXPECT_EQ(PauseMenu().Active, 0);
    Tick();
    EXPECT_LT(OpeningClock(), stopped) << "the table runs again";
}

TEST_F(TableOverlay, EscapeHidesThePauseMenuOrElseAsksWhetherToLeave) {
    OpenTable(TGamePlay::modeNormal, {1});
    ClickMenuButton();
    ASSERT_EQ(PauseMenu().Active, 1);
    PressKey(27);
    EXPECT_EQ(PauseMenu().FadeOut->Active, 1);
    // More than the fade-out can need, so the menu is gone before the second Escape.
    Ticks(60);
    EXPECT_EQ(PauseMenu().Active, 0);
    EXPECT_FALSE(gameGUI->QuitInput) << "the same Escape asks nothing";

    PressKey(27);
    // The key's own tick only raises the request; the question itself is there one tick later.
    EXPECT_EQ(gameGUI->ShowQuitInput, 1);
    Tick();
    ASSERT_TRUE(gameGUI->QuitInput);
    EXPECT_EQ(Game->CurrentTScreen, GameScreen) << "Escape stays on the table";
}

TEST_F(TableOverlay, TheQuitQuestionHoldsTheTableAndItsButtonUntilAnswered) {
    OpenTable(TGamePlay::modeNormal, {1});
    // Waits until a throw is possible, otherwise the ignored click below would prove nothing.
    ASSERT_TRUE(Playing());
    PressKey(27);
    Tick();
    ASSERT_TRUE(gameGUI->QuitInput);
    // Neither the throw button nor the menu button reacts.
    ClickThrow();
    Ticks(5);
    EXPECT_EQ(gameplay.hasThrownThisRound, 0);
    const auto [x, y] = Middle(*gameGUI->MainMenu, u"menu");
    // Moves without clicking and runs a tick, so that a hover would have had its chance to show.
    MoveTo(x, y);
    Tick();
    ClickMenuButton();
    EXPECT_EQ(PauseMenu().Active, 0);
    EXPECT_EQ(gameGUI->MainMenu->FindButton(u"menu")->MouseOver, 0) << "no hover";

    // No: back to the game, the buttons work again.
    PressKey('N');
    EXPECT_FALSE(gameGUI->QuitInput);
    EXPECT_EQ(states.disableButtons, 0);
    EXPECT_EQ(Game->IgnoreEscapeKey, 1);
    // The same click that was ignored under the question now counts, so it was the question that
    // held it back.
    ClickThrow();
    EXPECT_EQ(gameplay.hasThrownThisRound, 1);

    // Yes: the fade-out to the title, which then becomes the screen.
    PressKey(27);
    Tick();
    ASSERT_TRUE(gameGUI->QuitInput);
    PressKey('Y');
    EXPECT_EQ(Game->DestinationTScreen, TitleScreen);
    // The answer only names the destination and starts the fade; the title becomes the current
    // screen when the fade is over, within the 110 ticks below.
    EXPECT_EQ(Game->GameFade->Out, 1);
    Ticks(110);
    EXPECT_EQ(Game->CurrentTScreen, TitleScreen);
}

TEST_F(TableOverlay, BackToTheTitleFromThePauseMenuAsksOverTheMenu) {
    OpenTable(TGamePlay::modeBrenno, {1, 0});
    ClickMenuButton();
    // The fade-in takes 40 ticks, so the menu is fully shown before its buttons are clicked.
    Ticks(40);
    ClickPauseMenu(u"backtomenu");
    Tick();
    ASSERT_TRUE(gameGUI->QuitInput);
    EXPECT_EQ(PauseMenu().Active, 1) << "the menu stays under the question";
    // Its buttons do nothing while the question is open.
    ClickPauseMenu(u"resume");
    // An accepted resume would have started the fade-out, so this is how the ignored click shows.
    EXPECT_EQ(PauseMenu().FadeOut->Active, 0);
    // Escape answers an open question with No.
    PressKey(27);
    EXPECT_FALSE(gameGUI->QuitInput);
    ClickPauseMenu(u"resume");
    EXPECT_EQ(PauseMenu().FadeOut->Active, 1) << "working again after No";
}

TEST_F(TableOverlay, RestartingAsksAndThenStartsTheSameTableAfresh) {
    OpenTable(TGamePlay::modeBrenno, {1, 0});
    ASSERT_TRUE(Playing());
    ClickThrow();
    // Waits for the dice to settle, so that the restart has a throw to wipe out.
    ASSERT_TRUE(TickUntil([] { return gameplay.state == TGamePlay::stateWaitForPlayer; }));
    ClickMenuButton();
    Ticks(40);
    ClickPauseMenu(u"restart");
    // Unlike the way back to the title, restarting lets the menu fade out while its question
    // opens.
    EXPECT_EQ(PauseMenu().FadeOut->Active, 1);
    Tick();
    ASSERT_TRUE(gameGUI->RestartInput);
    PressKey('Y');
    EXPECT_FALSE(gameGUI->RestartInput);
    EXPECT_EQ(gameplay.state, TGamePlay::stateStartShowUsers);
    EXPECT_EQ(gameplay.currentMode, TGamePlay::modeBrenno);
    EXPECT_EQ(gameplay.numPlayers, 2);
    EXPECT_EQ(gameplay.players[1]->isHuman, 0);
    EXPECT_EQ(gameplay.hasThrownThisRound, 0);
    // Restarting in mid-game writes no profile file for the human seat.
    EXPECT_EQ(platform::FileType(DataFolder() + "profiles/Seat0.dat"), platform::FILETYPE_NONE);
}

TEST_F(TableOverlay, TheBackgroundButtonGoesThroughTheFourPicturesAndBackToCycling) {
    OpenTable(TGamePlay::modeNormal, {1});
    ClickMenuButton();
    Ticks(40);
    // Held across all the clicks: the same button object must change its pictures, not be replaced
    // by another.
    const auto button = PauseMenu().Menu->FindButton(u"backgroundcycle");
    // The fixture starts at 0, so five clicks go through 1, 2, 3 and 4 and come back to 0.
    for (int expected : {1, 2, 3, 4, 0}) {
        SCOPED_TRACE(expected);
        ClickPauseMenu(u"backgroundcycle");
        EXPECT_EQ(CurrentBackground, expected);
        // The next round finds the button by this name, so it must not follow the picture.
        EXPECT_EQ(button->name, u"BACKGROUNDCYCLE") << "the choice keeps its name";
        // A setting of 3 gives BACKGROUND3 and, under the mouse, BACKGROUND3MO.
        const String picture = expected == 0 ? u"BACKGROUNDCYCLE" : u"BACKGROUND" + ccIntToString(expected);
        EXPECT_EQ(button->image->name, picture);
        EXPECT_EQ(button->ImageMouseOver->name, picture + u"MO");
        // The file is read again after each click, so the choice has to be saved at once and not
        // on leaving.
        EXPECT_NE(GameSettings().find("BACKGROUND=" + std::to_string(expected) + "\r\n"), std::string::npos);
        // When cycling, the picture may be any of the four, so only the range is checked, after
        // the loop.
        if (expected != 0) {
            EXPECT_EQ(gameplay.LastImage, expected);
            EXPECT_EQ(gameplay.Image, images->Find(u"gamescreen" + ccIntToString(expected)));
        }
    }
    // Back to cycling: one of the four at once.
    EXPECT_GE(gameplay.LastImage, 1);
    EXPECT_LE(gameplay.LastImage, 4);
    EXPECT_EQ(PauseMenu().Selected, TGameMenu::selectedBackground);
}

TEST_F(TableOverlay, ASettingThatIsNoPictureShowsCyclingAndMovesOnToTheFirst) {
    for (int setting : {-3, 7}) {
        SCOPED_TRACE(setting);
        // Set before the table opens, because opening it is what turns a value outside 0 to 4 into
        // 0.
        CurrentBackground = setting;
        OpenTable(TGamePlay::modeNormal, {1});
        EXPECT_EQ(CurrentBackground, 0);
        ClickMenuButton();
        Ticks(40);
        ClickPauseMenu(u"backgroundcycle");
        // Counting goes on from the corrected 0, not from the bad value: 7 does not become 8, nor
        // -3 become -2.
        EXPECT_EQ(CurrentBackground, 1);
        EXPECT_EQ(gameplay.LastImage, 1);
    }
}

TEST_F(TableOverlay, MusicAndSoundSwitchAtOnceAndAreSavedForTheNextVisit) {
    // As after the title music has played.
    Game->MusicRestart = 0;
    OpenTable(TGamePlay::modeNormal, {1});
    ClickMenuButton();
    Ticks(40);
    ASSERT_EQ(Game->Music, 1);
    ClickPauseMenu(u"musicon");
    EXPECT_EQ(Game->Music, 0);
    EXPECT_EQ(PauseMenu().Selected, TGameMenu::selectedMusic);
    ClickPauseMenu(u"soundon");
    EXPECT_EQ(Game->Sound, 0);
    const std::string settings = FrameworkSettings();
    // The line break in front ties the match to a whole key, and the one behind it to the whole
    // value.
    EXPECT_NE(settings.find("\nMUSIC=0\r"), std::string::npos) << settings;
    EXPECT_NE(settings.find("\nSOUND=0\r"), std::string::npos) << settings;
    EXPECT_TRUE(coretest::Exists(DataFolder() + "inichanged.dat"));
    EXPECT_TRUE(coretest::Exists(DataFolder() + "config.ini"));

    // The next visit builds the menu with the saved state's pictures.
    auto pictureOf = [](const String& button) { return gameGUI->gameMenu->Menu->FindButton(button)->image->name; };
    // The open menu has already changed its picture; the checks after the next OpenTable show that
    // a fresh visit has it too.
    EXPECT_EQ(pictureOf(u"musicon"), u"MUSICOFF");
    OpenTable(TGamePlay::modeNormal, {1});
    EXPECT_EQ(pictureOf(u"musicon"), u"MUSICOFF");
    EXPECT_EQ(pictureOf(u"soundon"), u"SOUNDOFF");
    ClickMenuButton();
    Ticks(40);
    // The button keeps the name musicon even while it shows the off picture, so the same name
    // switches the music back on.
    ClickPauseMenu(u"musicon");
    ClickPauseMenu(u"soundon");
    EXPECT_EQ(Game->Music, 1);
    EXPECT_EQ(Game->Sound, 1);
    EXPECT_EQ(pictureOf(u"musicon"), u"MUSICON");
}

TEST_F(TableOverlay, ThePauseMenuDimsTheTableAsItFadesIn) {
    OpenTable(TGamePlay::modeNormal, {1});
    ClickMenuButton();
    auto veil = [&] {
        // Takes the first rectangle that covers the whole 800 x 600 window and has no red in it.
        for (const auto& rect : Drawn(platform::DrawCall::Rect))
            if (rect.w == 800.0f && rect.h == 600.0f && rect.state.r == 0) return rect.state.alpha;
        // No real alpha is negative, so a missing veil fails the checks below.
        return -1.0f;
    };
    // With the click's own tick this makes 20 of the 40 ticks of the fade-in, half way.
    Ticks(19);
    Game->ScreenDraw();
    // The veil follows a sine up to 0.7: half way is 0.7 times the sine of 45 degrees, about
    // 0.495.
    EXPECT_NEAR(veil(), 0.7f * std::sin(3.14159265f / 4.0f), 0.01f);
    // Now past the end of the fade-in, where the veil must stay at its full value.
    Ticks(30);
    Game->ScreenDraw();
    EXPECT_FLOAT_EQ(veil(), 0.7f);
    // Drawing the menu must leave the shared text alpha at 1, or later text would come out faint.
    EXPECT_FLOAT_EQ(ccTextAlpha, 1.0f);
}

TEST_F(TableOverlay, TheGameOverMenuPlaysAgainOrLeaves) {
    struct Case {
        const char* what;
        const char16_t* button;  // null: Enter
        // Null when the choice starts the same table again instead of leaving it.
        std::shared_ptr<TScreen>* destination;
    };
    const Case cases[] = {
        {"play again", u"playagain", nullptr},
        {"Enter plays again", nullptr, nullptr},
        {"choose opponents", u"selectopponents", &OpponentScreen},
        {"back to the title", u"exittomenu", &TitleScreen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenTable(TGamePlay::modeNormal, {1, 0});
        // Jumps to the end of the game without playing the rounds. The counter still belongs to
        // the opening, so it is cleared as well.
        gameplay.state = TGamePlay::stateStartGameOver;
        gameplay.generalCounter.Clear();
        // Zeroed for each case, so a value found afterwards comes from this game's end and not
        // from the case before.
        TimeClockStopValue = 0;
        ASSERT_TRUE(TickUntil([] { return gameplay.state == TGamePlay::stateShowGameFinishedMessage; }));
        Ticks(2);
        ASSERT_TRUE(VictoryParticles);
        EXPECT_NE(TimeClockStopValue, 0) << "the game's end stops the stopwatch";
        EXPECT_EQ(states.disableButtons, 1);
        // The menu button does nothing now.
        ClickMenuButton();
        EXPECT_EQ(PauseMenu().Active, 0);
        if (c.button) {
            ClickButton(*gameplay.GameOverMenu, c.button);
        } else {
            PressKey(13);
        }
        // Every way out of the results, by button or by Enter, has to drop the particle list.
        EXPECT_FALSE(VictoryParticles);
        if (c.destination) {
            EXPECT_EQ(Game->DestinationTScreen, *c.destination);
            EXPECT_EQ(Game->GameFade->Out, 1);
            Ticks(110);
            EXPECT_EQ(Game->CurrentTScreen, *c.destination);
        } else {
            EXPECT_EQ(gameplay.state, TGamePlay::stateStartShowUsers);
            EXPECT_EQ(gameplay.numPlayers, 2);
            EXPECT_EQ(states.stateFinished, 0);
            EXPECT_EQ(states.disableButtons, 0);
        }
    }
}

TEST_F(TableOverlay, AfterTheEndTheMenuButtonWorksOnceAQuestionHasClosed) {
    OpenTable(TGamePlay::modeNormal, {1});
    gameplay.state = TGamePlay::stateStartGameOver;
    gameplay.generalCounter.Clear();
    ASSERT_TRUE(TickUntil([] { return states.stateFinished == 1; }));
    PressKey(27);
    Tick();
    ASSERT_TRUE(gameGUI->QuitInput);
    PressKey('N');
    // Closing the question frees the buttons that the game's end had disabled, while the game
    // itself stays finished. That is why the menu button works below.
    EXPECT_EQ(states.disableButtons, 0);
    EXPECT_EQ(states.stateFinished, 1);
    ClickMenuButton();
    EXPECT_EQ(PauseMenu().Active, 1);
}

TEST_F(TableOverlay, TheEndOfLevelMenuStaysHiddenUntilSetUp) {
    QVEndLevelMenu menu;
    menu.Logic(1, 1, 1);
    EXPECT_EQ(menu.Selected, 0);
    // Empties the recording, so that whatever is found after the Draw was drawn by it.
    Gfx().Clear();
    menu.Draw(1, 1, 1);
    EXPECT_TRUE(Gfx().Calls().empty());

    // -1 stands for centred: half of 800 and half of 600.
    menu.Init(-1, -1);
    EXPECT_EQ(menu.X, 400);
    EXPECT_EQ(menu.Y, 300);
    ASSERT_EQ(menu.Menu->Count(), 3);
    menu.Draw(0, 1, 1);
    // A first argument of 0 makes Draw take the next-puzzle button out of the menu, leaving two of
    // three.
    EXPECT_EQ(menu.Menu->Count(), 2);
    EXPECT_FALSE(menu.Menu->FindButton(u"nextpuzzle"));
    // The row is centred anew for the two buttons left: a width of 300 would start at 250.
    const float centred = (800.0f - static_cast<float>(menu.Menu->CalcWidth())) / 2.0f;
    EXPECT_NEAR(menu.Menu->FindButton(u"restartpuzzle")->x, centred, 1.0f);
    // A second Draw finds the button already gone and must not remove another.
    menu.Draw(0, 1, 1);
    EXPECT_EQ(menu.Menu->Count(), 2);

    QVEndLevelMenu placed;
    placed.Init(100, 50);
    EXPECT_EQ(placed.X, 100);
    EXPECT_EQ(placed.Y, 50);
    // With a given position the first button sits exactly there and nothing is centred.
    EXPECT_EQ(placed.Menu->FindButton(u"nextpuzzle")->x, 100.0f);
    EXPECT_EQ(placed.Menu->FindButton(u"nextpuzzle")->y, 50.0f);
}

}  // namespace
