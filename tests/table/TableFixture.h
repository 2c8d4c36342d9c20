#pragma once
// A bare table for the rule sets: six dice, a cleared score card and the
// seats in play, set up fresh for every test on the global table object.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "table/Globals.h"
#include "table/TDie.h"
#include "table/TGamePlay.h"
#include "table/TScoreCard.h"

class TableFixture : public ::testing::Test {
protected:
    void SetUp() override { SetUpTable(TGamePlay::modeNormal, 1); }

    void TearDown() override {
        gameplay.scorecard.reset();
        for (auto& die : gameplay.dice) die.reset();
        gameplay.jokerEnabled = 0;
        gameplay.currentMode = TGamePlay::modeNormal;
        gameplay.currentPlayer = 0;
        gameplay.numPlayers = 0;
    }

    static void SetUpTable(int mode, int seats) {
        gameplay.currentMode = mode;
        gameplay.numPlayers = seats;
        gameplay.currentPlayer = 0;
        gameplay.jokerEnabled = 0;
        for (auto& die : gameplay.dice) die = std::make_unique<TDie>();
        gameplay.scorecard = std::make_unique<TScoreCard>();
        gameplay.scorecard->Clear();
        gameplay.vevidu = std::make_unique<TVeviduNormal>();
        gameplay.veviduBrenno = std::make_unique<TVeviduBrenno>();
    }

    // Lays the faces ("12344") on the table as dice 0, 1, 2, ...; nullptr
    // leaves every die as it is before the first throw of a turn.
    static void Lay(const char* faces) {
        if (!faces) return;
        for (size_t i = 0; i < std::strlen(faces) && i < gameplay.dice.size(); ++i) {
            gameplay.dice[i]->number = faces[i] - '0';
            gameplay.dice[i]->state = TDie::stateOnTable;
        }
    }

    // Fills the current seat's cells of the given ids with 0 in the table
    // of the variant being played.
    static void Fill(const std::vector<int>& ids) {
        for (int id : ids) {
            if (gameplay.IsBrenno())
                gameplay.scorecard->categoryPointsBrenno[id][gameplay.currentPlayer] = 0;
            else
                gameplay.scorecard->categoryPointsNormal[id][gameplay.currentPlayer] = 0;
        }
    }
};
