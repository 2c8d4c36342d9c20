/*
 * Runs the title screen: logo, menu, version line and the dialogs that can lie over them. Load
 * builds the menu and, on the first arrival, settles which player profile is current; Start then
 * restarts the logo's animation and a waiting name prompt. Each frame Logic serves the name
 * prompt, the player manager and the continue question in that order, and an open one keeps the
 * menu from being handled. Choices leave through a fade to another screen, and LoadSaveProgress
 * and ShouldLoadProgress record whether a saved game is to be resumed.
 */
#include "screens/TTitleScreen.h"

#include "core/DrawingLayer.h"
#include "core/ErrorReport.h"
#include "core/Globals.h"
#include "core/Input.h"
#include "core/TExitScreen.h"
#include "core/TFixedRateLogic.h"
#include "core/TGame.h"
#include "core/TGameFade.h"
#include "core/TMousePointer.h"
#include "graphics/Globals.h"
#include "graphics/TAnimation.h"
#include "graphics/TColor.h"
#include "graphics/TGameImage.h"
#include "graphics/TImageBank.h"
#include "graphics/TShadow.h"
#include "graphics/TSprite.h"
#include "graphics/TextDrawing.h"
#include "platform/Image.h"
#include "resources/FileHelpers.h"
#include "resources/Globals.h"
#include "resources/PlayerNames.h"
#include "resources/QVProfile.h"
#include "resources/StringHelpers.h"
#include "resources/TGameText.h"
#include "resources/TSaveData.h"
#include "screens/NameEntry.h"
#include "screens/ProfileFile.h"
#include "screens/QVPlayerManager.h"
#include "screens/ScreenSteps.h"
#include "screens/TDialogYesNoModified.h"
#include "table/Globals.h"
#include "table/TGameScreen.h"
#include "widgets/DialogFactories.h"
#include "widgets/Globals.h"
#include "widgets/QVLoadingScreen.h"
#include "widgets/TDialogTextInput.h"
#include "widgets/TListBox.h"
#include "widgets/TMenu.h"
#include "widgets/TTextInput.h"

namespace {

const String kVersionNumber = u"1.28";

// A dialog can exist without being active, so both are tested; a null pointer counts as closed.
bool Open(const std::shared_ptr<TDialog>& dialog) { return dialog && dialog->Active != 0; }

}  // namespace

// Created here so that Draw and Logic find an animation; Start sets it up again for each visit.
TTitleScreen::TTitleScreen() : logoFadein(TAnimation::Create(1200, 0, 1, 0, 0)) {}
TTitleScreen::~TTitleScreen() = default;

int TTitleScreen::Load() {
    const auto& current = Game->CurrentTScreen;
    // True when no screen came before or a loading screen did. Coming back from another screen
    // leaves the music as it is and asks for no player.
    const bool firstArrival = !current || current == LoadingScreen || current == LoadScreen;
    if (firstArrival) {
        Game->MusicLoad(u"music.ogg", 1);
        LoadingScreen->MoveBar();
        Game->MusicPlay(1, 0, 0);
    }
    Game->FadeMusic = 1;
    versionText_ = ccGameText(u"Version") + kVersionNumber;
    vqCentredBackground(*this, u"titlescreen");
    HeaderLoad(u"logo", static_cast<float>(ScreenWidth) / 2.0f, 120.0f, 1);

    Menu = TMenu::Create(u"buttonMO", u"buttonclick", 0.0f, 0.0f, 10);
    Menu->AddNew(u"play", u"playMO", String(), 0, 0, 1)->OKButton = 1;
    Menu->AddNew(u"options", u"optionsMO", String(), 0, 0, 1);
    Menu->AddNew(u"highscore", u"highscoreMO", String(), 0, 0, 1);
    Menu->AddNew(u"Exit", u"exitMO", String(), 0, 0, 1);
    auto changePlayer = Menu->AddQuick(u"changeplayer", String());
    Menu->Centre();
    for (const char16_t* name : {u"play", u"options", u"highscore", u"exit"})
        Menu->FindButton(name)->ScaleOnMOMax = 1.15f;
    Menu->CalcTop();
    Menu->SetY(Menu->y + 90.0f);
    // Placed after the menu has been centred and shifted, so that this position is the one that
    // stays. Half the width is taken off 400 to centre it there: a button 120 wide starts at 340.
    changePlayer->MoveTo(static_cast<float>(400 - changePlayer->w / 2), 560.0f);

    vqPointerSparkles();
    Header->SetGlow(3, 0.0f, 0.25f, 0.0f, 0.25f);
    // A question left from an earlier visit must not still be waiting when the screen is shown
    // again.
    DropContinueQuestion();
    if (firstArrival) PromptForName();
    return 0;
}

