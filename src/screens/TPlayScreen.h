#pragma once
// The variant screen: the five-dice game or Brenno. A choice clears the
// table for a new game, sets its variant, seats the current player first
// and leads to the opponents screen; "back" and Escape lead to the title.
// The pointer over a variant shows what it is about.
#include <memory>

#include "core/TScreen.h"

class TMenu;

class TPlayScreen : public TScreen {
public:
    ~TPlayScreen() override;

    float x = 0.0f, y = 0.0f;  // the background's offset from the centre
    std::shared_ptr<TMenu> MainMenu;  // "back"
    std::shared_ptr<TMenu> GameMenu;  // the two variants

    int Load() override;
    int Start() override;
    int Logic() override;
    int Draw() override;
    int SetEscDestination() override;
    // Leaves for the table with the pointer hidden.
    virtual int StartGame();

private:
    void Choose(int mode);
};
