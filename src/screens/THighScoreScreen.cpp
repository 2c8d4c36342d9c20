/*
 * Shows one high-score list as rows that slide in, and lets the player switch lists, reset the one
 * shown or leave. Show picks the list and SetSlideLines turns its entries into moving rows; Logic
 * advances those rows and Draw paints them from the copies they carry. Any change to the list
 * therefore needs SetSlideLines again before it can be seen. While the reset question is open,
 * ShowingInput keeps the menus from being managed.
 */
#include "screens/THighScoreScreen.h"

#include <cmath>

#include "core/DrawingLayer.h"
#include "core/Globals.h"
#include "core/TGame.h"
#include "graphics/DrawHelpers.h"
#include "graphics/Globals.h"
#include "graphics/TGameImage.h"
#include "graphics/TImageBank.h"
#include "graphics/TSlideLineList.h"
#include "graphics/TSprite.h"
#include "graphics/TextDrawing.h"
#include "platform/Image.h"
#include "resources/Globals.h"
#include "resources/StringHelpers.h"
#include "resources/TGameText.h"
#include "resources/TVeviduHighScoreList.h"
#include "screens/ScreenSteps.h"
#include "widgets/DialogFactories.h"
#include "widgets/TDialogYesNo.h"
#include "widgets/TMenu.h"

THighScoreScreen::THighScoreScreen() = default;
THighScoreScreen::~THighScoreScreen() = default;

int THighScoreScreen::Load() {
    vqCentredBackground(*this, u"titlescreen");
    HeaderLoad(u"highscoresheader", static_cast<float>(ScreenWidth) / 2.0f, 50.0f, 1);
    GameMenu = vqScreenMenu(10);
    GameMenu->AddQuick(u"yatzybutton", u"yatzy")->ScaleOnMOMax = 1.15f;
    GameMenu->AddQuick(u"brennobutton", u"brenno")->ScaleOnMOMax = 1.15f;
    GameMenu->MakeRow(15);
    GameMenu->SetY(115.0f);
    Menu = vqScreenMenu(10);
    auto ok = Menu->AddNew(u"oksmall", u"oksmallMO", u"ok", 0, 0, 1);
    ok->OKButton = 1;
    ok->ScaleOnMOMax = 1.15f;
    Menu->AddNew(u"clear", u"clearMO", u"clear", 0, 0, 1)->ScaleOnMOMax = 1.15f;
    Menu->MakeRow(15);
    Menu->CalcTop();
    Menu->SetY(Menu->y + 260.0f);
    vqPointerSparkles();
    Game->FadeMusic = 0;
    // Each load begins with the normal list, whichever was shown on the last visit, and starts its
    // rows.
    Show(HighscoreListNormal);
    Header->SetGlow(3, 0.0f, 0.25f, 0.0f, 0.5f);
    // A question left over from an earlier visit is dropped together with its flag. Were
    // ShowingInput to stay 1 without a dialog, nothing would set it back and the menus would stay
    // dead.
    ClearHighscore.reset();
    ShowingInput = 0;
    return 0;
}

int THighScoreScreen::Start() {
    TScreen::Start();
    vqFadeIn();
    Game->IgnoreEscapeKey = 0;
    return 0;
}

void THighScoreScreen::Show(const std::shared_ptr<TVeviduHighScoreList>& list) {
    CurrentHighScoreList = list;
    SetSlideLines();
}

int THighScoreScreen::SetSlideLines() {
    ccRenderer().SetImageFont(FontCalibri34);
    // With the default columns this is 720 - 150 = 570, so rows start at x -570.
    w = col3 - col1;
    SlideLines = std::make_shared<TSlideLineList>();
    int i = 0;
    for (const TVeviduHighScore& entry : *CurrentHighScoreList) {
        // Rows are 25 px apart and their delays grow by 30. With StartY 200, row 3 lies at y 275,
        // has the delay 90 and, being odd, comes in from the right edge.
        const int rowY = StartY + 25 * i;
        auto line = SlideLines->Add(String(), -w, rowY, -w, rowY, 30 * i);
        line->AddPhaseSpecial(i % 2 == 0 ? -w : ScreenWidth, rowY, col1, rowY, 600);
        // This phase starts and ends at the same point: the row rests while Draw uses the phase's
        // ratio to change its colour.
        line->AddPhaseSpecial(col1, rowY, col1, rowY, 500);
        // The row gets its own copy of the entry, so clearing the list cannot pull the data away
        // from rows still on the screen.
        line->AttachObject(std::make_shared<TVeviduHighScore>(entry));
        ++i;
    }
    return SlideLines->Start();
}

