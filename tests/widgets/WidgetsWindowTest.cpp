// The widgets on the real window (under xvfb-run with Mesa's software
// renderer), driven through the platform's event queue and the core's
// event drain: a menu with one button hovered, the yes/no question over a
// dimmed table, the name prompt with a typed name, the loading display, a
// tutorial page and the options' sliders and check buttons. Screenshots go
// to the build folder's test-output for a person to look at.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>

#include "core/Globals.h"
#include "core/Input.h"
#include "core/TGame.h"
#include "core/TMousePointer.h"
#include "graphics/DrawHelpers.h"
#include "graphics/DrawingLayer.h"
#include "graphics/Globals.h"
#include "graphics/TColor.h"
#include "graphics/TGameImage.h"
#include "graphics/TImageBank.h"
#include "graphics/TShadow.h"
#include "platform/Image.h"
#include "platform/Pixmap.h"
#include "platform/Platform.h"
#include "platform/System.h"
#include "resources/FileHelpers.h"
#include "resources/Globals.h"
#include "resources/TPakFileManager.h"
#include "widgets/DialogFactories.h"
#include "widgets/Globals.h"
#include "widgets/QVLoadingScreen.h"
#include "widgets/QVTutorial.h"
#include "widgets/TDialogTextInput.h"
#include "widgets/TDialogYesNo.h"
#include "widgets/TLoadingBar.h"
#include "widgets/TMenu.h"
#include "widgets/TSlider.h"
#include "widgets/TTextInput.h"

#include "NamePrompt.h"

namespace {

const std::string output = ZM_TEST_OUTPUT;

void SilentAlert(const String&, const String&) {}

int Brightness(uint32_t p) { return int((p >> 16) & 0xFF) + int((p >> 8) & 0xFF) + int(p & 0xFF); }

// Mean brightness of a rectangle of the screen.
double MeanBrightness(const platform::Pixmap& screen, int x, int y, int w, int h) {
    double sum = 0;
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) sum += Brightness(screen.ReadPixel(i, j));
    return sum / (w * h);
}

class WidgetsWindow : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(platform::InstallRealServices());
        ASSERT_TRUE(platform::GetDisplay().Open(800, 600, 0, 60));
        gfx_ = &platform::GetDisplay().GetRenderer();
        ccGraphicalErrors = 0;
        ccWriteErrors = 0;
        platform::SetAlertHook(&SilentAlert);
        platform::SetMaskColor(250, 95, 225);
        platform::AutoMidHandle(true);
        savedGame_ = Game;
        Game = std::make_shared<TGame>();
        Game->CurrentSpeed = 1.0f;
        Delta = 1.0f;
        const String data = platform::FromUtf8(std::string(ZM_RESOURCES_DIR) + "/");
        Game->DataPrefix = data;
        Game->SetImagePath(data + u"data/graphics");
        Game->SetSoundPath(data + u"data/sound");
        Game->SetMenuPath(data + u"data/menus");
        images->SetPath(Game->ImagePath);
        images->Load(u"inputlong", String(), -1, 1);
        pakManager = TPakFileManager::Create(data + u"data/resources/", u".pak");
        FontCalibri20 = pakManager->GetImageFont(u"calibri.ttf", 20, 4);
        Game->Mouse->Load(u"pointer");
        FlushKeys();
        std::filesystem::create_directories(output);
    }
    void TearDown() override {
        images->clear();
        FontCalibri20.reset();
        pakManager.reset();
        Game = savedGame_;
        platform::SetAlertHook(nullptr);
        platform::GetDisplay().Close();
    }

    // One logic tick's input: the core's drain of the platform queue. The
    // pointer stays where the test put it, whatever the X server's cursor
    // does.
    void Tick(const std::function<void()>& manage) {
        Game->Mouse->ClearMouseHit();
        Game->DoPeekEvent();
        Game->Mouse->x = pointerX_;
        Game->Mouse->y = pointerY_;
        manage();
    }
    void PointAt(int x, int y) {
        pointerX_ = x;
        pointerY_ = y;
    }
    void Post(int id, int data = 0, int x = 0, int y = 0) { platform::Events().Post({id, data, x, y}); }

    void Background(const char16_t* picture) {
        gfx_->SetClsColor(0, 0, 0);
        gfx_->Cls();
        auto image = ccLoadPakBitmap(picture, -1);
        image->SetHandle(0.0f, 0.0f);
        gfx_->SetBlend(blendSolid);
        gfx_->SetColor(255, 255, 255);
        gfx_->SetAlpha(1.0f);
        gfx_->DrawImage(*image, 0.0f, 0.0f, 0);
        gfx_->SetBlend(blendAlpha);
    }
    void Table() {
        Background(u"gamescreen1.jpg");
        auto tray = TGameImage::Create(Game->ImagePath + u"table2.png", -1, 1);
        tray->Draw(549.0f, 287.0f);
        auto card = TGameImage::Create(Game->ImagePath + u"scorecard1.png", -1, 0);
        card->Draw(8.0f, 44.0f);
    }
    platform::Pixmap Shoot(const std::string& name, bool pointer = true) {
        if (pointer) Game->Mouse->Draw();
        platform::Pixmap screen = gfx_->GrabScreen(0, 0, 800, 600);
        EXPECT_TRUE(platform::SavePixmapPNG(screen, output + "/widgets-" + name + ".png"));
        gfx_->Flip(false);
        return screen;
    }

    platform::Renderer* gfx_ = nullptr;

