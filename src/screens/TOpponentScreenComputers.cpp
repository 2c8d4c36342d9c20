// The opponents screen's computers step, the filling of the seats and
// every frame the screen draws.
#include "core/Globals.h"
#include "core/QVMouse.h"
#include "core/TGame.h"
#include "graphics/DrawHelpers.h"
#include "graphics/Globals.h"
#include "graphics/TGameImage.h"
#include "graphics/TImageBank.h"
#include "graphics/TSprite.h"
#include "graphics/TextDrawing.h"
#include "platform/Image.h"
#include "resources/TGameText.h"
#include "screens/ScreenSteps.h"
#include "screens/TOpponentScreen.h"
#include "table/Globals.h"
#include "table/TGamePlay.h"
#include "table/TPlayer.h"
#include "widgets/TDialogTextInput.h"
#include "widgets/TMenu.h"

namespace {

// A name the bank does not hold draws nothing, so a missing picture leaves a gap and is never
// dereferenced.
void DrawCentred(const std::shared_ptr<TImageBank>& bank, const String& name, float px, float py) {
    if (auto picture = bank->Find(name)) ccDrawImage(*picture->image, px, py, nullptr);
}

// Puts the number of seats the humans leave open in place of each "AAA" in the text: with 1 human
// ticked, 3 - 1 gives "2".
String OpenSeatsMessage(int humans) {
    String text = ccGameText(u"Opponents Message 3");
    const String number = platform::FromInt(3 - humans);
    // The search resumes behind the digits just inserted, so replaced text is not scanned again.
    for (std::size_t at = text.find(u"AAA"); at != String::npos; at = text.find(u"AAA", at + number.size()))
        text.replace(at, 3, number);
    return text;
}

}  // namespace

// The index ties everything together: entry k belongs to includeAIs[k], to column k % 4, and to
// the top row when k is below 4. The drawing picks "Hard" or "Normal" by row and not by
// aiDifficulty, so entries 0 to 3 must keep level 1 and entries 4 to 7 level 0, or the label and
// the play would disagree.
const std::array<TOpponentScreen::Tile, TOpponentScreen::Tiles> TOpponentScreen::TileList = {{
    {u"f5", u"Opponent 1", 1},
    {u"f6", u"Opponent 2", 1},
    {u"f7", u"Opponent 3", 1},
    {u"f8", u"Opponent 4", 1},
    {u"f1", u"Opponent 5", 0},
    {u"f2", u"Opponent 6", 0},
    {u"f3", u"Opponent 7", 0},
    {u"f4", u"Opponent 8", 0},
}};

// Columns are 160 apart around the middle of the screen: tile 5 is in column 1 and gets
// ScreenWidth2 - 240 + 160 = ScreenWidth2 - 80.
int TOpponentScreen::TileCentreX(int tile) { return ScreenWidth2 - 240 + 160 * (tile % 4); }
int TOpponentScreen::TileTop(int tile) { return tile < 4 ? 100 : 268; }

int TOpponentScreen::TickedTiles() const {
    int ticked = 0;
    for (int tick : includeAIs) ticked += tick != 0;
    return ticked;
}

// One tick of the step: a click toggles the tile under the pointer, then "playtiny" starts the
// game with whatever is ticked, even nothing.
int TOpponentScreen::LogicSelectComputerAIs() {
    ComputerMenu->Manage(0.0f, 0.0f);
    if (zmouse->LeftClick() == 1) {
        const int mx = zmouse->x, my = zmouse->y;
        // Worked out once before the loop, which is enough because the hit boxes do not overlap
        // and a click reaches one tile at most. With 2 humans and 1 tile ticked the sum is 3: no
        // further tile can be ticked, but the ticked one can still be cleared.
        const bool mayTick = TickedTiles() + numHumanPlayers < 3;
        for (int k = 0; k < Tiles; ++k) {
            // Hit boxes are 144 by 156. The first spans 88 to 232, so its middle is 160, which
            // equals TileCentreX(0) when ScreenWidth2 is 400; change the two together.
            const int left = 88 + 160 * (k % 4), top = TileTop(k);
            if (!(mx > left && mx < left + 144 && my > top && my < top + 156)) continue;
            int& tick = includeAIs[static_cast<std::size_t>(k)];
            if (mayTick || tick != 0) tick = tick != 0 ? 0 : 1;
        }
    }
    if (ComputerMenu->Clicked(u"playtiny") != 0) StartGameWithOpponents();
    return 0;
}

