#pragma once
// The game as start-up leaves it, headless: the generated data, the game
// text, the archive and its fonts, both settings files, the high-score
// lists and every screen, in a scratch data folder. StartUp then runs the
// load screen's first frame, which ends on the title. Every tick goes
// through the core with the headless clock, event pump and display.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/LoadingLists.h"
#include "app/Screens.h"
#include "core/Globals.h"
#include "core/TFixedRateLogic.h"
#include "core/TGameFade.h"
#include "graphics/Globals.h"
#include "graphics/TBitmapFont.h"
#include "graphics/TImageBank.h"
#include "platform/Files.h"
#include "resources/ConfigIni.h"
#include "resources/Globals.h"
#include "resources/QVProfile.h"
#include "resources/TGameText.h"
#include "resources/TIniFile.h"
#include "resources/TPakFileManager.h"
#include "resources/TVeviduHighScoreList.h"
#include "screens/THighScoreScreen.h"
#include "screens/TOpponentScreen.h"
#include "screens/TOptionsScreen.h"
#include "screens/TPlayScreen.h"
#include "screens/TTitleScreen.h"
#include "table/Globals.h"
#include "table/TGamePlay.h"
#include "table/TGameScreen.h"
#include "table/TState.h"
#include "widgets/Globals.h"
#include "widgets/TButton.h"
#include "widgets/TMenu.h"
#include "widgets/WidgetFixture.h"

