/*
 * Runs the overlay tick by tick and turns the player's answers into calls on the table or a fade
 * to another screen. Logic runs the open questions, checks the menu button and the end-of-game
 * menu, opens any question that was asked for, and runs the pause menu last, so a request raised
 * by the pause menu opens on the next tick. states.disableButtons is the shared lock: an open
 * question sets it, and closing one releases it. Load builds the pause menu the button toggles, so
 * it has to come before Logic.
 */
#include "table/TGameGUI.h"

#include "core/Globals.h"
#include "core/Input.h"
#include "core/QVMouse.h"
#include "core/TGame.h"
#include "core/TGameFade.h"
#include "graphics/Globals.h"
#include "graphics/TParticleList.h"
#include "graphics/TextDrawing.h"
#include "resources/ClockHelpers.h"
#include "resources/TGameText.h"
#include "table/Globals.h"
#include "table/QVEndLevelMenu.h"
#include "table/TGameMenu.h"
#include "table/TGamePlay.h"
#include "table/TState.h"
#include "table/TableSound.h"
#include "widgets/DialogFactories.h"
#include "widgets/TDialogOK.h"
#include "widgets/TDialogYesNo.h"
#include "widgets/TMenu.h"

namespace {

// Where the pause menu's column starts and where the menu button stands.
constexpr float pauseMenuTop = 246.0f;
constexpr float menuButtonLeft = 724.0f, menuButtonTop = 7.0f;
// The quit question's second line, under its first.
constexpr float exitNoteTop = 265.0f;

// 1 for Yes, -1 for No, 0 while the question stays open.
int Answer(const std::shared_ptr<TDialogYesNo>& question) {
    // Set again on each tick, because DoJustMadeSelectionCode clears the lock whenever another
    // question closes.
    states.disableButtons = 1;
    return question->Manage();
}

}  // namespace

int TGameGUI::Load() {
    QuitInput = nullptr;
    OKInput = nullptr;
    states.ClearAll();
    ShowQuitInput = 0;
    gameMenu = std::make_shared<TGameMenu>();
    gameMenu->Load();
    // Load has just centred the column; this replaces only its top, so it has to follow Load.
    gameMenu->Menu->SetY(pauseMenuTop);
    endLevelMenu = std::make_shared<QVEndLevelMenu>();
    return 0;
}

int TGameGUI::Start() {
    MainMenu = TMenu::Create(u"buttonMO", u"buttonclick", 0.0f, 0.0f, 15);
    MainMenu->AddQuick(u"menu", u"menu");
    MainMenu->SetY(menuButtonTop);
    MainMenu->SetX(menuButtonLeft);
    return 0;
}

// OKInput does not count here, although it locks the buttons as the two questions do.
int TGameGUI::DoNotProcessLogic() const { return QuitInput || RestartInput ? 1 : 0; }

int TGameGUI::Logic() {
    if (zmouse && zmouse->LeftClick() == 0) states.hasJustMadeSelection = 0;
    // Tests the lock as the last tick left it, since CheckInputDialogs sets it only afterwards.
    if (states.disableButtons == 0 && MainMenu) MainMenu->Manage(0.0f, 0.0f);
    CheckInputDialogs();
    CheckButtonClicks();
    CheckEndGameMenu();
    // Keys are flushed first so that a press made before the question opened does not answer it.
    // The flag is dropped at once, or a new question would replace this one on every tick.
    if (ShowQuitInput != 0) {
        FlushKeys();
        QuitInput = vqMakeDialogYesNo(ccGameText(u"Exit Message 1"));
        ShowQuitInput = 0;
    }
    if (ShowRestartInput != 0) {
        FlushKeys();
        RestartInput = vqMakeDialogYesNo(ccGameText(u"Restart Game"));
        ShowRestartInput = 0;
    }
    LogicMenu();
    return 0;
}

int TGameGUI::CheckInputDialogs() {
    if (QuitInput) {
        const int answer = Answer(QuitInput);
        // Either answer closes the question and releases the lock; No leaves the pause menu as it
        // was.
        if (answer == 1) BackToMenu();
        if (answer != 0) {
            QuitInput = nullptr;
            DoJustMadeSelectionCode();
        }
    }
    if (OKInput) {
        states.disableButtons = 1;
        // The dialog is dropped before the table is told, so a new one opened in response would
        // not be cleared here.
        if (OKInput->Manage() == 1) {
            OKInput = nullptr;
            DoJustMadeSelectionCode();
            gameplay.PlayerPressedOKInput();
        }
    }
    if (RestartInput) {
        const int answer = Answer(RestartInput);
        // The same variant and seats from the opening; nothing is written.
        if (answer == 1) gameplay.PlayAgain();
        if (answer != 0) {
            RestartInput = nullptr;
            DoJustMadeSelectionCode();
        }
    }
    return 0;
}