// Seat 0 keeps the current player, so filling starts at seat 1. With two humans and tile 6 ticked,
// numPlayers is 4, the humans take seats 1 and 2 and "Opponent 7" takes seat 3.
int TOpponentScreen::StartGameWithOpponents() {
    gameplay.numPlayers = TickedTiles() + numHumanPlayers + 1;
    std::size_t seat = 1;
    if (numHumanPlayers >= 1) {
        // Bounded by both containers, since includeNames has a fixed size while userNames varies.
        for (std::size_t k = 0; k < includeNames.size() && k < userNames.size(); ++k) {
            if (includeNames[k] == 0 || seat >= gameplay.players.size()) continue;
            gameplay.players[seat]->isHuman = 1;
            gameplay.players[seat]->name = userNames[k];
            ++seat;
        }
    }
    for (std::size_t k = 0; k < TileList.size(); ++k) {
        if (includeAIs[k] == 0 || seat >= gameplay.players.size()) continue;
        gameplay.players[seat]->isHuman = 0;
        gameplay.players[seat]->name = ccGameText(TileList[k].nameKey);
        // Only computer seats get a level; a human seat keeps whatever aiDifficulty it had.
        gameplay.players[seat]->aiDifficulty = TileList[k].aiDifficulty;
        ++seat;
    }
    return StartGame();
}

int TOpponentScreen::Draw() {
    vqDrawChoiceScreen(*this, x, y, *MainMenu, *GameMenu, {u"opponent1", u"Solitaire Information", 423.0f},
                       {u"opponent2", u"Opponents Information", 434.0f});
    if (showSelectOpponents != 0) {
        if (hasSelectedHumans == 0) {
            DrawSelectHumans();
        } else {
            DrawSelectComputerOpponents();
        }
    }
    return 0;
}

// Rows are 22 apart from HumanNameListY, so row 3 starts 66 below it. The loop needs userNames to
// hold no more than NameRows entries, because it indexes includeNames by the same row.
int TOpponentScreen::DrawSelectHumans() {
    const float top = static_cast<float>(HumanNameListY);
    DrawCentred(imagesOppScreen, u"opponentsback1", static_cast<float>(ScreenWidth2),
                static_cast<float>(ScreenHeight2));
    if (userNames.empty()) {
        vqDrawMultiLineTextBitmapFont(ccGameText(u"Opponents Message 1"), static_cast<float>(ScreenWidth2),
                                      static_cast<float>(ScreenHeight2 - 50), BitMapFont20, 0, 0, 1, 1, 0);
    } else {
        vqDrawMultiLineTextBitmapFont(ccGameText(u"Opponents Message 2"), static_cast<float>(ScreenWidth2), 130.0f,
                                      BitMapFont20, 0, 0, 1, 1, 0);
        for (std::size_t i = 0; i < userNames.size(); ++i) {
            const float row = top + 22.0f * static_cast<float>(i);
            DrawCentred(imagesOppScreen, u"opptick", static_cast<float>(ScreenWidth2 - 84), row + 13.0f);
            if (includeNames[i] != 0)
                DrawCentred(imagesOppScreen, u"oppcheck", static_cast<float>(ScreenWidth2 - 84), row + 13.0f);
            vqDrawBitmapText(userNames[i], static_cast<float>(ScreenWidth2 - 70), row, BitMapFont20, 0, 0, 1, 0);
        }
    }
    if (EnterName) EnterName->Draw();
    HumanMenu->Draw(0.0f, 0.0f);
    return 0;
}

// The number in the message counts the humans only, so it stays the same while tiles are being
// ticked. Everything in the bottom row is drawn 165 below its counterpart in the top row.
int TOpponentScreen::DrawSelectComputerOpponents() {
    DrawCentred(imagesOppScreen, u"opponentsback2", static_cast<float>(ScreenWidth2),
                static_cast<float>(ScreenHeight2 - 40));
    vqDrawMultiLineTextBitmapFont(OpenSeatsMessage(numHumanPlayers), static_cast<float>(ScreenWidth2), 60.0f,
                                  BitMapFont20, 0, 0, 1, 1, 0);
    for (int k = 0; k < Tiles; ++k) {
        const bool bottom = k >= 4;
        const float cx = static_cast<float>(TileCentreX(k));
        const auto& tile = TileList[static_cast<std::size_t>(k)];
        // The frame goes first so that the portrait lies on top of it.
        DrawCentred(imagesOppScreen, includeAIs[static_cast<std::size_t>(k)] != 0 ? u"oppframe2" : u"oppframe", cx,
                    bottom ? 345.0f : 180.0f);
        DrawCentred(imagesOppScreen, tile.portrait, cx, bottom ? 325.0f : 160.0f);
        vqDrawBitmapText(ccGameText(tile.nameKey), cx, bottom ? 368.0f : 203.0f, BitMapFont20, 1, 0, 1, 0);
        vqDrawBitmapText(ccGameText(bottom ? u"Normal" : u"Hard"), cx, bottom ? 388.0f : 223.0f, BitMapFont16, 1, 0,
                         1, 0);
    }
    ComputerMenu->Draw(0.0f, 0.0f);
    return 0;
}
