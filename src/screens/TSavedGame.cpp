/*
 * Carries a running dice game between the live table and a byte stream through a plain record.
 * FromTable copies the table into a record and Write sends it out; on the way back Read fills a
 * record, Problem judges its values and ApplyTo copies them into the table. The stream holds no
 * tags or field lengths, so Write and Read must name the same values in the same order, and a
 * field added to one belongs at the same place in the other. Problem has to be asked before
 * ApplyTo, which copies whatever the record holds.
 */
#include "screens/TSavedGame.h"

#include "graphics/Globals.h"
#include "graphics/TImageBank.h"
#include "platform/Stream.h"
#include "resources/StringHelpers.h"
#include "table/TGamePlay.h"

namespace {

// One line of a seat name: up to LF, a NUL byte or the end of the data,
// every CR dropped; each byte is one character.
String ReadNameLine(platform::Stream& in) {
    String name;
    uint8_t byte = 0;
    // The end of the data ends the name quietly; it is the next ReadInt that then fails. A line
    // "Al" CR LF gives "Al", with LF consumed, so the stream stands at the seat's score.
    while (in.Read(&byte, 1) == 1) {
        if (byte == '\n' || byte == 0) break;
        if (byte != '\r') name += static_cast<char16_t>(byte);
    }
    return name;
}

// A template because the two points tables differ in their number of categories. The outer loop
// runs over categories and the inner one over seats, so the four seats' points for one category
// lie side by side in the stream.
template <typename Table>
void WritePoints(platform::Stream& out, const Table& cells) {
    for (const auto& category : cells)
        for (int points : category) out.WriteInt(points);
}

template <typename Table>
void ReadPoints(platform::Stream& in, Table& cells) {
    for (auto& category : cells)
        for (int& points : category) points = in.ReadInt();
}

// Five ints in a fixed order, which ReadComputer repeats; since they share one type, a swapped
// pair would go unnoticed and load as each other's value.
void WriteComputer(platform::Stream& out, const TSavedComputer& c) {
    for (int value : {c.placePoints, c.putPointsIn, c.hasPlaced, c.wasAvailableLastFrame, c.focusOnCategory})
        out.WriteInt(value);
}

void ReadComputer(platform::Stream& in, TSavedComputer& c) {
    for (int* value : {&c.placePoints, &c.putPointsIn, &c.hasPlaced, &c.wasAvailableLastFrame, &c.focusOnCategory})
        *value = in.ReadInt();
}

template <typename Computer>
TSavedComputer SavedComputer(const Computer& c) {
    // The values are matched to TSavedComputer by position, not by name, so this list has to
    // follow the order in which that struct declares its fields.
    return {c.placePoints, c.putPointsIn, c.hasPlaced, c.wasAvailableLastFrame, c.focusOnCategory};
}

template <typename Computer>
void RestoreComputer(const TSavedComputer& saved, Computer& c) {
    c.placePoints = saved.placePoints;
    c.putPointsIn = saved.putPointsIn;
    c.hasPlaced = saved.hasPlaced;
    c.wasAvailableLastFrame = saved.wasAvailableLastFrame;
    c.focusOnCategory = saved.focusOnCategory;
    // The pacing starts afresh; its old count would mean nothing now.
    c.idleCounter.Clear();
}

// The floats of a die in file order.
std::array<float*, 10> DieFloats(TSavedDie& d) {
    return {&d.x, &d.y, &d.goalx, &d.goaly, &d.xspeed, &d.yspeed, &d.distx, &d.disty, &d.boardPositionX,
            &d.boardPositionY};
}

// The states a game in progress can be resumed in: the opening's three and
// the turn's two. The declared tutorial state runs nothing, and the file
// never holds a finished game, whose ranking it does not carry.
bool ResumableState(int state) {
    return state == TGamePlay::stateStartShowUsers || state == TGamePlay::stateShowUsers ||
           state == TGamePlay::stateStartGame || state == TGamePlay::stateWaitForPlayer ||
           state == TGamePlay::stateThrowingDice;
}

}  // namespace

