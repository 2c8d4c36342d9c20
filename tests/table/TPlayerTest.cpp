/*
 * Pins the default field values of a seat record built without any game around it.
 */
#include <gtest/gtest.h>

#include "table/TPlayer.h"

TEST(Player, NewSeatIsAnUnnamedHumanAtTheStrongerLevel) {
    const TPlayer seat;
    EXPECT_TRUE(seat.name.empty());
    EXPECT_EQ(seat.score, 0);
    EXPECT_EQ(seat.isHuman, 1);
    EXPECT_EQ(seat.aiDifficulty, 1);
    EXPECT_EQ(seat.extraThrows, 0);
}
