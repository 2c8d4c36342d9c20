#pragma once
// Timers read the game speed through the application object and advance
// by Delta; each test starts from normal speed and whole ticks.
#include <gtest/gtest.h>

#include <memory>

#include "core/Globals.h"
#include "core/TGame.h"

class TimerTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedGame_ = Game;
        Game = std::make_shared<TGame>();
        Game->CurrentSpeed = 1.0f;
        Delta = 1.0f;
    }
    void TearDown() override {
        Game = savedGame_;
        Delta = 1.0f;
    }

private:
    std::shared_ptr<TGame> savedGame_;
};
