// The options screen's controls and what each saves when, and the
// high-score screen's lists, sliding rows and clearing.
#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "graphics/TSlideLineList.h"
#include "resources/ConfigIni.h"
#include "widgets/TDialogYesNo.h"
#include "widgets/TSlider.h"

namespace {

class MenuScreensTest : public screentest::ScreensTest {
protected:
    // The profile and the remembered name are written before StartUp, so that it finds a known
    // player. The tests then begin at the title menu.
    void SetUp() override {
        ScreensTest::SetUp();
        WriteProfile("Anna");
        Remember(u"Anna");
        StartUp();
        Run(50);
    }
    // Reads the file from disk at each call, so it shows what has been saved and not what is only
    // in memory.
    std::string ConfigFile() const { return coretest::ReadText(platform::ToUtf8(Game->SubPath) + "config.ini"); }
    // A held press on the slider's bar at the given value.
    void DragTo(const TSlider& slider, int value) {
        // The value is a percentage of the bar between its borders. With a width of 220 and a
        // border of 10, the value 80 lands 10 + 80 * 200 / 100 = 170 pixels from the slider's left
        // edge. The division rounds down, so the slider may end up one off the value asked for.
        const int x = static_cast<int>(slider.x) + slider.Border + value * (slider.w - 2 * slider.Border) / 100;
        MoveTo(x, static_cast<int>(slider.y) + slider.h / 2);
        Push(platform::EVENT_MOUSEDOWN, 1);
        // A frame has to pass between press and release, so that the slider is seen held at this
        // point.
        Frame(5);
        Push(platform::EVENT_MOUSEUP, 1);
        Frame(5);
    }
};

TEST_F(MenuScreensTest, OptionsActAtOnceAndOKSavesBothFiles) {
    Click(Title()->Menu, u"options");
    ASSERT_TRUE(ReachScreen(OptionsScreen));
    auto options = Options();
    EXPECT_EQ(options->MusicSlider->Value, Game->MusicVolume);
    const std::string settingsBefore = Settings();

    DragTo(*options->MusicSlider, 80);
    DragTo(*options->SoundSlider, 20);
    // The values reached are kept and used from here on, since rounding to whole pixels can make
    // them differ from 80 and 20.
    const int music = options->MusicSlider->Value, sound = options->SoundSlider->Value;
    EXPECT_NEAR(music, 80, 1);
    EXPECT_NEAR(sound, 20, 1);
    EXPECT_EQ(Game->MusicVolume, music) << "at once";
    EXPECT_EQ(Game->SoundVolume, sound);
    EXPECT_EQ(Settings(), settingsBefore) << "not saved yet";
    Press(27);
    ASSERT_TRUE(ReachScreen(TitleScreen));
    EXPECT_EQ(Game->MusicVolume, music) << "Escape keeps the volumes in effect";
    EXPECT_EQ(Settings(), settingsBefore) << "and saves nothing";

    Click(Title()->Menu, u"options");
    ASSERT_TRUE(ReachScreen(OptionsScreen));
    options = Options();
    EXPECT_EQ(options->MusicSlider->Value, music) << "the controls show the settings on arrival";
    // Tutorials partly off show as on; a click turns all five off, the next on.
    ShowTutorial2 = 0;
    Click(options->OptionsMenu, u"showtutorial");
    for (int flag : {ShowTutorial1, ShowTutorial2, ShowTutorial3, ShowTutorial4, ShowTutorial5}) EXPECT_EQ(flag, 0);
    Click(options->OptionsMenu, u"showtutorial");
    for (int flag : {ShowTutorial1, ShowTutorial2, ShowTutorial3, ShowTutorial4, ShowTutorial5}) EXPECT_EQ(flag, 1);
    // The third click leaves the tutorials off, so the zeros looked for in the file differ from
    // the ones in effect just before.
    Click(options->OptionsMenu, u"showtutorial");
    Click(options->Menu, u"ok");
    // OK has only named the next screen here. The files are read before ReachScreen runs, which
    // shows that the click saved them and not the arrival at the title.
    EXPECT_EQ(Game->DestinationTScreen, TitleScreen);
    // The line end is part of the search so that the whole number must match: without it, 8 would
    // also be found in 80.
    EXPECT_NE(Settings().find("MUSIC VOLUME=" + std::to_string(music) + "\r\n"), std::string::npos);
    EXPECT_NE(Settings().find("SOUND VOLUME=" + std::to_string(sound) + "\r\n"), std::string::npos);
    EXPECT_NE(ConfigFile().find("SHOWTUTORIAL1=0\r\n"), std::string::npos);
    EXPECT_NE(ConfigFile().find("SHOWTUTORIAL5=0\r\n"), std::string::npos);
    EXPECT_TRUE(coretest::Exists(platform::ToUtf8(Game->SubPath) + "inichanged.dat"));
    EXPECT_TRUE(ReachScreen(TitleScreen));
    EXPECT_EQ(Game->MusicChannel->Playing(), 1) << "the title music played on throughout";
}

TEST_F(MenuScreensTest, TheFullScreenCheckSwitchesAndSavesAtOnce) {
    Click(Title()->Menu, u"options");
    ASSERT_TRUE(ReachScreen(OptionsScreen));
    auto options = Options();
    ASSERT_EQ(Game->FullScreen, 0);
    Click(options->OptionsMenu, u"fullscreen");
    EXPECT_EQ(Game->FullScreen, 1);
    // Neither OK nor a change of screen comes before this, so the click on the check alone wrote
    // the setting.
    EXPECT_NE(Settings().find("FULL SCREEN=1\r\n"), std::string::npos);
    const auto button = options->OptionsMenu->FindButton(u"fullscreen");
    ASSERT_TRUE(button);
    EXPECT_EQ(button->name, String(u"FULLSCREEN")) << "reloaded with its name kept";
}

TEST_F(MenuScreensTest, HoldingTheSoundSliderClicksFourTimesASecond) {
    Click(Title()->Menu, u"options");
    ASSERT_TRUE(ReachScreen(OptionsScreen));
    auto slider = Options()->SoundSlider;
    MoveTo(static_cast<int>(slider->x) + slider->w / 2, static_cast<int>(slider->y) + slider->h / 2);
    Push(platform::EVENT_MOUSEDOWN, 1);
    // The slider has no sound of its own in this test: its clicks are counted on the OK button's
    // click sound.
    auto click = Options()->Menu->FindButton(u"ok")->SoundClick;
    int clicks = 0;
    // A click is noticed by a change of this time, so the value before the first counted frame is
    // needed to compare with.
    int last = Options()->LastClickTime;
    // A second of the system clock (each frame also sleeps its 3 ms).
    const int start = services.clock->Millisecs();
    while (services.clock->Millisecs() - start < 1000) {
        const int t = services.clock->Millisecs() - start;
        // Stopping the sounds before every frame lets the check below count only a click started
        // in that frame.
        StopSounds();
        Frame(5);
        if (Options()->LastClickTime != last) {
            ++clicks;
            last = Options()->LastClickTime;
            EXPECT_EQ(PlayingOf(click), 1) << "the click at " << t << " ms";
        }
    }
    // The button is let go only after the counting has ended, so the slider was held for the whole
    // second and the release cannot add a click.
    Push(platform::EVENT_MOUSEUP, 1);
    EXPECT_EQ(clicks, 4);
}

TEST_F(MenuScreensTest, HighScoreRowsSlideInAndClearingResetsOnlyTheListShown) {
    HighscoreListNormal->clear();
    HighscoreListNormal->Add(u"Anna", 312);
    HighscoreListNormal->Add(u"Bob", 250);
    HighscoreListNormal->Save();
    HighscoreListBrenno->clear();
    HighscoreListBrenno->Add(u"Cleo", 500);
    HighscoreListBrenno->Save();
    // Taken after the save, as the exact text that must still be in this file once the other list
    // has been cleared.
    const std::string brennoFile = coretest::ReadText(platform::ToUtf8(HighscoreListBrenno->filepath));

    Click(Title()->Menu, u"highscore");
    ASSERT_TRUE(ReachScreen(HighscoreScreen));
    auto screen = HighScores();
    EXPECT_EQ(screen->CurrentHighScoreList, HighscoreListNormal) << "every visit begins with five dice";
    ASSERT_EQ(screen->SlideLines->Count(), 2);
    // Gives the rows time to finish sliding, since the positions checked below are those where
    // they come to rest.
    Run(1500);
    EXPECT_TRUE(Shows("Anna"));
    EXPECT_TRUE(Shows("312"));
    auto rows = screen->SlideLines->Items();
    EXPECT_FLOAT_EQ(rows[0]->GetX(), 150.0f);
    EXPECT_FLOAT_EQ(rows[1]->GetY(), 225.0f);

    Click(screen->GameMenu, u"brenno");
    EXPECT_EQ(screen->CurrentHighScoreList, HighscoreListBrenno);
    // Going to the other list and back leaves the five dice list shown, which is the one the
    // clearing below must act on.
    Click(screen->GameMenu, u"yatzy");
    // The rows are fetched again because choosing a list starts them anew.
    rows = screen->SlideLines->Items();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_LT(rows[1]->GetX(), 0.0f) << "the rows start again from off the screen";

    Click(screen->Menu, u"clear");
    // ClearHighscore is set only while the question is open, so the test uses it to tell whether
    // an answer closed it.
    ASSERT_TRUE(screen->ClearHighscore);
    EXPECT_TRUE(Shows("Do you really want to clear this high-score list?"));
    Press(78, u'n');
    EXPECT_FALSE(screen->ClearHighscore);
    EXPECT_EQ(HighscoreListNormal->size(), 2u) << "No leaves the list";
    Click(screen->Menu, u"clear");
    Press(13, u'\r');
    ASSERT_FALSE(screen->ClearHighscore);
    std::vector<int> scores;
    for (const auto& entry : *HighscoreListNormal) scores.push_back(entry.score);
    // Clearing does not leave the list empty: ten default scores take the place of 312 and 250.
    EXPECT_EQ(scores, (std::vector<int>{200, 170, 150, 130, 110, 90, 70, 50, 30, 10}));
    // Reads the list back from its file. Had the reset not been saved, the two old entries would
    // return.
    HighscoreListNormal->Load();
    EXPECT_EQ(HighscoreListNormal->size(), 10u) << "saved";
    EXPECT_EQ(coretest::ReadText(platform::ToUtf8(HighscoreListBrenno->filepath)), brennoFile);
    // The screen was not left in between, so the ten rows show that clearing also rebuilt what is
    // displayed.
    EXPECT_EQ(screen->SlideLines->Count(), 10);

    // Escape still leads back to the title after the question.
    Run(50);
    Press(27);
    EXPECT_EQ(Game->DestinationTScreen, TitleScreen);
    EXPECT_TRUE(ReachScreen(TitleScreen));
}

TEST_F(MenuScreensTest, EnterLeavesTheHighScoresButNotWhileTheQuestionIsOpen) {
    Click(Title()->Menu, u"highscore");
    ASSERT_TRUE(ReachScreen(HighscoreScreen));
    auto screen = HighScores();
    Click(screen->Menu, u"clear");
    ASSERT_TRUE(screen->ClearHighscore);
    Press(27);
    EXPECT_FALSE(screen->ClearHighscore) << "Escape answers No";
    // The Escape that answered the question must not also reach the screen, where it would lead
    // back to the title.
    EXPECT_EQ(Game->DestinationTScreen, nullptr);
    Run(20);
    // With the question gone, Enter acts on the screen itself and leaves it, where before it would
    // have answered Yes.
    Press(13, u'\r');
    EXPECT_EQ(Game->DestinationTScreen, TitleScreen);
}

}  // namespace
