#pragma once
// The opponents screen: solitaire, or a panel in two steps. The humans step
// ticks up to three other players' profiles (hot seat) and can add a new
// profile; the computers step ticks computer opponents on eight portrait
// tiles, the top row strong ("Hard"), the bottom row weaker ("Normal"), so
// that at most three seats join the current player. The seats are filled
// in a fixed order: the player, the ticked humans in list order, then the
// ticked computers tile by tile.
//
// The screen reads Escape itself: it closes the panel, or leads back to
// the variant screen when the panel is closed.
#include <array>
#include <memory>
#include <vector>

#include "core/TScreen.h"
#include "platform/String.h"

class TDialogTextInput;
class TMenu;

class TOpponentScreen : public TScreen {
public:
    // Other profiles that may exist before "addplayer" is refused.
    static constexpr int UserLimit = 9;
    // Rows of the humans step's list; further profiles are not listed.
    static constexpr int NameRows = 10;
    static constexpr int Tiles = 8;

    TOpponentScreen();
    ~TOpponentScreen() override;

    float x = 0.0f, y = 0.0f;  // the background's offset from the centre
    std::shared_ptr<TMenu> MainMenu;      // "back"
    std::shared_ptr<TMenu> HumanMenu;     // "oktiny", "cancelsmall", "addplayer"
    std::shared_ptr<TMenu> ComputerMenu;  // "playtiny"
    std::shared_ptr<TMenu> GameMenu;      // "opponent1" (solitaire), "opponent2"
    int showSelectOpponents = 0;
    int hasSelectedHumans = 0;
    std::vector<String> userNames;
    std::array<int, NameRows> includeNames{};
    std::array<int, Tiles> includeAIs{};
    int numHumanPlayers = 0;
    std::shared_ptr<TDialogTextInput> EnterName;
    int HumanNameListY;

    int Load() override;
    int Start() override;
    int Logic() override;
    int Draw() override;

    virtual int LogicSelectHumans();
    virtual int AddNewProfile();
    virtual int LogicSelectComputerAIs();
    virtual int StartGameWithOpponents();
    virtual int FillUsersList();
    virtual int StartGame();
    virtual int DrawSelectHumans();
    virtual int DrawSelectComputerOpponents();
    virtual int ClearHumanOpponents();
    virtual int ClearComputerOpponents();
    virtual int EscapePressed();

    // The tiles' pictures, names and levels, tile 0 to 7.
    struct Tile {
        const char16_t* portrait;
        const char16_t* nameKey;
        int aiDifficulty;
    };
    static const std::array<Tile, Tiles> TileList;
    // Centre x of the tile's column and top of its row's hit box.
    static int TileCentreX(int tile);
    static int TileTop(int tile);

private:
    int TickedNames() const;
    int TickedTiles() const;
    // Drops an open name dialog, giving the keys it held back to the core.
    void DropNameDialog();
};
