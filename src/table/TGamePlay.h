#pragma once
// The table: everything one game needs, owned in one object that lives for
// the whole program, and the round and turn state machine that runs it.
#include <array>
#include <memory>

#include "graphics/QVGlow.h"
#include "graphics/TAnimation.h"
#include "graphics/TCrossFade.h"
#include "platform/String.h"
#include "table/TComputerAIBrenno.h"
#include "table/TComputerAINormal.h"
#include "table/TDie.h"
#include "table/TPlayer.h"
#include "table/TPlayerInput.h"
#include "table/TScoreCard.h"
#include "table/TVeviduBrenno.h"
#include "table/TVeviduNormal.h"

class TGameImage;
class TMenu;
class QVTutorial;

class TGamePlay {
public:
    // Start value of bonusCounter for a bonus message, in ticks.
    static constexpr float BonusMessageStage1Time = 420.0f;
    static constexpr int modeNormal = 0;
    static constexpr int modeBrenno = 1;
    static constexpr int stateStartShowUsers = 0;
    static constexpr int stateShowUsers = 1;
    static constexpr int stateStartGame = 2;
    // Declared but never entered.
    static constexpr int stateShowTutorial = 3;
    static constexpr int stateWaitForPlayer = 4;
    static constexpr int stateThrowingDice = 5;
    static constexpr int stateStartGameOver = 6;
    static constexpr int stateShowGameFinishedMessage = 7;
    // Regular throws of a turn.
    static constexpr int maxThrows = 3;

    TGamePlay();
    ~TGamePlay();
    TGamePlay(const TGamePlay&) = delete;
    TGamePlay& operator=(const TGamePlay&) = delete;

    // Resets the table before a game is set up; makes the seat records the
    // first time and keeps them afterwards.
    int Clear();
    // Starts a game with the mode and seats set up since Clear.
    int Init();
    int InitBackground();
    // 1 when the current seat may throw now.
    int AllowThrow() const;
    // Ends the current seat's turn (after a computer seat's pause).
    int SwitchToNextPlayer();
    int StartGameOverState();
    int DoHighscoreCheck();
    // Once per logic tick.
    int Logic();
    int PlayAgain();
    int LogicWaitForPlayer();
    // 1 while a tutorial page that blocks the turn is open.
    int LogicTutorial();
    int LogicBonusMessage();
    int StartThrow();
    int LogicThrowingDice();
    // After every throw: an extra Yatzy's bonus, and the joker.
    int Check2ndYatzy();
    int LogicShowUsers();
    int LogicStartGame();
    int LogicShowGameFinishedMessage();
    int LogicStartShowUsers();
    int LogicStartGameOver();
    // Once per frame: the whole table, bottom to top.
    int Draw() const;
    int DrawTutorial() const;
    int DrawComputerIsPlayingMessage() const;
    int DrawBonusMessage() const;
    int DrawCurrentPlayerInfo() const;
    int DrawGameOverMessage() const;
    int DrawStartGameOver() const;
    int DrawStartShowUsers() const;
    int DrawShowUsers() const;
    int DrawStartGame() const;
    // The play view of a turn: prompt, throw button, dice, turn banner.
    int DrawGameplay() const;
    int DrawSwitchedUser() const;
    int DrawThrowButton() const;
    int DrawPleaseEnterPoints() const;
    // The dice in play, those flying to or from a hold slot last so that
    // they pass over the others.
    int DrawDice() const;
    // The lowest free hold slot, or -1.
    int GetFreeHoldPosition() const;
    int DoVictoryParticles();
    int DoCrossFade();
    // The overlay's OK box was answered; the game never opens one.
    int PlayerPressedOKInput();
    int DrawBackground() const;
    int DrawVictoryParticles() const;
    int EscapePressed();
    int EnterPressed();
    // 1 in the six-dice game, else 0.
    int IsBrenno() const;
    // 1 when the computer seat may act: no entry running, no die in a throw
    // or a hold flight, no blocking tutorial.
    int IsGameReadyForComputer() const;
    // Dice in play that are held or flying to or from a hold slot.
    int GetNumHeldDice() const;

    // Game over: the seat in place row (0 first) and the text of that row,
    // its place number (shared by equal scores) and the seat's name.
    int RankedSeat(int row) const;
    String RankingText(int row) const;

    // The dice that take part, numDice kept inside the table's six.
    int NumDiceInPlay() const;
    // 1 while a die in play is in its throw or flying to or from a hold slot.
    int IsDieInFlight() const;
    // The record of the seat whose turn it is; null when there is none.
    TPlayer* CurrentSeat() const;

