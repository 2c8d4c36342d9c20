/*
 * Raises three unrelated flags on a TState, then checks that StartFinished clears them while
 * setting stateFinished and disableButtons, and that StopFinished lowers those two again.
 */
#include <gtest/gtest.h>

#include "table/TState.h"

TEST(TableState, StartFinishedClearsEveryOtherFlagFirst) {
    TState flags;
    flags.showVictoryParticles = 1;
    flags.hasJustMadeSelection = 1;
    flags.IncreaseMusicAgain = 1;
    flags.StartFinished();
    EXPECT_EQ(flags.stateFinished, 1);
    EXPECT_EQ(flags.disableButtons, 1);
    EXPECT_EQ(flags.showVictoryParticles, 0);
    EXPECT_EQ(flags.hasJustMadeSelection, 0);
    EXPECT_EQ(flags.IncreaseMusicAgain, 0);
    flags.StopFinished();
    EXPECT_EQ(flags.stateFinished, 0);
    EXPECT_EQ(flags.disableButtons, 0);
}
