#pragma once
// The real window for tests that draw the table (under xvfb-run with Mesa's
// software renderer): the display open at 800 x 600 with the start-up's
// mask colour and centred handles, fatal errors raised instead of shown,
// alerts silent, the application object at normal speed, a click tracker
// the test moves, no tutorials, no profile and no high-score lists to
// write. The variant is the test's parameter. Restores what it replaced.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/Globals.h"
#include "core/QVMouse.h"
#include "core/TGame.h"
#include "graphics/WindowFixture.h"
#include "graphics/TGameImage.h"
#include "graphics/TImageBank.h"
#include "platform/Image.h"
#include "platform/Pixmap.h"
#include "platform/Platform.h"
#include "platform/System.h"
#include "resources/ConfigIni.h"
#include "resources/Globals.h"
#include "resources/StringHelpers.h"
#include "table/TGamePlay.h"

class TableWindowFixture : public gfxtest::WindowTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        gfxtest::WindowTest::SetUp();
        gfx_ = &platform::GetDisplay().GetRenderer();
        ccGraphicalErrors = 0;
        ccWriteErrors = 0;
        platform::SetAlertHook(&SilentAlert);
        platform::SetMaskColor(250, 95, 225);
        platform::AutoMidHandle(true);
        Game->CurrentSpeed = 1.0f;
        // The generated pictures, menu buttons and their sounds.
        Game->DataPrefix = platform::FromUtf8(std::string(ZM_RESOURCES_DIR) + "/");
        Game->SetImagePath(Game->DataPrefix + u"data/graphics");
        Game->SetSoundPath(Game->DataPrefix + u"data/sound");
        Game->SetMenuPath(Game->DataPrefix + u"data/menus");
        savedMouse_ = zmouse;
        zmouse = std::make_shared<QVMouse>();
        ShowTutorial1 = ShowTutorial2 = ShowTutorial3 = ShowTutorial4 = ShowTutorial5 = 0;
        savedProfile_ = currentProfile;
        currentProfile.reset();
        HighscoreListNormal.reset();
        HighscoreListBrenno.reset();
    }
    void TearDown() override {
        currentProfile = savedProfile_;
        zmouse = savedMouse_;
        platform::SetAlertHook(nullptr);
        gfxtest::WindowTest::TearDown();
    }

    // Plain pictures for the four table backgrounds, for tests that do not
    // draw them: a game cannot start without them.
    static void AddPlainBackgrounds() {
        for (int n = 1; n <= 4; ++n) {
            const String name = u"GAMESCREEN" + ccIntToString(n);
            auto picture = platform::Image::FromPixmap(platform::Pixmap(8, 8, 0xFF204020u));
            (*images)[name] = TGameImage::CreateFromImage(picture, name, 1);
        }
    }
    static void RemovePlainBackgrounds() {
        for (int n = 1; n <= 4; ++n) images->erase(u"GAMESCREEN" + ccIntToString(n));
    }

    // One tick of the table's logic; a press lasts the tick it is made in.
    static void Tick() {
        gameplay.Logic();
        zmouse->MBL = 0;
    }
    static void Ticks(int count) {
        for (int i = 0; i < count; ++i) Tick();
    }
    // A left click at the point in the next tick.
    static void Click(float x, float y) {
        zmouse->x = static_cast<int>(x);
        zmouse->y = static_cast<int>(y);
        zmouse->MBL = 1;
        Tick();
    }

    platform::Renderer* gfx_ = nullptr;

private:
    static void SilentAlert(const String&, const String&) {}

    std::shared_ptr<QVMouse> savedMouse_;
    std::shared_ptr<QVProfile> savedProfile_;
};