int TGameGUI::DoJustMadeSelectionCode() {
    states.disableButtons = 0;
    Game->IgnoreEscapeKey = 1;
    states.hasJustMadeSelection = 1;
    return 0;
}

int TGameGUI::CheckButtonClicks() {
    if (states.disableButtons != 0 || !MainMenu) return 0;
    if (MainMenu->Clicked(u"menu") == 0) return 0;
    // Active stays set through the fade-out, so a click in that time goes to Hide, and the menu
    // can be shown again only after the fade has ended.
    if (gameMenu->Active != 0)
        gameMenu->Hide();
    else
        gameMenu->Show(1);
    return 0;
}

int TGameGUI::LogicMenu() {
    if (!gameMenu || gameMenu->Active == 0) return 0;
    // Key 27 is Escape. It starts the fade-out here, and the menu's Logic first advances it on the
    // next tick.
    if (KeyHit(27) == 1) {
        gameMenu->Hide();
        return 0;
    }
    gameMenu->Logic();
    // The quit question opens next tick over the menu, which stays shown.
    if (gameMenu->Selected == TGameMenu::selectedBackToMenu) ShowQuitInput = 1;
    return 0;
}

int TGameGUI::CheckEndGameMenu() {
    // While a question holds the lock this menu takes no input, though Draw still shows it.
    if (states.stateFinished == 0 || states.disableButtons != 0 || !endLevelMenu) return 0;
    endLevelMenu->Logic(0, 1, 1);
    if (endLevelMenu->Selected == QVEndLevelMenu::selectedRestart) {
        states.ClearAll();
        endLevelMenu->Show = 0;
    } else if (endLevelMenu->Selected == QVEndLevelMenu::selectedBack) {
        BackToMenu();
        endLevelMenu->Show = 0;
    }
    return 0;
}

int TGameGUI::InitFinishState() {
    states.StartFinished();
    // The table fills it with bursts while the finished flag holds.
    VictoryParticles = TParticleList::Create();
    vqPlayTableSound(u"applause");
    vqTimeStopClock();
    return 0;
}

int TGameGUI::BackToMenu() { return LeaveFor(TitleScreen); }

int TGameGUI::BackToSelectOpponent() { return LeaveFor(OpponentScreen); }

int TGameGUI::LeaveFor(const std::shared_ptr<TScreen>& destination) {
    // Checked before anything changes, so that no fade starts without a screen to lead to.
    if (!destination || !Game || !Game->GameFade) return 0;
    // A fade already running keeps going; only where it leads changes.
    Game->GameFade->Init(FADE_SPEED, 1, nullptr, 1, 0, nullptr);
    Game->DestinationTScreen = destination;
    return 0;
}

int TGameGUI::Draw() {
    // Logic does not manage the button while the lock is set, so a hover picture from before would
    // otherwise stay on.
    if (states.disableButtons != 0 && MainMenu) MainMenu->ClearMouseOver();
    if (states.stateFinished != 0 && endLevelMenu) endLevelMenu->Draw(0, 1, 1);
    // The button is drawn always, also while it does nothing.
    if (MainMenu) MainMenu->Draw(0.0f, 0.0f);
    // Drawn after the button and before the dialogs, so the veil covers the button and a question
    // stands on top of both.
    if (gameMenu && gameMenu->Active != 0) gameMenu->Draw();
    DrawDialogs();
    return 0;
}

int TGameGUI::DrawDialogs() {
    if (QuitInput) {
        QuitInput->Draw();
        // The dialog was made with the first message only, so the second line is drawn over it in
        // each frame.
        vqDrawBitmapText(ccGameText(u"Exit Message 2"), static_cast<float>(ScreenWidth2), exitNoteTop, BitMapFont20,
                         1, 0, 1, 0);
    }
    if (OKInput) OKInput->Draw();
    if (RestartInput) RestartInput->Draw();
    return 0;
}
