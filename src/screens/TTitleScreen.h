#pragma once
// The title screen, hub of the player flow: the title picture with the
// growing, pulsing logo, the column of play, options, high scores and exit,
// the change-player button, the welcome line and the version line.
//
// Its first arrival (straight from the load screen) starts the title music
// and makes sure there is a current player: with no profile the name
// prompt (OK only), with profiles but no usable remembered name the player
// manager, else the remembered player. Play asks whether to continue when
// the player has a saved game.
#include <memory>

#include "core/TScreen.h"
#include "platform/String.h"

class QVPlayerManager;
class TAnimation;
class TDialogTextInput;
class TDialogYesNoModified;

class TTitleScreen : public TScreen {
public:
    TTitleScreen();
    ~TTitleScreen() override;

    float x = 0.0f, y = 0.0f;  // the background's offset from the centre
    std::unique_ptr<TAnimation> logoFadein;
    std::shared_ptr<TDialogTextInput> EnterName;
    std::shared_ptr<QVPlayerManager> PlayerManager;
    int ShowContinueInput = 0;
    std::shared_ptr<TDialogYesNoModified> ContinueInput;

    int Load() override;
    int Start() override;
    int Logic() override;
    int Draw() override;
    int SetEscDestination() override;

    virtual int PromptForName();
    virtual int SetupPrompt();
    // Continues the saved game on the table.
    virtual int StartGame();
    virtual int ShowPlayerManager();
    virtual int DrawWelcome();

private:
    void OpenContinueQuestion();
    void DropContinueQuestion();

    // The welcome line is composed every frame into a buffer that keeps its
    // room (the player can change); the version line once, as the screen
    // loads.
    String welcomeText_;
    String versionText_;
};