std::string TSavedGame::NameBytes(const String& name) {
    std::string bytes;
    bytes.reserve(name.size());
    for (char16_t c : name) {
        // A line break let through here would end the name early on reading, and each value after
        // it would be read from the wrong bytes. Code 233 is kept as the single byte 0xE9 and read
        // back as 233; code 0x20AC becomes "?". The result has as many bytes as the name has
        // char16_t units, so a surrogate pair gives two "?".
        const bool carried = c >= 1 && c <= 255 && c != u'\n' && c != u'\r';
        bytes += carried ? static_cast<char>(static_cast<uint8_t>(c)) : '?';
    }
    return bytes;
}

// The table is only read. Seats, dice and the score card may be absent, and their part of the
// record then keeps its defaults; the two rule sets and the two computer players are used without
// a test, so they must exist before this is called.
TSavedGame TSavedGame::FromTable(const TGamePlay& table) {
    TSavedGame saved;
    saved.currentMode = table.currentMode;
    saved.state = table.state;
    saved.numThrows = table.numThrows;
    saved.pleaseEnterX = table.pleaseEnterX;
    saved.pleaseEnterSpeed = table.pleaseEnterSpeed;
    saved.playerMadeAThrow = table.playerMadeAThrow;
    saved.numDice = table.numDice;
    saved.holdingDice = table.holdingDice;
    saved.holdPosition = table.holdPosition;
    saved.currentPlayer = table.currentPlayer;
    saved.numPlayers = table.numPlayers;
    saved.showSwitchUserMessage = table.showSwitchUserMessage;
    for (int seat = 0; seat < numSeats; ++seat) {
        // An empty seat is stored as a human with no name and no points, because the block has
        // room for all the seats, taken or not.
        if (!table.players[seat]) continue;
        const TPlayer& player = *table.players[seat];
        saved.seats[seat] = {player.aiDifficulty, player.extraThrows, player.isHuman, player.name, player.score};
    }
    saved.hasThrownThisRound = table.hasThrownThisRound;
    if (table.scorecard) {
        saved.cardPosx = table.scorecard->posx;
        saved.cardPosy = table.scorecard->posy;
        saved.pointsNormal = table.scorecard->categoryPointsNormal;
        saved.pointsBrenno = table.scorecard->categoryPointsBrenno;
    }
    for (int i = 0; i < maxDice; ++i) {
        if (!table.dice[i]) continue;
        const TDie& die = *table.dice[i];
        // Filled by position in the order TSavedDie declares its fields. The first value is the
        // fixed entry position in place of the die's own x; the goal, speed and distance are the
        // die's real ones.
        saved.dice[i] = {storedDieX,    die.y,      die.goalx,          die.goaly,          die.xspeed,
                         die.yspeed,    die.distx,  die.disty,          die.boardPositionX, die.boardPositionY,
                         die.number,    die.state,  die.index,          die.currentHoldSpot};
    }
    saved.veviduNumDice = table.vevidu->numDice;
    saved.veviduBrennoNumDice = table.veviduBrenno->numDice;
    saved.computerNormal = SavedComputer(*table.computerAInormal);
    saved.computerBrenno = SavedComputer(*table.computerAIBrenno);
    return saved;
}

int TSavedGame::Write(platform::Stream& out) const {
    for (int value : {currentMode, state, numThrows}) out.WriteInt(value);
    out.WriteFloat(pleaseEnterX);
    out.WriteFloat(pleaseEnterSpeed);
    for (int value : {playerMadeAThrow, numDice, holdingDice}) out.WriteInt(value);
    for (int slot : holdPosition) out.WriteInt(slot);
    for (int value : {currentPlayer, numPlayers, showSwitchUserMessage}) out.WriteInt(value);
    for (const TSavedSeat& seat : seats) {
        out.WriteInt(seat.aiDifficulty);
        out.WriteInt(seat.extraThrows);
        out.WriteInt(seat.isHuman);
        // The name is the one part of variable length. NameBytes has removed what could break the
        // line, so exactly one line is written for each seat.
        out.WriteLine(NameBytes(seat.name));
        out.WriteInt(seat.score);
    }
    for (int value : {hasThrownThisRound, cardPosx, cardPosy}) out.WriteInt(value);
    WritePoints(out, pointsNormal);
    WritePoints(out, pointsBrenno);
    // Each die is copied because DieFloats hands out pointers to non-const floats, which a const
    // method cannot take from its own array.
    for (TSavedDie die : dice) {
        for (float* value : DieFloats(die)) out.WriteFloat(*value);
        for (int value : {die.number, die.state, die.index, die.currentHoldSpot}) out.WriteInt(value);
    }
    out.WriteInt(veviduNumDice);
    out.WriteInt(veviduBrennoNumDice);
    WriteComputer(out, computerNormal);
    WriteComputer(out, computerBrenno);
    return 0;
}

