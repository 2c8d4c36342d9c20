#pragma once
// Drawables in a real window (run under xvfb-run with Mesa's software
// renderer): the 800 x 600 display open in a window, an application object
// at normal speed and whole ticks, and frames read back from the back
// buffer and saved to the test output folder to be looked at.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/DrawingLayer.h"
#include "core/Globals.h"
#include "core/TGame.h"
#include "graphics/DrawHelpers.h"
#include "platform/Pixmap.h"
#include "platform/Platform.h"

namespace gfxtest {

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(platform::InstallRealServices());
        ASSERT_TRUE(platform::GetDisplay().Open(800, 600, 0, 60));
        savedGame_ = Game;
        Game = std::make_shared<TGame>();
        Delta = 1.0f;
        std::filesystem::create_directories(ZM_TEST_OUTPUT);
    }
    void TearDown() override {
        Game = savedGame_;
        Delta = 1.0f;
        platform::GetDisplay().Close();
    }

    // One frame on black: what the scene draws, with the drawing state
    // neutral again afterwards; the back buffer is read before the flip.
    template <class Scene>
    static platform::Pixmap Frame(Scene&& scene) {
        auto& gfx = ccRenderer();
        gfx.SetClsColor(0, 0, 0);
        gfx.Cls();
        scene(gfx);
        gfx.SetBlend(blendAlpha);
        gfx.SetColor(255, 255, 255);
        gfx.SetAlpha(1.0f);
        gfx.SetScale(1.0f, 1.0f);
        platform::Pixmap shot = gfx.GrabScreen(0, 0, 800, 600);
        gfx.Flip(false);
        return shot;
    }
    static void Save(const platform::Pixmap& shot, const std::string& name) {
        EXPECT_TRUE(platform::SavePixmapPNG(shot, std::string(ZM_TEST_OUTPUT) + "/" + name));
    }

private:
    std::shared_ptr<TGame> savedGame_;
};

}  // namespace gfxtest
