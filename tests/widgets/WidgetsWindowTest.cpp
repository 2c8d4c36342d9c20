// The widgets on the real window (under xvfb-run with Mesa's software
// renderer), driven through the platform's event queue and the core's
// event drain: a menu with one button hovered, the yes/no question over a
// dimmed table, the name prompt with a typed name, the loading display, a
// tutorial page, the options' sliders and check buttons, and the ready-made
// check buttons, message box and save-game prompt; and the less common
// widgets: a tool-tip, the save-file chooser with its question, the level
// browser, the wait overlay and the fill slider. Screenshots go to the
// build folder's test-output for a person to look at.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "core/DrawingLayer.h"
#include "core/Globals.h"
#include "core/Input.h"
#include "core/TGame.h"
#include "core/TMousePointer.h"
#include "graphics/DrawHelpers.h"
#include "graphics/Globals.h"
#include "graphics/TBitmapFont.h"
#include "graphics/TBox.h"
#include "graphics/TColor.h"
#include "graphics/TFont.h"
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
#include "widgets/QVGenerateScreen.h"
#include "widgets/QVLevelList.h"
#include "widgets/QVListBox.h"
#include "widgets/QVLoadingScreen.h"
#include "widgets/QVSlider.h"
#include "widgets/QVTutorial.h"
#include "widgets/TDialogOK.h"
#include "widgets/TDialogTextInput.h"
#include "widgets/TDialogYesNo.h"
#include "widgets/TLabel.h"
#include "widgets/TLoadingBar.h"
#include "widgets/TMenu.h"
#include "widgets/TSaveGameManager.h"
#include "widgets/TSlider.h"
#include "widgets/TTextInput.h"
#include "widgets/TToolTip.h"

#include "NamePrompt.h"

namespace {

// Draws the widgets in a real 800 by 600 window and checks them by the brightness of the pixels on
// the screen. A test builds its widgets, sets a pointer position, posts events and runs Tick,
// which drains the queue before it calls the widgets' own management. It then paints a background
// and the widgets over it, and Shoot grabs the picture, saves it and only then flips the display.
// The thresholds are deliberately coarse, comparing areas or leaving wide margins rather than
// matching exact colours. The fixture installs a game object of its own for each test and puts the
// earlier one back afterwards.
const std::string output = ZM_TEST_OUTPUT;

// Takes the place of the platform's alert during a test and does nothing with the message.
void SilentAlert(const String&, const String&) {}

// The sum of red, green and blue, from 0 for black to 765 for white; the alpha byte is left out.
// The thresholds in the tests are on this scale.
int Brightness(uint32_t p) { return int((p >> 16) & 0xFF) + int((p >> 8) & 0xFF) + int(p & 0xFF); }

// Mean brightness of a rectangle of the screen.
double MeanBrightness(const platform::Pixmap& screen, int x, int y, int w, int h) {
    // The result is on the same scale of 0 to 765. The rectangle must not be empty, as the sum is
    // divided by its area.
    double sum = 0;
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) sum += Brightness(screen.ReadPixel(i, j));
    return sum / (w * h);
}

