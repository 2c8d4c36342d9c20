/*
 * Lets the player start alone or choose opponents in two steps, first human players from the
 * profile list and then computer players. showSelectOpponents tells the opening choice from the
 * selection, and hasSelectedHumans tells the two steps of the selection apart; Logic sends each
 * frame to the matching part. Names and ticks are tied by position: includeNames[i] belongs to
 * userNames[i], so whatever reorders or refills the names must also deal with the ticks. Load
 * builds the menus, and Start clears the choices before Logic runs.
 */
#include "screens/TOpponentScreen.h"

#include "core/Globals.h"
#include "core/Input.h"
#include "core/QVMouse.h"
#include "core/TFixedRateLogic.h"
#include "core/TGame.h"
#include "core/TMousePointer.h"
#include "resources/Globals.h"
#include "resources/PlayerNames.h"
#include "resources/QVProfile.h"
#include "resources/StringHelpers.h"
#include "resources/TGameText.h"
#include "screens/NameEntry.h"
#include "screens/ScreenSteps.h"
#include "table/Globals.h"
#include "table/TGamePlay.h"
#include "table/TGameScreen.h"
#include "widgets/TButton.h"
#include "widgets/TDialogTextInput.h"
#include "widgets/TLabel.h"
#include "widgets/TMenu.h"
#include "widgets/TTextInput.h"

// The click area of the list is 240 px high, so it runs from 116 px above ScreenHeight2 to 124 px
// below it.
TOpponentScreen::TOpponentScreen() : HumanNameListY(ScreenHeight2 - 116) {}
TOpponentScreen::~TOpponentScreen() = default;

int TOpponentScreen::Load() {
    vqLoadChoiceScreen(*this, u"opponents", u"opponent1", u"opponent2", MainMenu, GameMenu);
    HumanMenu = vqScreenMenu(0);
    ComputerMenu = vqScreenMenu(0);
    auto ok = HumanMenu->AddQuick(u"oktiny", String());
    auto cancel = HumanMenu->AddQuick(u"cancelsmall", String());
    HumanMenu->SetX(static_cast<float>(ScreenWidth2));
    HumanMenu->MakeRow(15);
    // Added after MakeRow, so that the row is made of ok and cancel alone; this button gets its
    // own place above them.
    auto add = HumanMenu->AddQuick(u"addplayer", String());
    add->MoveTo(static_cast<float>(ScreenWidth / 2 - cancel->w / 2), 395.0f);
    cancel->MoveTo(cancel->x, 435.0f);
    ok->MoveTo(ok->x, 435.0f);

    auto play = ComputerMenu->AddQuick(u"playtiny", String());
    ComputerMenu->SetX(static_cast<float>(ScreenWidth2));
    ComputerMenu->Centre();
    play->MoveTo(play->x, 440.0f);

    showSelectOpponents = 0;
    DropNameDialog();
    return 0;
}

int TOpponentScreen::Start() {
    TScreen::Start();
    vqFadeIn();
    // This screen handles Escape itself in Logic, since the key has two meanings here: it closes
    // the selection if that is open and leaves the screen otherwise.
    Game->IgnoreEscapeKey = 1;
    hasSelectedHumans = 0;
    includeAIs.fill(0);
    numHumanPlayers = 0;
    ClearHumanOpponents();
    ClearComputerOpponents();
    // A game started from here is a new one: with ShouldLoadProgress at 0, LoadProfile puts no
    // saved game into the table.
    LoadSaveProgress = 0;
    ShouldLoadProgress = 0;
    Game->FixedRateLogic->Init();
    return 0;
}

int TOpponentScreen::Logic() {
    Header->ManageGlow();
    if (showSelectOpponents == 0) {
        GameMenu->Manage(0.0f, 0.0f);
        MainMenu->Manage(0.0f, 0.0f);
        if (GameMenu->Clicked(u"opponent1") != 0) {
            gameplay.numPlayers = 1;
            StartGame();
        }
        if (GameMenu->Clicked(u"opponent2") != 0) {
            showSelectOpponents = 1;
            FillUsersList();
        }
    } else {
        if (hasSelectedHumans == 0) {
            LogicSelectHumans();
        } else {
            LogicSelectComputerAIs();
        }
        if (HumanMenu->Clicked(u"cancelsmall") != 0) {
            showSelectOpponents = 0;
            DropNameDialog();
        }
        // The opening choices are not managed during the selection, but "back" must go on working,
        // so it is managed by itself. Its click is then read below for both states.
        if (auto back = MainMenu->FindButton(u"back")) back->Manage();
    }
    if (KeyHit(27) != 0) EscapePressed();
    auto back = MainMenu->FindButton(u"back");
    if (back && back->Clicked != 0) {
        DropNameDialog();
        vqFadeOutTo(PlayScreen);
    }
    return 0;
}