// Ends in one of three ways: no stored profile opens the name prompt, a usable remembered name
// loads its profile, and anything else opens the player manager. In the first case this method
// sets no current profile, which is why the code that uses it tests for null.
int TTitleScreen::PromptForName() {
    const String& folder = Game->ProfilePath;
    if (vqCanListFolder(folder) == 0) ccRunTimeError(ccGameText(u"Failed Read Directory") + folder + u"'", 1);
    if (vqListProfileNames(folder).empty()) {
        SetupPrompt();
        return 0;
    }
    // A remembered name that no prompt could have given (a hand-edited or
    // damaged settings file) is not used: it would name a file of its own.
    if (vqIsPlayerName(Game->ProfileName) == 1) {
        currentProfile = vqMakeProfile(Game->ProfileName);
        currentProfile->Load();
        return 0;
    }
    // No player yet: the manager's cancel makes the first listed one
    // current, and a nameless profile writes no file meanwhile.
    currentProfile = vqMakeProfile(String());
    return ShowPlayerManager();
}

int TTitleScreen::SetupPrompt() {
    // The prompt is only made here; Start starts it once the screen has faded in. The player
    // manager differs, as ShowPlayerManager starts it at once.
    EnterName = EnterNamePrompt(0);
    return 0;
}

int TTitleScreen::Start() {
    TScreen::Start();
    vqFadeIn();
    if (EnterName) EnterName->Start();
    // Cleared on each arrival, so a choice to continue made on an earlier visit does not carry
    // over to the next game.
    ShouldLoadProgress = 0;
    Game->IgnoreEscapeKey = 0;
    // The manager opened by the first arrival reads Escape itself, as it
    // does when opened from the menu: Escape cancels it, not the program.
    if (Open(PlayerManager)) Game->IgnoreEscapeKey = 1;
    logoFadein->Clear();
    logoFadein->Init(1200, 0, 1, 0, 0);
    logoFadein->Start();
    Game->FixedRateLogic->Init();
    return 0;
}