private:
    std::shared_ptr<TGame> savedGame_;
    int pointerX_ = 0, pointerY_ = 0;
};

TEST_F(WidgetsWindow, AMenuGrowsTheButtonUnderThePointer) {
    auto menu = TMenu::Create(u"buttonMO", u"buttonclick", 0.0f, 0.0f, 10);
    for (const char16_t* name : {u"play", u"options", u"highscore", u"Exit"})
        menu->AddNew(name, String(name) + u"MO", String(), 0, 0, 1)->ScaleOnMOMax = 1.15f;
    menu->AddQuick(u"changeplayer", String());
    menu->Centre();
    menu->SetY(menu->y + 90.0f);
    auto options = menu->FindButton(u"options");
    PointAt(static_cast<int>(options->x) + 60, static_cast<int>(options->y) + 20);
    for (int i = 0; i < 8; ++i) Tick([&] { menu->Manage(0.0f, 0.0f); });
    EXPECT_EQ(menu->MouseOverName, u"OPTIONS");
    Background(u"titlescreen.jpg");
    menu->Draw(0.0f, 0.0f);
    const auto screen = Shoot("menu-hover");
    // The hovered button has grown past its own left edge; the others have not.
    auto play = menu->FindButton(u"play");
    EXPECT_GT(Brightness(screen.ReadPixel(static_cast<int>(options->x) - 12, static_cast<int>(options->y) + 26)),
              Brightness(screen.ReadPixel(static_cast<int>(play->x) - 12, static_cast<int>(play->y) + 26)) + 150);
}

TEST_F(WidgetsWindow, TheQuestionStandsOverTheDimmedTable) {
    auto question = vqMakeDialogYesNo(u"Do you really want to leave this game?");
    auto yes = question->Menu->FindButton(u"Yes");
    PointAt(static_cast<int>(yes->x) + 30, static_cast<int>(yes->y) + 20);
    for (int i = 0; i < 3; ++i) Tick([&] { question->Manage(); });
    Table();
    const auto bright = gfx_->GrabScreen(0, 0, 800, 600);
    ccDimScreen(0.5f);
    const auto dimmed = gfx_->GrabScreen(0, 0, 800, 600);
    question->Draw();
    const auto screen = Shoot("question-dimmed");
    EXPECT_LT(MeanBrightness(screen, 560, 480, 200, 60), MeanBrightness(bright, 560, 480, 200, 60) * 0.6);
    // The panel is drawn over the dim, centred, with the question in white.
    EXPECT_EQ(question->x, 100);
    EXPECT_GT(std::abs(MeanBrightness(screen, 300, 330, 200, 10) - MeanBrightness(dimmed, 300, 330, 200, 10)), 30.0);
}

TEST_F(WidgetsWindow, TheNamePromptShowsWhatWasTyped) {
    auto prompt = widgettest::MakeNamePrompt(true, nullptr);
    PointAt(560, 420);
    for (char16_t c : std::u16string(u"zo\u00eb")) {
        Post(platform::EVENT_KEYDOWN, c == u'\u00eb' ? 69 : c - u'a' + 65);
        Post(platform::EVENT_KEYCHAR, c);
    }
    for (int i = 0; i < 6; ++i) Tick([&] { prompt->Manage(); });
    EXPECT_EQ(prompt->TextInput->Text, u"zo\u00eb");
    Background(u"titlescreen.jpg");
    prompt->Draw();
    const auto screen = Shoot("name-prompt");
    // White letters in the black box, 100 pixels in from the panel's edge.
    const int y = prompt->TextInput->Y + 10;
    int lit = 0;
    for (int x = prompt->x + 100; x < prompt->x + 140; ++x) lit += Brightness(screen.ReadPixel(x, y)) > 500 ? 1 : 0;
    EXPECT_GT(lit, 3);
    EXPECT_LT(Brightness(screen.ReadPixel(prompt->x + 300, y)), 60) << "the box is dark past the name";
    prompt->Kill();
    Game->BlockKeys = 0;
}