int TOpponentScreen::FillUsersList() {
    userNames.clear();
    for (const String& name : vqListProfileNames(Game->ProfilePath)) {
        // The current player is left out and so cannot be ticked as an opponent.
        if (currentProfile && name == currentProfile->Name) continue;
        // The list has ten rows and ten tick flags; a folder with more
        // profiles than the game's own limits allow lists the first ten.
        if (static_cast<int>(userNames.size()) == NameRows) break;
        userNames.push_back(name);
    }
    return 0;
}

int TOpponentScreen::TickedNames() const {
    int ticked = 0;
    // Both bounds count: ticks beyond the last name are ignored. With four names and ticks at 0, 2
    // and 6 the result is 2.
    for (std::size_t i = 0; i < userNames.size() && i < includeNames.size(); ++i) ticked += includeNames[i] != 0;
    return ticked;
}

int TOpponentScreen::LogicSelectHumans() {
    HumanMenu->Manage(0.0f, 0.0f);
    if (HumanMenu->Clicked(u"addplayer") != 0) {
        // With the list at its limit the click opens no prompt, and the rest of this step is
        // skipped for the frame.
        if (static_cast<int>(userNames.size()) >= UserLimit) return 0;
        DropNameDialog();
        // The prompt keeps the name rules of every other prompt: a player
        // name is a file name, and names read back must keep them.
        EnterName = EnterNamePrompt(1);
        EnterName->Caption->Text = ccGameText(u"Enter Player Name");
        EnterName->Start();
        EnterName->ReenableEscapeKey = 0;
    }
    if (EnterName) {
        const int result = EnterName->Manage();
        // While the prompt is unanswered, neither the name list nor ok reacts.
        if (result == 0) return 0;
        if (result == 1) {
            // A reference, because AddNewProfile reads the name from the input field again: the
            // capital letter has to be written back there.
            String& text = EnterName->TextInput->Text;
            if (!text.empty()) text = ccUpper(text.substr(0, 1)) + text.substr(1);
            AddNewProfile();
            // AddNewProfile empties the list and the ticks, so the names are read again and the
            // player has to tick anew.
            FillUsersList();
        }
        EnterName->Kill();
        EnterName.reset();
    }
    if (zmouse->LeftClick() == 1) {
        const int mx = zmouse->x, my = zmouse->y;
        const int top = HumanNameListY;
        if (mx > 305 && mx < 425 && my > top && my < top + 240) {
            for (int i = 0; i < static_cast<int>(userNames.size()); ++i) {
                // Row i takes the clicks strictly between top + 4 + 22 * i and top + 26 + 22 * i.
                // For row 2 that is 49 to 69 px below the top; the pixel at 48 borders rows 1 and
                // 2 and belongs to neither. A tenth row ends at 224, inside the 240 px area.
                if (!(mx > 308 && mx < 425 && my > top + 4 + 22 * i && my < top + 26 + 22 * i)) continue;
                int& tick = includeNames[static_cast<std::size_t>(i)];
                // At most three names can be ticked. With three set, a click on a further name
                // does nothing, while a click on a ticked one still clears it.
                if (TickedNames() < 3 && tick == 0) {
                    tick = 1;
                } else if (tick != 0) {
                    tick = 0;
                }
            }
        }
    }
    if (HumanMenu->Clicked(u"oktiny") != 0) {
        hasSelectedHumans = 1;
        numHumanPlayers = TickedNames();
        // Three humans start the game at once. With none to two, the next frame goes on to the
        // computer players.
        if (numHumanPlayers >= 3) StartGameWithOpponents();
    }
    return 0;
}

int TOpponentScreen::AddNewProfile() {
    // The new player gets a profile file; the current player stays.
    auto kept = currentProfile;
    const String keptName = Game->ProfileName;
    currentProfile = nullptr;
    CreateProfile(EnterName->TextInput->Text);
    currentProfile = kept;
    Game->ProfileName = keptName;
    Game->IniUpdate(1);
    // Ticks go by row, and a new name may shift the rows, so old ticks could end up on other
    // players.
    return ClearHumanOpponents();
}

int TOpponentScreen::ClearHumanOpponents() {
    includeNames.fill(0);
    userNames.clear();
    hasSelectedHumans = 0;
    return 0;
}

int TOpponentScreen::ClearComputerOpponents() {
    includeAIs.fill(0);
    return 0;
}

int TOpponentScreen::EscapePressed() {
    if (showSelectOpponents != 0) {
        showSelectOpponents = 0;
        ClearHumanOpponents();
        ClearComputerOpponents();
    } else {
        vqFadeOutTo(PlayScreen);
    }
    return 0;
}

int TOpponentScreen::StartGame() {
    // The pointer stays off until a screen turns it on again, as vqFadeIn does for the menu
    // screens. The number of players must be set before this call.
    Game->Mouse->Off();
    vqFadeOutTo(GameScreen);
    return 0;
}

void TOpponentScreen::DropNameDialog() {
    if (!EnterName) return;
    EnterName->Kill();
    EnterName.reset();
    // Done only when a prompt was really open: one dropped in mid-entry must not leave the keys
    // blocked for the screen.
    Game->BlockKeys = 0;
}