int TTitleScreen::Logic() {
    if (EnterName) {
        const int result = EnterName->Manage();
        if (result != 0) {
            // Only result 1 creates a profile; another nonzero result closes the prompt without
            // one. The text is read before Kill and reset, as it belongs to the prompt.
            if (result == 1) CreateProfile(EnterName->TextInput->Text);
            EnterName->Kill();
            EnterName.reset();
            Menu->ManageNoSound(0.0f, 0.0f);
        }
        if (Open(EnterName)) return 0;
    }
    if (PlayerManager) {
        if (PlayerManager->Manage() != 0) {
            PlayerManager->Kill();
            PlayerManager.reset();
            Menu->ManageNoSound(0.0f, 0.0f);
        }
        // A manager that has just closed is null by now, so the same frame goes on to the code
        // below.
        if (Open(PlayerManager)) return 0;
    }
    if (ContinueInput) {
        // Escape takes back the question itself: neither progress flag changes and the title
        // screen stays. It is tested before Manage, so the dialog cannot turn the key into an
        // answer first.
        if (KeyHit(27) != 0) {
            DropContinueQuestion();
            Game->IgnoreEscapeKey = 0;
            return 0;
        }
        const int answer = ContinueInput->Manage();
        // Kept in a variable because two tests need the same key press.
        const int continueKey = KeyHit(67);
        if (answer != 0 || continueKey != 0) {
            // Both flags start at 0 and are raised only for continuing. Answer 1 sets them to 1
            // and goes to GameScreen; another answer without C leaves them 0 and goes to
            // PlayScreen, where no save is resumed.
            LoadSaveProgress = 0;
            ShouldLoadProgress = 0;
            // C continues, also when it is held while NewGame is chosen.
            if (answer == 1 || continueKey != 0 || KeyDown(67) > 0) {
                LoadSaveProgress = 1;
                ShouldLoadProgress = 1;
                StartGame();
            } else {
                vqFadeOutTo(PlayScreen);
            }
            DropContinueQuestion();
        }
        return 0;
    }

    TScreen::Logic();
    Header->ManageGlow();
    if (Menu->Clicked(u"play") != 0) {
        // Without a profile or its save data there is nothing to continue, so play goes straight
        // on. Otherwise only a flag is set, and the question opens further down in this same call.
        if (currentProfile && currentProfile->savedata && currentProfile->savedata->DoesProgressSaveExist() != 0) {
            ShowContinueInput = 1;
        } else {
            vqFadeOutTo(PlayScreen);
        }
    }
    if (Menu->Clicked(u"options") != 0 || KeyHit(79) != 0) vqFadeOutTo(OptionsScreen);
    if (Menu->Clicked(u"highscore") != 0 || KeyHit(72) != 0) vqFadeOutTo(HighscoreScreen);
    if (Menu->Clicked(u"exit") != 0) vqFadeOutTo(Game->ExitScreen);
    if (Menu->Clicked(u"changeplayer") != 0) ShowPlayerManager();
    if (ShowContinueInput == 1) OpenContinueQuestion();
    // Reached only when no dialog ended the method earlier, so the logo's animation is not managed
    // while one is open.
    logoFadein->Manage();
    return 0;
}

void TTitleScreen::OpenContinueQuestion() {
    // Old key presses are dropped first; a C typed before the question appeared would otherwise
    // answer it.
    FlushKeys();
    // The caption is left empty because Draw writes the question's text over the dialog itself.
    ContinueInput = TDialogYesNoModified::Create(String(), images->Find(u"continuedialog")->image, 0, 0, 0, 1);
    ContinueInput->DrawHighlight = 0;
    ContinueInput->Shadow = TShadow::Create(3.0f, 3.0f, 0.4f);
    ContinueInput->SetupCaption(FontCalibri20, TColor::Create(255, 255, 255, 1.0f), TShadow::Create(1.0f, 1.0f, 0.6f),
                                nullptr);
    ContinueInput->Start();
    // Cleared once the dialog exists, or Logic would open a second one after this one is answered.
    ShowContinueInput = 0;
    Game->FixedRateLogic->Init();
}

// May be called with no question open. Kill comes before the pointer is given up.
void TTitleScreen::DropContinueQuestion() {
    if (ContinueInput) ContinueInput->Kill();
    ContinueInput.reset();
}

// The way into a resumed game: Logic calls it after raising the progress flags, and the pointer is
// switched off before the fade.
int TTitleScreen::StartGame() {
    Game->Mouse->Off();
    vqFadeOutTo(GameScreen);
    return 0;
}