int THighScoreScreen::Logic() {
    Header->ManageGlow();
    if (ClearHighscore) {
        ShowingInput = 1;
        const int answer = ClearHighscore->Manage();
        // The defaults are saved at once, and the rows are rebuilt because the old ones still
        // carry the deleted scores.
        if (answer == 1) {
            CurrentHighScoreList->clear();
            CurrentHighScoreList->CreateDefault();
            CurrentHighScoreList->Save();
            SetSlideLines();
        }
        // Either answer closes the question; 0 means that it is still open.
        if (answer != 0) {
            ShowingInput = 0;
            ClearHighscore->Kill();
            ClearHighscore.reset();
            // Escape leads back to the title again, as before the question.
            Game->IgnoreEscapeKey = 0;
        }
    }
    if (ShowingInput == 0) {
        Menu->Manage(0.0f, 0.0f);
        GameMenu->Manage(0.0f, 0.0f);
    }
    if (Menu->Clicked(u"ok") != 0) vqFadeOutTo(TitleScreen);
    if (Menu->Clicked(u"clear") != 0) ClearHighscore = vqMakeDialogYesNo(ccGameText(u"Clear Highscore"));
    if (GameMenu->Clicked(u"Yatzy") != 0) Show(HighscoreListNormal);
    if (GameMenu->Clicked(u"brenno") != 0) Show(HighscoreListBrenno);
    // Outside the check above, so the rows keep sliding behind an open question.
    SlideLines->Manage();
    return 0;
}

int THighScoreScreen::Draw() {
    auto& gfx = ccRenderer();
    gfx.Cls();
    vqDrawCentredBackground(*this, x, y);
    gfx.SetImageFont(FontCalibri34);
    if (auto panel = images->Find(u"blackback"))
        ccDrawImage(*panel->image, 400.0f, static_cast<float>(ScreenHeight / 2 - 16), nullptr);
    Header->Draw();
    Menu->Draw(0.0f, 0.0f);
    GameMenu->Draw(0.0f, 0.0f);
    gfx.SetColor(255, 255, 0);
    const float headingY = static_cast<float>(StartY - 30);
    ccDrawTextAligned(ccGameText(u"Name"), static_cast<float>(col1), headingY, 0, 0, 1);
    ccDrawTextAligned(ccGameText(u"Score"), static_cast<float>(col2), headingY, 0, 2, 1);
    SlideLines->ForEach([&](const TSlideLineList::Item& line) {
        // The cast holds because SetSlideLines attaches nothing but TVeviduHighScore objects to
        // the rows.
        const auto* entry = static_cast<const TVeviduHighScore*>(line->AttachedObject.get());
        if (!entry) return;
        const float rowX = line->GetX(), rowY = std::floor(line->GetY());
        if (line->Active != 0 && line->CurrentPhase == 2) {
            const float r = line->GetRatio();
            // Ratio 0 gives white and ratio 1 gives (100, 255, 0); halfway, at 0.5, the fractions
            // are cut off and the colour is (177, 255, 127).
            gfx.SetColor(static_cast<int>(255.0f - 155.0f * r), 255, static_cast<int>(255.0f - 255.0f * r));
        } else {
            gfx.SetColor(255, 255, 255);
        }
        ccDrawTextAligned(entry->name, rowX, rowY, 0, 0, 1);
        // The score hangs at a fixed distance from the name, 650 - 150 = 500 px, so both slide as
        // one row and the score comes to rest at col2.
        ccDrawTextAligned(ccIntToString(entry->score), rowX + static_cast<float>(col2 - col1), rowY, 0, 2, 1);
    });
    // Back to white, so that the last row's colour does not tint the dialog, which is drawn last
    // to lie on top.
    gfx.SetColor(255, 255, 255);
    if (ClearHighscore) ClearHighscore->Draw();
    return 0;
}

int THighScoreScreen::SetEscDestination() {
    Game->DestinationTScreen = TitleScreen;
    return 0;
}