class WidgetsWindow : public ::testing::Test {
protected:
    void SetUp() override {
        // These are fatal checks: without services or a window, the test body is not run.
        ASSERT_TRUE(platform::InstallRealServices());
        ASSERT_TRUE(platform::GetDisplay().Open(800, 600, 0, 60));
        gfx_ = &platform::GetDisplay().GetRenderer();
        ccGraphicalErrors = 0;
        ccWriteErrors = 0;
        platform::SetAlertHook(&SilentAlert);
        platform::SetMaskColor(250, 95, 225);
        platform::AutoMidHandle(true);
        // The game object is a global that other code reads, so the present one is kept here for
        // TearDown to restore.
        savedGame_ = Game;
        Game = std::make_shared<TGame>();
        // With the speed and the delta at 1, every management call counts as one whole tick, which
        // the tick counts in the tests rely on.
        Game->CurrentSpeed = 1.0f;
        Delta = 1.0f;
        const String data = platform::FromUtf8(std::string(ZM_RESOURCES_DIR) + "/");
        Game->DataPrefix = data;
        Game->SetImagePath(data + u"data/graphics");
        Game->SetSoundPath(data + u"data/sound");
        Game->SetMenuPath(data + u"data/menus");
        images->SetPath(Game->ImagePath);
        // The panel that the ready-made dialogs look up by name; it has to be in the bank before
        // such a dialog is made.
        images->Load(u"inputlong", String(), -1, 1);
        // The archive has to be set up before anything is fetched from it, such as the font on the
        // next line or the pictures that Background loads.
        pakManager = TPakFileManager::Create(data + u"data/resources/", u".pak");
        FontCalibri20 = pakManager->GetImageFont(u"calibri.ttf", 20, 4);
        Game->Mouse->Load(u"pointer");
        // Keys left over from an earlier test would otherwise be typed into this one's fields.
        FlushKeys();
        std::filesystem::create_directories(output);
    }
    void TearDown() override {
        // Pictures, font and archive are given up while the display is still open, and the display
        // is closed last.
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
        // The order matters. Clicks of the last tick are cleared first, so that each is seen for
        // one tick; then the queue brings the new ones, and the pointer is overwritten after the
        // drain, because a move event in it would win otherwise.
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
    // Only puts the event in the queue; a widget learns of it in the next Tick.
    void Post(int id, int data = 0, int x = 0, int y = 0) { platform::Events().Post({id, data, x, y}); }

    void Background(const char16_t* picture) {
        gfx_->SetClsColor(0, 0, 0);
        gfx_->Cls();
        auto image = ccLoadPakBitmap(picture, -1);
        // Pictures get their handle in the middle by default here, as SetUp asks for it, so a
        // full-screen picture needs it moved to the corner to be drawn from (0, 0).
        image->SetHandle(0.0f, 0.0f);
        // The background replaces what is there, with full colour and alpha whatever was drawn
        // before. Alpha blending is set again at the end, since the widgets are drawn over it.
        gfx_->SetBlend(blendSolid);
        gfx_->SetColor(255, 255, 255);
        gfx_->SetAlpha(1.0f);
        gfx_->DrawImage(*image, 0.0f, 0.0f, 0);
        gfx_->SetBlend(blendAlpha);
    }
    // A busy game scene, drawn so that tests of dimming have something bright to compare with.
    void Table() {
        Background(u"gamescreen1.jpg");
        auto tray = TGameImage::Create(Game->ImagePath + u"table2.png", -1, 1);
        tray->Draw(549.0f, 287.0f);
        auto card = TGameImage::Create(Game->ImagePath + u"scorecard1.png", -1, 0);
        card->Draw(8.0f, 44.0f);
    }
    platform::Pixmap Shoot(const std::string& name, bool pointer = true) {
        if (pointer) Game->Mouse->Draw();
        // The grab comes before the flip, because the contents of the back buffer are not
        // dependable after it.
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
    // Moved before the button's position is read, so that the pointer is aimed at the final place.
    menu->SetY(menu->y + 90.0f);
    auto options = menu->FindButton(u"options");
    PointAt(static_cast<int>(options->x) + 60, static_cast<int>(options->y) + 20);
    // Several ticks, because the button grows step by step towards its largest scale of 1.15.
    for (int i = 0; i < 8; ++i) Tick([&] { menu->Manage(0.0f, 0.0f); });
    EXPECT_EQ(menu->MouseOverName, u"OPTIONS");
    Background(u"titlescreen.jpg");
    menu->Draw(0.0f, 0.0f);
    const auto screen = Shoot("menu-hover");
    // The hovered button has grown past its own left edge; the others have not.
    auto play = menu->FindButton(u"play");
    // Both samples lie 12 pixels to the left of a button's resting edge and at the same height, so
    // only a button that has grown can light its sample up. The margin of 150 keeps differences in
    // the background from deciding it.
    EXPECT_GT(Brightness(screen.ReadPixel(static_cast<int>(options->x) - 12, static_cast<int>(options->y) + 26)),
              Brightness(screen.ReadPixel(static_cast<int>(play->x) - 12, static_cast<int>(play->y) + 26)) + 150);
}

TEST_F(WidgetsWindow, TheQuestionStandsOverTheDimmedTable) {
    auto question = vqMakeDialogYesNo(u"Do you really want to leave this game?");
    auto yes = question->Menu->FindButton(u"Yes");
    PointAt(static_cast<int>(yes->x) + 30, static_cast<int>(yes->y) + 20);
    for (int i = 0; i < 3; ++i) Tick([&] { question->Manage(); });
    Table();
    // Taken before the dimming, as the screen is painted over in place and could not be compared
    // later.
    const auto bright = gfx_->GrabScreen(0, 0, 800, 600);
    ccDimScreen(0.5f);
    const auto dimmed = gfx_->GrabScreen(0, 0, 800, 600);
    question->Draw();
    const auto screen = Shoot("question-dimmed");
    // This patch lies away from the panel. Dimming by 0.5 should leave about half the brightness,
    // and 0.6 allows for rounding.
    EXPECT_LT(MeanBrightness(screen, 560, 480, 200, 60), MeanBrightness(bright, 560, 480, 200, 60) * 0.6);
    // The panel is drawn over the dim, centred, with the question in white.
    EXPECT_EQ(question->x, (800 - question->w) / 2);
    // Compared with the dimmed picture and not the bright one, so the difference must come from
    // the panel and not from the dimming.
    EXPECT_GT(std::abs(MeanBrightness(screen, 300, 330, 200, 10) - MeanBrightness(dimmed, 300, 330, 200, 10)), 30.0);
}

TEST_F(WidgetsWindow, TheNamePromptShowsWhatWasTyped) {
    auto prompt = widgettest::MakeNamePrompt(true, nullptr);
    PointAt(560, 420);
    for (char16_t c : std::u16string(u"zo\u00eb")) {
        // Key codes of letters start at 65 for 'a', so 'z' gives 25 + 65 = 90. The accented letter
        // is outside that range and is sent with the key of a plain 'e', 69; the text comes from
        // the character event.
        Post(platform::EVENT_KEYDOWN, c == u'\u00eb' ? 69 : c - u'a' + 65);
        Post(platform::EVENT_KEYCHAR, c);
    }
    // The field takes one character a tick, so six ticks are enough for three letters.
    for (int i = 0; i < 6; ++i) Tick([&] { prompt->Manage(); });
    EXPECT_EQ(prompt->TextInput->Text, u"zo\u00eb");
    Background(u"titlescreen.jpg");
    prompt->Draw();
    const auto screen = Shoot("name-prompt");
    // White letters in the black box, 100 pixels in from the panel's edge.
    const int y = prompt->TextInput->Y + 10;
    int lit = 0;
    // Counts along one row of 40 pixels instead of testing one point, because where the strokes
    // fall depends on the shapes of the letters.
    for (int x = prompt->x + 100; x < prompt->x + 140; ++x) lit += Brightness(screen.ReadPixel(x, y)) > 500 ? 1 : 0;
    EXPECT_GT(lit, 3);
    EXPECT_LT(Brightness(screen.ReadPixel(prompt->x + 300, y)), 60) << "the box is dark past the name";
    // The entry was never ended with Return, so the prompt is closed by hand and the block on the
    // core's keys is lifted.
    prompt->Kill();
    Game->BlockKeys = 0;
}

TEST_F(WidgetsWindow, TheLoadingDisplayFillsItsBarStepByStep) {
    LoadingScreen->SpecialLoad(String(), u"loadingbar.png", u"loading.png");
    LoadingScreen->LoadingBar->Centre(ScreenHeight - 175);
    LoadingScreen->LoadingBar->Mode = 1;
    LoadingScreen->SetSteps(15);
    // Seven of 15 steps fill about 47 percent of the bar, which lies between the samples at one
    // quarter and three quarters.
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
    // Sets the page to the corner of the screen, so that the places used below are plain screen
    // coordinates. The close button is then put at y 412, 16 pixels above the pointer.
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
    // The slider is managed in this tick alone, while the button is held. The pointer then moves
    // on to the check buttons without changing the value.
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
    // Measured from the marker's own position, so the patch moves with the value.
    EXPECT_GT(MeanBrightness(screen, music->DotX + 4, 168, 8, 12), 300.0) << "the gold marker";
}

TEST_F(WidgetsWindow, ReadyMadeCheckButtonsAndAMessageBox) {
    // The message box takes this smaller panel, which SetUp does not load.
    images->Load(u"input", String(), -1, 1);
    auto checks = TMenu::Create(u"buttonMO", u"buttonclick", 0.0f, 0.0f, 10);
    vqAddCheckButtonV2(*checks, 1, u"music");
    vqAddCheckButtonV2(*checks, 0, u"sound");
    vqAddCheckButtonV2(*checks, 1, u"speech");
    checks->MakeRow(24);
    checks->SetY(90.0f);
    auto box = vqMakeDialogOK(u"Your game has been saved.");
    auto sound = checks->FindButton(u"sound");
    // Aims at the middle of the button, which holds whatever size its picture has and wherever the
    // row puts it.
    PointAt(static_cast<int>(sound->x) + sound->w / 2, static_cast<int>(sound->y) + sound->h / 2);
    for (int i = 0; i < 3; ++i) Tick([&] { checks->Manage(0.0f, 0.0f); });
    EXPECT_EQ(checks->MouseOverName, u"SOUND");
    Background(u"playscreen.jpg");
    checks->Draw(0.0f, 0.0f);
    box->Draw();
    const auto screen = Shoot("ready-made");
    // The message box stands centred on its panel, its caption in white.
    EXPECT_EQ(box->x, (800 - box->w) / 2);
    int white = 0;
    // One row through the caption, 12 pixels below its top. Above 700 of 765 is nearly pure white,
    // which keeps the panel's own colours from counting.
    for (int x = box->x + 40; x < box->x + box->w - 40; ++x)
        white += Brightness(screen.ReadPixel(x, static_cast<int>(box->Caption->Y) + 12)) > 700 ? 1 : 0;
    EXPECT_GT(white, 10);
    box->Close(1);
}

TEST_F(WidgetsWindow, TheSaveGamePromptNeverTakesASlash) {
    images->Load(u"input", String(), -1, 1);
    auto prompt = vqEnterSaveGameNamePrompt(1, u"Name your saved game:");
    prompt->Start();
    PointAt(560, 420);
    for (char16_t c : std::u16string(u"my/game")) {
        // The slash is no letter, and the sum used for letters would give 47 - 97 + 65 = 15, so
        // its key code is written out.
        Post(platform::EVENT_KEYDOWN, c == u'/' ? 191 : c - u'a' + 65);
        Post(platform::EVENT_KEYCHAR, c);
    }
    // Seven characters at one a tick, with three ticks to spare. The refused slash must not stop
    // the letters after it.
    for (int i = 0; i < 10; ++i) Tick([&] { prompt->Manage(); });
    EXPECT_EQ(prompt->TextInput->Text, u"mygame");
    Background(u"titlescreen.jpg");
    prompt->Draw();
    Shoot("save-game-prompt");
    prompt->Kill();
    Game->BlockKeys = 0;
}

// A level's picture: the portraits of the archive, one after another.
std::shared_ptr<platform::Image> PortraitLevel(const String&, int& size, int index) {
    // The size is handed back through the reference and grows with the index, from 52 at 0 to 92
    // at 10. The pictures repeat after eight: index 7 gives f8.png and index 8 gives f1.png again.
    size = 52 + 4 * index;
    return ccLoadPakBitmap(u"f" + platform::FromInt(index % 8 + 1) + u".png", -1);
}

TEST_F(WidgetsWindow, AToolTipBesideTheHoveredButton) {
    auto menu = TMenu::Create(u"buttonMO", u"buttonclick", 0.0f, 0.0f, 10);
    for (const char16_t* name : {u"play", u"options", u"highscore", u"Exit"}) menu->AddQuick(name, String());
    menu->Centre();
    menu->SetY(menu->y + 90.0f);
    auto play = menu->FindButton(u"play");
    TToolTip tip;
    tip.image = TGameImage::Create(Game->ImagePath + u"tooltip.png", -1, 0);
    const auto font = TBitmapFont::Create(Game->DataPrefix + u"data/resources/font20", -1, 1, 0, u".png");
    tip.Font = TFont::Create(nullptr, TColor::Create(255, 240, 200, 1.0f), TShadow::Create(1.0f, 1.0f, 0.7f), 0, font,
                             nullptr, String());
    tip.SetText(u"Start a new game of Yatzy or Brenno");
    EXPECT_EQ(tip.TextWrapped.size(), 2u);
    // Kept in variables because the place of the tip is checked against the same point further
    // down.
    const int px = static_cast<int>(play->x) + 90, py = static_cast<int>(play->y) + 24;
    PointAt(px, py);
    // Past the delay and through the whole fade-in.
    for (int i = 0; i < 110; ++i) Tick([&] {
        // The menu is managed first, so that the question whether the pointer is over the button
        // is answered for this tick.
        menu->Manage(0.0f, 0.0f);
        tip.Collide(menu->MouseOver(u"play"));
    });
    ASSERT_EQ(tip.Visible, 1);
    EXPECT_FLOAT_EQ(tip.x, static_cast<float>(px));
    EXPECT_FLOAT_EQ(tip.y, static_cast<float>(py + Game->Mouse->h + 5));
    Background(u"titlescreen.jpg");
    menu->Draw(0.0f, 0.0f);
    tip.Draw();
    const auto screen = Shoot("tooltip");
    const int tx = static_cast<int>(tip.x), ty = static_cast<int>(tip.y);
    EXPECT_LT(MeanBrightness(screen, tx + 8, ty + 40, 12, 20), 120.0) << "the dark plate";
    // Counts bright pixels over the area of both lines, since no single point is sure to hit a
    // letter.
    int lit = 0;
    for (int y = ty + 20; y < ty + 50; ++y)
        for (int x = tx + 20; x < tx + 210; ++x) lit += Brightness(screen.ReadPixel(x, y)) > 500 ? 1 : 0;
    EXPECT_GT(lit, 100) << "light letters on it";
}

TEST_F(WidgetsWindow, TheChooserListsTheSavedGamesAndAsksBeforeDeleting) {
    const std::string saves = output + "/chooser-saves/";
    // Files left by a run that broke off would change the number of names in the list.
    std::filesystem::remove_all(saves);
    std::filesystem::create_directories(saves);
    for (const char* name : {"Anna", "Bo", "Cleo", "Dan", "Eva", "Finn", "Greta", "Hugo", "Ines", "Jon"})
        std::ofstream(saves + name + ".dat") << "saved";
    // Has another extension than the one the chooser is given, so the list must hold ten names and
    // not eleven.
    std::ofstream(saves + "notes.txt") << "not a game";
    auto panel = ccLoadBitmap(Game->ImagePath + u"filechooser.png", -1);
    auto chooser = TSaveGameManager::Create(u"Choose a saved game", panel, 0, 0, 0, u"dat",
                                            platform::FromUtf8(saves), u"Do you want to delete this file?");
    chooser->SetupCaption(FontCalibri20, TColor::Create(255, 225, 150, 1.0f), TShadow::Create(1.0f, 1.0f, 0.6f),
                          nullptr);
    // The chooser builds its question before deleting through this function, so it is set before
    // Start.
    chooser->DialogYesNoFunc = vqMakeDialogYesNo;
    chooser->DimWhenActive = 1;
    chooser->DrawHighlight = 0;
    chooser->ListBox->SetupBox(TColor::Create(10, 28, 18, 0.85f));
    chooser->ListBox->HighlightCol->Set(150, 105, 30, 1.0f);
    chooser->Start();
    ASSERT_EQ(chooser->ListBox->Strings.size(), 10u);
    const auto& box = *chooser->ListBox->Box;
    const int row = chooser->ListBox->LineHeight;
    // Both ends of the visible range count, hence the 1. As many rows show as fit the box, but no
    // more than eight: a box 200 high with rows of 20 would hold ten and show eight.
    EXPECT_EQ(chooser->ListBox->EndList - chooser->ListBox->StartList + 1,
              std::min(8, static_cast<int>(box.H) / row));
    // Choose the third name, then point at Load.
    PointAt(static_cast<int>(box.X) + 40, static_cast<int>(box.Y) + 2 * row + row / 2);
    // Press and release are posted together and arrive in the same tick; that is enough for a
    // click.
    Post(platform::EVENT_MOUSEDOWN, 1);
    Post(platform::EVENT_MOUSEUP, 1);
    Tick([&] { chooser->Manage(); });
    EXPECT_EQ(chooser->ListBox->Value, u"Cleo");
    auto load = chooser->Menu->FindButton(u"Load");
    PointAt(static_cast<int>(load->x) + 40, static_cast<int>(load->y) + 20);
    for (int i = 0; i < 3; ++i) Tick([&] { chooser->Manage(); });
    Background(u"titlescreen.jpg");
    chooser->Draw();
    const auto screen = Shoot("save-chooser");
    // Compares the same strip in the third row and the first, a few pixels inside the edges, so
    // that just the bar behind the chosen name makes the difference.
    EXPECT_GT(MeanBrightness(screen, static_cast<int>(box.X) + 4, static_cast<int>(box.Y) + 2 * row + 3, 30, row - 6),
              MeanBrightness(screen, static_cast<int>(box.X) + 4, static_cast<int>(box.Y) + 3, 30, row - 6) + 60)
        << "the bar over the chosen name";

    auto erase = chooser->Menu->FindButton(u"Delete");
    PointAt(static_cast<int>(erase->x) + 40, static_cast<int>(erase->y) + 20);
    Post(platform::EVENT_MOUSEDOWN, 1);
    Post(platform::EVENT_MOUSEUP, 1);
    Tick([&] { chooser->Manage(); });
    // The click on Delete only opens the question. A fatal check, because the next line reaches
    // through the pointer.
    ASSERT_TRUE(chooser->DialogYesNo);
    auto yes = chooser->DialogYesNo->Menu->FindButton(u"Yes");
    PointAt(static_cast<int>(yes->x) + 30, static_cast<int>(yes->y) + 20);
    // Only hovers, so that the picture shows the question still open with Yes under the pointer;
    // the click follows after the shot.
    for (int i = 0; i < 3; ++i) Tick([&] { chooser->Manage(); });
    Background(u"titlescreen.jpg");
    chooser->Draw();
    Shoot("save-chooser-question");
    Post(platform::EVENT_MOUSEDOWN, 1);
    Post(platform::EVENT_MOUSEUP, 1);
    Tick([&] { chooser->Manage(); });
    // The file itself must be gone as well as its line in the list, which falls from ten to nine.
    EXPECT_FALSE(std::filesystem::exists(saves + "Cleo.dat"));
    EXPECT_EQ(chooser->ListBox->Strings.size(), 9u);
    chooser->Kill();
    std::filesystem::remove_all(saves);
}

TEST_F(WidgetsWindow, TheLevelBrowserShowsAPageOfTiles) {
    const std::string levels = output + "/browser-levels/";
    std::filesystem::remove_all(levels);
    std::filesystem::create_directories(levels);
    // Fills the names up to three digits, 001 to 011, so that sorting by name is sorting by
    // number.
    for (int i = 1; i <= 11; ++i) std::ofstream(levels + (i < 10 ? "00" : "0") + std::to_string(i) + ".lvl") << "level";
    // Marks the levels 001, 002 and 004 as completed; of these only 004 is on the page that is
    // shown.
    std::ofstream(levels + "standard.ini") << "001=1\r\n002=1\r\n004=1\r\n";
    FontCalibri16 = pakManager->GetImageFont(u"calibri.ttf", 16, 4);
    FontCalibri25 = pakManager->GetImageFont(u"calibri.ttf", 25, 4);
    images->Load(u"levelback", String(), -1, 1);
    images->Load(u"levelhighlight", String(), -1, 1);
    images->Load(u"check", String(), -1, 0);
    auto browser = QVLevelList::Create(platform::FromUtf8(levels), u"lvl", u"010", u"Cards", u"No levels", 1, 0, 0,
                                       u"standard", platform::FromUtf8(levels), 0, 0, 1, 560);
    browser->CreateLevelImageFunction = PortraitLevel;
    browser->Init();
    browser->CreateImages(1);
    // Eleven levels with eight to a page make the last page start at index 3, level 004. Level 010
    // has index 9, so it is tile 9 - 3 = 6, counted from 0.
    EXPECT_EQ(browser->CurrentPagePosition, 3) << "the last page ends with the last level";
    EXPECT_EQ(browser->CurrentLevelID, 6);
    auto right = browser->NavigationMenu->FindButton(u"arrowRight");
    PointAt(static_cast<int>(right->x) + right->w / 2, static_cast<int>(right->y) + right->h / 2);
    // Lets the glow of the selected tile and the hovered arrow develop before the picture is
    // taken.
    for (int i = 0; i < 90; ++i) Tick([&] {
        browser->ManageMenu();
        browser->ManageGlowAnimation();
    });
    Background(u"playscreen.jpg");
    browser->Draw();
    const auto screen = Shoot("level-browser");
    // Tile 6 (level 010) is selected; the completed level 004 has its tick.
    EXPECT_GT(MeanBrightness(screen, 500 - 78, 360 - 10, 4, 20), MeanBrightness(screen, 300 - 78, 360 - 10, 4, 20) + 60)
        << "the gold rim of the selected tile";
    EXPECT_GT(MeanBrightness(screen, 100 - 74 + 10, 217 - 50 + 10, 10, 10), 250.0) << "the tick of 004";
    // These two fonts are globals that TearDown leaves alone, so the test that loaded them lets
    // them go.
    FontCalibri16.reset();
    FontCalibri25.reset();
    std::filesystem::remove_all(levels);
}

TEST_F(WidgetsWindow, TheWaitOverlayAndTheFillSlider) {
    images->Load(u"generating", String(), -1, 1);
    auto overlay = std::make_shared<QVGenerateScreen>();
    overlay->Load();
    overlay->Show();
    // Called directly and not through Tick, as the overlay needs no pointer or keys here.
    // HasGenerated is checked after these calls.
    for (int i = 0; i < 101; ++i) overlay->Logic();
    auto slider = QVSlider::CreateSpecial(u"slider", u"marker", 300, 420, 22, u"fill", 5, u"sliderfill", 0);
    slider->SetValue(65);
    Table();
    // The table without the overlay, for the comparison below: the overlay dims what lies behind
    // it.
    const auto bright = gfx_->GrabScreen(0, 0, 800, 600);
    overlay->Draw();
    slider->Draw();
    const auto screen = Shoot("wait-overlay", false);
    EXPECT_EQ(overlay->HasGenerated, 1);
    EXPECT_LT(MeanBrightness(screen, 560, 100, 200, 60), MeanBrightness(bright, 560, 100, 200, 60) * 0.6);
    // The two samples lie on either side of the marker at 65, at the same height in the groove, so
    // they differ by the filling alone.
    EXPECT_GT(MeanBrightness(screen, 300 + 40, 430, 40, 4), MeanBrightness(screen, 300 + 160, 430, 20, 4) + 100)
        << "gold up to the marker, the dark groove after it";
}

}  // namespace
