// Whole games of computer seats through the table's real turn cycle: the
// players throw, hold and score with the real dice, score card and turn
// switch until the game is over, every card full and no turn stalled.
#include <chrono>
#include <string>

#include "table/Categories.h"
#include "table/GameplayFixture.h"

namespace {

// Far more than any computer turn needs, the pauses included.
constexpr int turnLimit = 20000;

class ComputerAIGame : public GameplayTest {};

TEST_F(ComputerAIGame, ComputerSeatsPlayWholeGamesToTheEnd) {
    constexpr int gamesPerLevel = 50;
    for (int mode : {TGamePlay::modeNormal, TGamePlay::modeBrenno}) {
        // Scoring rows per seat: Ones to Sixes plus ids 10 to 16 make 13, or plus ids 20 to 33
        // make 20.
        const int categories = mode == TGamePlay::modeBrenno ? 20 : 13;
        for (int level : {0, 1}) {
            long totalScore = 0;
            const auto start = std::chrono::steady_clock::now();
            for (int game = 0; game < gamesPerLevel; ++game) {
                SCOPED_TRACE("mode " + std::to_string(mode) + ", level " + std::to_string(level) +
                             ", game " + std::to_string(game));
                // Clear comes first so that no game inherits the last one's state; the level is
                // then written through each seat pointer, so every seat must exist by now.
                gameplay.Clear();
                for (auto& seat : gameplay.players) seat->aiDifficulty = level;
                StartGame(mode, {0, 0, 0, 0});
                int turns = 0;
                // Any other state ends the loop, so the check after it tells a real game over from
                // a stray state.
                while (gameplay.state == TGamePlay::stateWaitForPlayer ||
                       gameplay.state == TGamePlay::stateThrowingDice) {
                    const int seat = gameplay.currentPlayer;
                    // The seat is captured by value because currentPlayer moves on during the
                    // ticks. The last turn of a game may bring no change of seat, hence the second
                    // condition.
                    const auto turnOver = [seat] {
                        return gameplay.currentPlayer != seat ||
                               gameplay.state == TGamePlay::stateStartGameOver;
                    };
                    ASSERT_TRUE(TickUntil(turnOver, turnLimit))
                        << "turn " << turns << " of seat " << seat << " stalled";
                    ++turns;
                    // Stops a game that never ends: with four seats the bound is 13 * 4 = 52
                    // turns, or 20 * 4 = 80.
                    ASSERT_LE(turns, categories * numSeats);
                }
                EXPECT_EQ(gameplay.state, TGamePlay::stateStartGameOver);
                EXPECT_EQ(turns, categories * numSeats);
                for (int seat = 0; seat < numSeats; ++seat) {
                    EXPECT_EQ(gameplay.scorecard->IsBoardFilledOut(seat), 1) << "seat " << seat;
                    totalScore += gameplay.players[seat]->score;
                }
            }
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            const std::string key = "mode" + std::to_string(mode) + "_level" + std::to_string(level);
            // Recorded, not checked. The key carries mode and level because a repeated key would
            // overwrite the earlier value; the integer division drops the fraction.
            RecordProperty("mean_score_" + key,
                           std::to_string(totalScore / (gamesPerLevel * numSeats)));
            RecordProperty("games_per_second_" + key,
                           std::to_string(static_cast<int>(gamesPerLevel / took.count())));
        }
    }
}

}  // namespace