// Values go into the record as they arrive, so when the stream ends early and throws, the record
// is left partly filled and should be dropped. The table is not involved at this point.
int TSavedGame::Read(platform::Stream& in) {
    for (int* value : {&currentMode, &state, &numThrows}) *value = in.ReadInt();
    pleaseEnterX = in.ReadFloat();
    pleaseEnterSpeed = in.ReadFloat();
    for (int* value : {&playerMadeAThrow, &numDice, &holdingDice}) *value = in.ReadInt();
    for (int& slot : holdPosition) slot = in.ReadInt();
    for (int* value : {&currentPlayer, &numPlayers, &showSwitchUserMessage}) *value = in.ReadInt();
    for (TSavedSeat& seat : seats) {
        seat.aiDifficulty = in.ReadInt();
        seat.extraThrows = in.ReadInt();
        seat.isHuman = in.ReadInt();
        seat.name = ReadNameLine(in);
        seat.score = in.ReadInt();
    }
    for (int* value : {&hasThrownThisRound, &cardPosx, &cardPosy}) *value = in.ReadInt();
    ReadPoints(in, pointsNormal);
    ReadPoints(in, pointsBrenno);
    for (TSavedDie& die : dice) {
        for (float* value : DieFloats(die)) *value = in.ReadFloat();
        for (int* value : {&die.number, &die.state, &die.index, &die.currentHoldSpot}) *value = in.ReadInt();
    }
    veviduNumDice = in.ReadInt();
    veviduBrennoNumDice = in.ReadInt();
    ReadComputer(in, computerNormal);
    ReadComputer(in, computerBrenno);
    return 0;
}

// Returns at the first fault found. The order counts: the mode has to be known before the dice
// count can be judged, and the seat count is bounded before it limits the current seat and the
// loop over the cards.
String TSavedGame::Problem() const {
    if (currentMode != TGamePlay::modeNormal && currentMode != TGamePlay::modeBrenno) return u"unknown game";
    const int brenno = currentMode == TGamePlay::modeBrenno ? 1 : 0;
    // The game writes these as constants of its variant; anything else
    // would score or show the wrong dice.
    if (numDice != (brenno != 0 ? 6 : 5) || veviduNumDice != 4 || veviduBrennoNumDice != 5) return u"dice count";
    if (numPlayers < 1 || numPlayers > numSeats) return u"seat count";
    if (currentPlayer < 0 || currentPlayer >= numPlayers) return u"current seat";
    if (!ResumableState(state)) return u"table state";
    // A slot holds -1 when empty or a number below the dice count: with five dice -1 to 4 pass,
    // with six -1 to 5.
    for (int slot : holdPosition)
        if (slot < -1 || slot >= numDice) return u"hold slot";
    for (const TSavedDie& die : dice) {
        // 0 is accepted beside the faces 1 to 6, as it marks a die that has not been thrown.
        if (die.number < 0 || die.number > 6) return u"die number";
        if (die.state < TDie::stateNotInPlay || die.state > TDie::stateFlyOffScreen) return u"die state";
        // Here the limit is the number of hold slots, not of dice, because the value says which
        // slot the die lies in.
        if (die.currentHoldSpot < -1 || die.currentHoldSpot >= numHoldSlots) return u"hold slot";
    }
    // A seat with a full card would get a turn in which it can place
    // nothing: a computer seat would wait for ever. A game in progress never
    // holds one; the last seat's last entry ends the game.
    for (int seat = 0; seat < numPlayers; ++seat)
        if (TScoreCard::IsBoardFilledOut(pointsNormal, pointsBrenno, brenno, seat) != 0) return u"full card";
    return String();
}

