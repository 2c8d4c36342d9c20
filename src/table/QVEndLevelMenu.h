#pragma once
// A small end-of-level menu: a panel with up to three buttons, "nextpuzzle",
// "restartpuzzle" and "backtomenu", any of which the caller can leave out,
// and the choice of the tick. It comes to life only through Init; until
// then its Logic and Draw do nothing. The table's overlay keeps one, which
// this game never sets up: the game-over choices are the table's own menu.
#include <memory>

class TMenu;

class QVEndLevelMenu {
public:
    static constexpr int selectedNext = 1;
    static constexpr int selectedRestart = 2;
    static constexpr int selectedBack = 3;

    virtual ~QVEndLevelMenu() = default;

    // Builds and places the menu (x of -1 or less centres it) and shows it.
    virtual int Init(int x, int y);
    virtual int PositionMenu();
    // The flags say which buttons are offered.
    virtual int Logic(int next, int restart, int back);
    virtual int Draw(int next, int restart, int back);

    std::shared_ptr<TMenu> Menu;
    // The panel's centre.
    int X = 400, Y = 300;
    int orgX = 0, orgY = 0;
    // The choice of this tick: 0 none, or one of the constants.
    int Selected = 0;
    int Show = 0;
};
