// What the table shows before the first turn and after the last: the seat
// names sliding down into place, the start picture, and the darkened table
// with the ranking dropping in, then standing with the game-over menu.
#include <algorithm>
#include <array>

#include "core/Globals.h"
#include "graphics/Globals.h"
#include "graphics/TGameImage.h"
#include "graphics/TImageBank.h"
#include "graphics/TextDrawing.h"
#include "resources/StringHelpers.h"
#include "table/TGamePlay.h"
#include "widgets/TMenu.h"

namespace {

// Rows of names and places are this far apart.
constexpr int rowPitch = 70;
// The text's top stands this far above the row's line.
constexpr int textRise = 27;
// Where the ranking's panels and texts stand, and the game-over panel.
constexpr float rankingPanelX = 550.0f;
constexpr float rankingTextX = 400.0f;
constexpr float endPanelY = 503.0f;

// Lifts that centre one to four rows on the middle of the screen: the
// seat presentation counts its rows upwards from seat 0, the ranking
// downwards to fourth place.
constexpr std::array<int, numSeats> presentationLift = {0, 35, 70, 105};
constexpr std::array<int, numSeats> rankingLift = {210, 175, 140, 105};

int LiftFor(const std::array<int, numSeats>& lifts, int seats) {
    return seats >= 1 && seats <= numSeats ? lifts[seats - 1] : 0;
}

// Where a line that ends at the anchor stands while its timer runs from 1
// down to 0: from `above` pixels over the top of the screen down to the
// anchor, in 32-bit floats as the timer runs.
int Dropping(int anchor, float ratio, int above) {
    return static_cast<int>(static_cast<float>(anchor) - ratio * static_cast<float>(anchor + above));
}

}  // namespace

int TGamePlay::DrawNameRow(const String& panel, float panelX, float y, const String& text, int centred) const {
    if (const auto picture = imagesGameplay->Find(panel)) picture->Draw(panelX, y);
    vqDrawBitmapText(text, centred != 0 ? static_cast<float>(ScreenWidth) / 2.0f : rankingTextX, y - textRise,
                     BitMapFont45, centred, 0, 1, 0);
    return 0;
}

int TGamePlay::DrawStartShowUsers() const {
    const int anchor = ScreenHeight2 + LiftFor(presentationLift, numPlayers);
    const int lowest = Dropping(anchor, generalCounter.GetRatio(), 100);
    for (int seat = 0; seat < std::clamp(numPlayers, 0, numSeats); ++seat) {
        const float y = static_cast<float>(lowest - rowPitch * seat);
        DrawNameRow(u"namebackground", static_cast<float>(ScreenWidth) / 2.0f, y, players[seat]->name, 1);
    }
    return 0;
}

int TGamePlay::DrawShowUsers() const {
    const int anchor = ScreenHeight2 + LiftFor(presentationLift, numPlayers);
    for (int seat = 0; seat < std::clamp(numPlayers, 0, numSeats); ++seat) {
        const float y = static_cast<float>(anchor - rowPitch * seat);
        DrawNameRow(u"namebackground", static_cast<float>(ScreenWidth) / 2.0f, y, players[seat]->name, 1);
    }
    return 0;
}

int TGamePlay::DrawStartGame() const {
    if (const auto picture = imagesGameplay->Find(u"letsgo"))
        picture->Draw(static_cast<float>(ScreenWidth2), static_cast<float>(ScreenHeight2));
    return 0;
}

int TGamePlay::RankedSeat(int row) const {
    const std::array<int, numSeats> placed = {p1, p2, p3, p4};
    return std::clamp(placed[static_cast<std::size_t>(std::clamp(row, 0, numSeats - 1))], 0, numSeats - 1);
}

String TGamePlay::RankingText(int row) const {
    // Equal scores share a place: the number grows only below a lower score.
    int place = 1;
    for (int above = 1; above <= row; ++above)
        if (players[RankedSeat(above)]->score < players[RankedSeat(above - 1)]->score) ++place;
    return ccIntToString(place) + u". " + players[RankedSeat(row)]->name;
}

int TGamePlay::DrawRanking(int dropping) const {
    if (const auto dim = images->Find(u"dimscreen")) dim->Draw(0.0f, 0.0f);
    const int rows = std::clamp(numPlayers, 0, numSeats);
    auto scoreOf = [this](int row) { return players[RankedSeat(row)]->score; };
    const int anchor = ScreenHeight2 + LiftFor(rankingLift, numPlayers);
    const float ratio = dropping != 0 ? generalCounter.GetRatio() : 0.0f;
    // The winner's row falls from much higher and so comes into view last,
    // reaching its line with the others.
    const int lower = dropping != 0 ? Dropping(anchor, ratio, 100) : anchor;
    const int winner = dropping != 0 ? Dropping(anchor, ratio, 700) : anchor;
    for (int row = rows - 1; row >= 0; --row) {
        const int line = (row == 0 ? winner : lower) - rowPitch * (numSeats - 1 - row);
        const bool first = row == 0 || scoreOf(row) == scoreOf(0);
        DrawNameRow(first ? u"namebackground1st" : u"namebackground", rankingPanelX, static_cast<float>(line),
                    RankingText(row), 0);
    }
    return 0;
}

int TGamePlay::DrawStartGameOver() const { return DrawRanking(1); }

int TGamePlay::DrawGameOverMessage() const {
    DrawRanking(0);
    if (const auto panel = imagesGameplay->Find(u"endlevelback"))
        panel->Draw(static_cast<float>(ScreenWidth2), endPanelY);
    if (GameOverMenu) GameOverMenu->Draw(0.0f, 0.0f);
    return 0;
}