// The record is not checked again here. Both things that can be absent are tested before the first
// assignment, so a table without its card or one of its dice is left wholly unchanged, and the
// result is 0 in that case too.
int TSavedGame::ApplyTo(TGamePlay& table) const {
    if (!table.scorecard) return 0;
    for (const auto& die : table.dice)
        if (!die) return 0;

    table.currentMode = currentMode;
    table.state = state;
    table.numThrows = numThrows;
    table.pleaseEnterX = pleaseEnterX;
    table.pleaseEnterSpeed = pleaseEnterSpeed;
    table.playerMadeAThrow = playerMadeAThrow;
    table.numDice = numDice;
    table.holdingDice = holdingDice;
    table.holdPosition = holdPosition;
    table.currentPlayer = currentPlayer;
    table.numPlayers = numPlayers;
    table.showSwitchUserMessage = showSwitchUserMessage;
    for (int seat = 0; seat < numSeats; ++seat) {
        // Seats that are missing get a player, so after this loop all of them exist, also those
        // beyond numPlayers.
        if (!table.players[seat]) table.players[seat] = std::make_unique<TPlayer>();
        TPlayer& player = *table.players[seat];
        const TSavedSeat& saved = seats[seat];
        player.aiDifficulty = saved.aiDifficulty;
        player.extraThrows = saved.extraThrows;
        player.isHuman = saved.isHuman;
        player.name = saved.name;
        player.score = saved.score;
    }
    // Neither the places nor a bonus message belong to a round's start.
    table.p1 = table.p2 = table.p3 = table.p4 = 0;
    table.bonusCounter = 0.0f;

    TScoreCard& card = *table.scorecard;
    table.hasThrownThisRound = hasThrownThisRound;
    card.posx = cardPosx;
    card.posy = cardPosy;
    card.showdescription = 0;
    card.showScore = 0;
    card.categoryPointsNormal = pointsNormal;
    card.categoryPointsBrenno = pointsBrenno;
    card.enterscore.Clear();
    card.isEnteringScore = 0;
    card.enterscoreNumber = 0;
    card.enterscorePlayer = 0;
    card.enterscorePoints = 0;

    for (int i = 0; i < maxDice; ++i) {
        TDie& die = *table.dice[i];
        const TSavedDie& saved = dice[i];
        // The movement timer is not in the block; a count left from an earlier throw would not fit
        // the positions set below.
        die.moveProgress.Clear();
        die.x = saved.x;
        die.y = saved.y;
        die.goalx = saved.goalx;
        die.goaly = saved.goaly;
        die.xspeed = saved.xspeed;
        die.yspeed = saved.yspeed;
        die.distx = saved.distx;
        die.disty = saved.disty;
        die.boardPositionX = saved.boardPositionX;
        die.boardPositionY = saved.boardPositionY;
        die.number = saved.number;
        // A die that was never thrown has no face to show.
        die.image = saved.number > 0 ? imagesDice->Find(u"die" + ccIntToString(saved.number)) : nullptr;
        die.state = saved.state;
        die.index = saved.index;
        die.currentHoldSpot = saved.currentHoldSpot;
    }
    table.playerinput->mouseAboveThrowButton = 0;
    // -1 stands for no die, since 0 is the index of the first one.
    table.playerinput->mouseAboveADice = -1;
    table.playerinput->mouseAboveScoreCard = 0;

    table.vevidu->numDice = veviduNumDice;
    table.veviduBrenno->numDice = veviduBrennoNumDice;
    // Both timers restart from nothing, so a resumed state runs its waiting time from the
    // beginning.
    table.switchedUserCounter.Clear();
    table.generalCounter.Clear();
    RestoreComputer(computerNormal, *table.computerAInormal);
    RestoreComputer(computerBrenno, *table.computerAIBrenno);
    return 0;
}