    // modeNormal or modeBrenno; set before a game starts.
    int currentMode = modeNormal;
    int state = stateStartShowUsers;
    // Regular throws of this turn, 0 to 3; saved throws do not count.
    int numThrows = 0;
    // The score prompt after the third throw: off screen to the right at
    // ScreenWidth + 100, sliding left at pleaseEnterSpeed pixels a tick.
    float pleaseEnterX = 0.0f;
    float pleaseEnterSpeed = 0.0f;
    // A throw was requested in this tick.
    int playerMadeAThrow = 0;
    int numDice = 5;
    // The die a human clicked, waiting to be held or released; -1 none.
    int holdingDice = -1;
    // Per hold slot, the index of the die in it (or flying into it); -1 free.
    std::array<int, numHoldSlots> holdPosition{};
    // The seat whose turn it is, 0 to numPlayers - 1.
    int currentPlayer = 0;
    // Seats in play, 1 to 4.
    int numPlayers = 0;
    // Turn banner: 0 none, 1 "Next Player", 2 "Starting Player".
    int showSwitchUserMessage = 0;
    // The seat records; empty until the first Clear makes them.
    std::array<std::unique_ptr<TPlayer>, numSeats> players;
    // Seats in first to fourth place once the game is over.
    int p1 = 0, p2 = 0, p3 = 0, p4 = 0;
    // Ticks left in the bonus message's stage; above 0 while one runs.
    float bonusCounter = 0.0f;
    int bonusMessageStage = 0;
    // The picture of the bonus message, from imagesDice.
    String bonusfile = u"bonusgreat";
    int hasThrownThisRound = 0;
    // The turn switch is due as soon as the bonus message has ended.
    int waitWithSwitch = 0;
    // Joker scoring for the throw that showed the Yatzy: fixed values for
    // the straights, the full house and their six-dice kin.
    int jokerEnabled = 0;
    // No further throw this turn (after an extra Yatzy).
    int cannotThrow = 0;
    // The score card of the running game; none between Clear and Init.
    std::unique_ptr<TScoreCard> scorecard;
    // Always six slots; the first numDice of them take part in a game.
    std::array<std::unique_ptr<TDie>, maxDice> dice;
    std::unique_ptr<TPlayerInput> playerinput;
    // Both rule sets live for the life of the program, whatever the variant.
    std::unique_ptr<TVeviduNormal> vevidu;
    std::unique_ptr<TVeviduBrenno> veviduBrenno;
    // How long the turn banner shows.
    TAnimation switchedUserCounter;
    // The opening stages and the pause after the last score.
    TAnimation generalCounter;
    // Play again, choose opponents, back to the title; made by Init.
    std::shared_ptr<TMenu> GameOverMenu;
    // The pulse of the throw button's glow; made by Init.
    std::unique_ptr<QVGlow> throwGlow;
    // The five tutorial pages; made by Init while any is still to be shown.
    std::shared_ptr<QVTutorial> tutorial1, tutorial2, tutorial3, tutorial4, tutorial5;
    // The pause after a computer seat's score entry.
    TAnimation AIwaitCounter;
    // One computer player per variant serves every computer seat; both
    // live for the life of the program.
    std::unique_ptr<TComputerAINormal> computerAInormal;
    std::unique_ptr<TComputerAIBrenno> computerAIBrenno;
    // The table background: a running blend between two of them (none
    // when idle), the clock at the last check, its number 1 to 4, its image.
    std::unique_ptr<TCrossFade> CrossFade;
    int LastFade = 0;
    int LastImage = 0;
    std::shared_ptr<TGameImage> Image;

private:
    // The tutorial pages of a new game.
    int InitTutorials();
    // tutorial1 to tutorial5 by number; a null one for any other.
    std::shared_ptr<QVTutorial>& Tutorial(int page);
    const std::shared_ptr<QVTutorial>& Tutorial(int page) const;
    // Raises tutorial page n for this tick.
    int ShowTutorialPage(int page);
    // While the overlay's pause menu or a question is open the whole table
    // stands still.
    int IsTableLogicStopped() const;
    // The prompt's slide towards the card's right edge, bouncing to rest.
    int MovePleaseEnter();
    // One row of the seat presentation or the ranking: its panel centred on
    // (panelX, y), the text 27 pixels above the line.
    int DrawNameRow(const String& panel, float panelX, float y, const String& text, int centred) const;
    // The ranking of states 6 and 7; dropping is 1 while the rows fall in.
    int DrawRanking(int dropping) const;
    // The current seat's cell of the variant's Yatzy category; null when
    // there is no card or no such seat.
    int* CurrentYatzyCell();
};