int TTitleScreen::ShowPlayerManager() {
    // A manager still present is ended before its pointer is overwritten, so there is one at a
    // time.
    if (PlayerManager) PlayerManager->Kill();
    PlayerManager = QVPlayerManager::Create(ccGameText(u"Choose Player"),
                                            ccLoadBitmap(Game->ImagePath + u"manager.png", -1), 0, 0, 0, 7,
                                            String());
    PlayerManager->Limit = 7;
    PlayerManager->MessageCannotCreate = ccGameText(u"Player No More");
    PlayerManager->MessageCannotDelete = ccGameText(u"Player One Player");
    PlayerManager->MessageConfirmDelete = ccGameText(u"Player Delete Player");
    // The manager does its work on profiles through the functions handed over here and below:
    // deleting, error and yes/no dialogs, the name prompt and creating. They have to be set before
    // Start.
    PlayerManager->CustomDeleteFunction = CustomDeleteProfile;
    PlayerManager->Shadow = TShadow::Create(3.0f, 3.0f, 0.4f);
    auto white = TColor::Create(255, 255, 255, 1.0f);
    PlayerManager->SetupCaption(FontCalibri25, white, TShadow::Create(3.0f, 3.0f, 0.4f), nullptr);
    PlayerManager->ListBox->SetupFont(FontCalibri20, white, TShadow::Create(3.0f, 3.0f, 0.4f), nullptr, nullptr);
    PlayerManager->ListBox->SetupBox(TColor::Create(100, 100, 100, 0.5f));
    PlayerManager->ListBox->Centred = 1;
    PlayerManager->ListBox->HighlightCol = TColor::Create(0, 0, 150, 0.2f);
    PlayerManager->ListBox->HighlightUnder = 1;
    PlayerManager->ErrorDialogFunc = vqErrorDialog;
    PlayerManager->DialogYesNoFunc = vqMakeDialogYesNo;
    PlayerManager->EnterNamePromptFunc = EnterNamePrompt;
    PlayerManager->CreateProfileFunc = CreateProfile;
    PlayerManager->DrawHighlight = 0;
    PlayerManager->Start();
    Game->FixedRateLogic->Init();
    return 0;
}

int TTitleScreen::SetEscDestination() {
    // Only names the screen to go to; no fade or switch happens here.
    Game->DestinationTScreen = Game->ExitScreen;
    return 0;
}

// --- Per frame ---

int TTitleScreen::Draw() {
    vqDrawCentredBackground(*this, x, y);
    auto& gfx = ccRenderer();
    // The logo grows and fades in; its own alpha waits until it has.
    if (logoFadein->Active != 0) {
        const float ratio = logoFadein->GetRatio();
        // One ratio drives size and opacity: at 0.5 the logo is half as large and half opaque.
        Header->ScaleX = Header->ScaleY = ratio;
        Header->UseAlpha = 0;
        gfx.SetAlpha(ratio);
    } else {
        Header->ScaleX = Header->ScaleY = 1.0f;
        Header->UseAlpha = 1;
        gfx.SetAlpha(1.0f);
    }
    Header->Draw();
    // Set back before anything else is drawn, or the dialogs and the menu would fade in with the
    // logo.
    gfx.SetAlpha(1.0f);

    if (EnterName) EnterName->Draw();
    if (PlayerManager) PlayerManager->Draw();
    // The menu and the welcome line give way to the name prompt and the manager, but stay visible
    // behind the continue question.
    if (!Open(EnterName) && !Open(PlayerManager)) {
        DrawWelcome();
        Menu->Draw(0.0f, 0.0f);
    }
    if (ContinueInput) {
        ContinueInput->Draw();
        vqDrawMultiLineText(ccGameText(u"Continue Game"), -1.0f, 265.0f, FontCalibri20, 1, 1, 1, 0);
    }
    ccShadowTextSet(2.0f, 2.0f, 0.6f);
    gfx.SetImageFont(FontCalibri18);
    ccDrawTextAligned(versionText_, 790.0f, 576.0f, 1, 2, 1);
    return 0;
}

int TTitleScreen::DrawWelcome() {
    // No profile is set until the first name has been entered.
    if (!currentProfile) return 0;
    ccComposeInto(welcomeText_, {ccGameText(u"Welcome Message"), currentProfile->Name, u"!"});
    vqDrawMultiLineText(welcomeText_, -1.0f, 535.0f, FontCalibri20, 1, 1, 1, 0);
    return 0;
}