TEST_F(WidgetsWindow, TheLoadingDisplayFillsItsBarStepByStep) {
    LoadingScreen->SpecialLoad(String(), u"loadingbar.png", u"loading.png");
    LoadingScreen->LoadingBar->Centre(ScreenHeight - 175);
    LoadingScreen->LoadingBar->Mode = 1;
    LoadingScreen->SetSteps(15);
    for (int step = 0; step < 7; ++step) LoadingScreen->Progress();
    LoadingScreen->Draw();
    // Loading presents its own frames, without the pointer.
    const auto screen = Shoot("loading", false);
    const auto& bar = *LoadingScreen->LoadingBar;
    const int y = bar.y + bar.h / 2;
    EXPECT_GT(Brightness(screen.ReadPixel(bar.x + bar.w / 4, y)), Brightness(screen.ReadPixel(bar.x + bar.w * 3 / 4, y)) + 150)
        << "filled at the left, empty at the right";
    EXPECT_GT(MeanBrightness(screen, 350, 280, 100, 30), 60.0) << "the caption in the middle";
}

TEST_F(WidgetsWindow, ATutorialPageWithItsCloseButton) {
    QVTutorial tutorial;
    tutorial.Init(0, 1, u"tutorial4", String());
    tutorial.posx = tutorial.posy = 0;
    tutorial.menu->FindButton(u"tutclose")->y = 412.0f;
    PointAt(430, 428);
    Tick([&] { tutorial.Logic(); });
    Table();
    tutorial.Draw();
    const auto screen = Shoot("tutorial");
    EXPECT_GT(MeanBrightness(screen, 380, 420, 40, 20), 300.0) << "the gold close button";
}

TEST_F(WidgetsWindow, TheOptionsSlidersAndCheckButtons) {
    auto music = TSlider::CreateSpecial(u"slider", u"marker", 346, 163, 22, u"musicslider", 0);
    auto sound = TSlider::CreateSpecial(u"slider", u"marker", 346, 219, 22, u"soundslider", 0);
    sound->SetValue(80);
    auto checks = TMenu::Create(u"buttonMO", u"buttonclick", 0.0f, 0.0f, 10);
    vqAddCheckButton(*checks, 1, u"fullscreen");
    vqAddCheckButton(*checks, 0, u"showtutorial");
    checks->CentreHoriz();
    checks->SetY(265.0f);
    auto ok = TMenu::Create(u"buttonMO", u"buttonclick", 0.0f, 0.0f, 10);
    ok->AddNew(u"oksmall", u"oksmallMO", u"ok", 0, 0, 1)->OKButton = 1;
    ok->Centre();
    ok->SetY(ok->y + 260.0f);
    // Dragging the music marker to the left quarter.
    PointAt(346 + 22 + 39, 170);
    Post(platform::EVENT_MOUSEDOWN, 1);
    Tick([&] {
        music->Manage();
        checks->Manage(0.0f, 0.0f);
    });
    Post(platform::EVENT_MOUSEUP, 1);
    PointAt(400, 285);
    for (int i = 0; i < 3; ++i) Tick([&] { checks->Manage(0.0f, 0.0f); });
    EXPECT_EQ(music->Value, 25);
    EXPECT_EQ(checks->MouseOverName, u"FULLSCREEN");
    Background(u"playscreen.jpg");
    auto musicLabel = TGameImage::Create(Game->ImagePath + u"music.png", -1, 0);
    auto soundLabel = TGameImage::Create(Game->ImagePath + u"sound.png", -1, 0);
    musicLabel->Draw(180.0f, 151.0f);
    soundLabel->Draw(180.0f, 207.0f);
    music->Draw();
    sound->Draw();
    checks->Draw(0.0f, 0.0f);
    ok->Draw(0.0f, 0.0f);
    const auto screen = Shoot("options");
    EXPECT_GT(MeanBrightness(screen, music->DotX + 4, 168, 8, 12), 300.0) << "the gold marker";
}

}  // namespace