namespace screentest {

class ScreensTest : public widgettest::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        // The fatal errors come back to the test as exceptions.
        ccGraphicalErrors = 0;
        Game->SetTextPath(Game->DataPrefix + u"data/text");
        Game->SetMusicPath(Game->DataPrefix + u"data/music");
        Game->SetEscapeSound(u"buttonclick");
        GameText = TGameText::Create(u"gametext.txt");
        ResourcesPath = Game->DataPrefix + u"data/resources/";
        pakManager = TPakFileManager::Create(ResourcesPath, u".pak");
        FontCalibri18 = pakManager->GetImageFont(u"calibri.ttf", 18, 4);
        FontCalibri20 = pakManager->GetImageFont(u"calibri.ttf", 20, 4);
        FontCalibri25 = pakManager->GetImageFont(u"calibri.ttf", 25, 4);
        FontCalibri34 = pakManager->GetImageFont(u"calibri.ttf", 34, 4);
        BitMapFont16 = TBitmapFont::Create(ResourcesPath + u"font16", -1, 1, 0, u".png");
        BitMapFont20 = TBitmapFont::Create(ResourcesPath + u"font20", -1, 1, 0, u".png");
        for (auto* bank : {&imagesGameplay, &imagesDice, &imagesOppScreen, &imagesScorecard})
            *bank = std::make_shared<TImageBank>();
        ConfigIni->FileName = Game->SubPath + u"config";
        ConfigIniFill();
        ConfigIni->Load();
        ConfigIniExtract();
        HighscoreListNormal->Create(u"yatzy", 10);
        HighscoreListNormal->Load();
        HighscoreListBrenno->Create(u"brenno", 10);
        HighscoreListBrenno->Load();
        CreateScreens();
        states.ClearAll();
    }
    void TearDown() override {
        currentProfile.reset();
        for (auto* screen : {&TitleScreen, &PlayScreen, &OptionsScreen, &OpponentScreen, &HighscoreScreen, &LoadScreen})
            screen->reset();
        GameScreen.reset();
        for (auto* bank : {&imagesGameplay, &imagesDice, &imagesOppScreen, &imagesScorecard}) (*bank)->clear();
        LoadingBarHook = nullptr;
        LoadSaveProgress = ShouldLoadProgress = 0;
        pakManager.reset();
        GameText.reset();
        FontCalibri18.reset();
        FontCalibri25.reset();
        FontCalibri34.reset();
        BitMapFont16.reset();
        BitMapFont20.reset();
        WidgetTest::TearDown();
    }

    // The end of start-up and the first frame: the load screen loads
    // everything and hands over to the title.
    void StartUp() {
        LoadData();
        Game->FixedRateLogic->Init();
        Frame(5);
    }

    std::string Profiles() const { return platform::ToUtf8(Game->ProfilePath); }
    std::string Settings() const { return coretest::ReadText(platform::ToUtf8(Game->IniFileName()) + ".ini"); }
    // A profile file without a saved game, or with the flag of one.
    // A profile file without a saved game, or with the two-seat game of the
    // fixtures in it.
    void WriteProfile(const std::string& name, int savedFlag = 0) {
        std::string bytes = {1, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0};
        if (savedFlag != 0) bytes = coretest::ReadText(std::string(ZM_TEST_FIXTURES) + "/screens/two-seat-game.dat");
        WriteFile(Profiles() + name + ".dat", bytes);
    }
    bool HasProfile(const std::string& name) const { return coretest::Exists(Profiles() + name + ".dat"); }
    // The name the settings remember, as a run before this one left it.
    void Remember(const String& name) {
        Game->ProfileName = name;
        Game->IniUpdate(0);
    }

    static std::shared_ptr<TTitleScreen> Title() { return std::static_pointer_cast<TTitleScreen>(TitleScreen); }
    static std::shared_ptr<TOpponentScreen> Opponents() {
        return std::static_pointer_cast<TOpponentScreen>(OpponentScreen);
    }
    static std::shared_ptr<THighScoreScreen> HighScores() {
        return std::static_pointer_cast<THighScoreScreen>(HighscoreScreen);
    }
    static std::shared_ptr<TOptionsScreen> Options() { return std::static_pointer_cast<TOptionsScreen>(OptionsScreen); }
    static std::shared_ptr<TPlayScreen> Variants() { return std::static_pointer_cast<TPlayScreen>(PlayScreen); }

    // Frames of 5 ms until the screen is current and no fade runs; false
    // when that takes more than two seconds.
    // The destination is forgotten then, so that the next one shows.
    bool ReachScreen(const std::shared_ptr<TScreen>& screen) {
        for (int i = 0; i < 400; ++i) {
            if (Game->CurrentTScreen == screen && Game->GameFade->Active == 0) {
                Game->DestinationTScreen = nullptr;
                return true;
            }
            Frame(5);
        }
        return false;
    }
    // The pointer moves there, and the system cursor with it: in a window
    // the game's pointer follows the cursor between events.
    void MoveTo(int x, int y) {
        auto& display = *services.display;
        display.cursorX = display.cursorY = 0;
        Game->Mouse->UpdateCoords();
        display.cursorX = x - Game->Mouse->x;
        display.cursorY = Game->Mouse->y - y;
        WidgetTest::MoveTo(x, y);
    }
    void ClickAt(int x, int y, int button = 1) {
        MoveTo(x, y);
        WidgetTest::Press(button);
    }
    // A left press held over a frame, as the click tracker counts one.
    void HeldClickAt(int x, int y) {
        MoveTo(x, y);
        Push(platform::EVENT_MOUSEDOWN, 1);
        Frame(5);
        Push(platform::EVENT_MOUSEUP, 1);
        Frame(5);
    }
    // Runs frames of 5 ms for the milliseconds.
    void Run(int ms) {
        for (int t = 0; t < ms; t += 5) Frame(5);
    }
    // A click on the middle of a menu's button, run through one frame.
    void Click(const std::shared_ptr<TMenu>& menu, const String& name) {
        auto button = menu->FindButton(name);
        ASSERT_TRUE(button) << platform::ToUtf8(name);
        ClickAt(static_cast<int>(button->x) + button->w / 2, static_cast<int>(button->y) + button->h / 2);
        Frame(5);
    }
    void Press(int key, char16_t typed = 0) {
        Key(key, typed);
        Frame(5);
    }
    // Types the text a character a tick, as the game takes it.
    void TypeText(const std::u16string& text) {
        Type(text);
        Run(5 * static_cast<int>(text.size()) + 20);
    }

    // The texts drawn in the last frame.
    std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const auto& call : Gfx().LastFrame())
            if (call.kind == platform::DrawCall::Text) texts.push_back(platform::ToUtf8(call.text));
        return texts;
    }
    bool Shows(const std::string& text) {
        for (const auto& drawn : Texts())
            if (drawn.find(text) != std::string::npos) return true;
        return false;
    }
    // The texts a bitmap font drew in the last frame, each glyph read back
    // from the place on the font's page it was cut from. Blanks draw
    // nothing and show as a longer step of the pen; a step back (the next
    // line, or the text after its shadow) starts another text.
    std::vector<std::string> BitmapTexts(const TBitmapFont& font) {
        std::map<std::pair<float, float>, int> codes;
        for (int code = 33; code < 256 && code < static_cast<int>(font.width.size()); ++code) {
            if (font.width[code] > 0)
                codes[{static_cast<float>(font.xPos[code]), static_cast<float>(font.yPos[code])}] = code;
        }
        std::vector<std::string> texts;
        double pen = 0.0;
        bool running = false;
        for (const auto& call : Gfx().LastFrame()) {
            const auto found = call.kind == platform::DrawCall::SubImage && call.image == font.Image.get()
                                   ? codes.find({call.sx, call.sy})
                                   : codes.end();
            if (found == codes.end()) {
                running = false;
                continue;
            }
            const int code = found->second;
            const double at = call.x - font.xOffset[code] * font.ScaleFactor;
            if (!running || at < pen - 1.0) {
                texts.emplace_back();
            } else if (at > pen + 1.0) {
                texts.back() += ' ';
            }
            texts.back() += static_cast<char>(code);
            pen = at + (font.xAdvance[code] + font.CharGap) * font.ScaleFactor;
            running = true;
        }
        return texts;
    }
    ::testing::AssertionResult ShowsInBitmapFont(const TBitmapFont& font, const std::string& text) {
        std::string drawn;
        for (const auto& line : BitmapTexts(font)) {
            if (line == text) return ::testing::AssertionSuccess();
            drawn += "\n  " + line;
        }
        return ::testing::AssertionFailure() << "\"" << text << "\" is not drawn; the font drew:" << drawn;
    }
};

}  // namespace screentest
