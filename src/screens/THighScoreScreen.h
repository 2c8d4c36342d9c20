#pragma once
// The high-score screen: one of the two lists of ten, chosen with the
// "yatzy" and "brenno" buttons. Whenever a list is shown its rows slide in
// one after another, alternately from the left and from the right, and
// turn from green to white as they arrive. "ok" (also Enter, Space and
// Escape) returns to the title; "clear" asks first and then puts the list
// shown back to its ten default entries.
#include <memory>

#include "core/TScreen.h"

class TDialogYesNo;
class TMenu;
class TSlideLineList;
class TVeviduHighScoreList;

class THighScoreScreen : public TScreen {
public:
    THighScoreScreen();
    ~THighScoreScreen() override;

    std::shared_ptr<TMenu> GameMenu;  // "yatzy", "brenno"
    std::shared_ptr<TSlideLineList> SlideLines;
    float x = 0.0f, y = 0.0f;
    int StartY = 200;
    int col1 = 150;  // where the names come to rest
    int col2 = 650;  // the scores' right edge at rest
    int col3 = 720;
    int w = 0;       // col3 - col1: the rows wait that far left of the screen
    std::shared_ptr<TVeviduHighScoreList> CurrentHighScoreList;
    std::shared_ptr<TDialogYesNo> ClearHighscore;
    int ShowingInput = 0;

    int Load() override;
    int Start() override;
    int Logic() override;
    int Draw() override;
    int SetEscDestination() override;
    // Builds and starts the rows of the list shown.
    virtual int SetSlideLines();

private:
    void Show(const std::shared_ptr<TVeviduHighScoreList>& list);
};
