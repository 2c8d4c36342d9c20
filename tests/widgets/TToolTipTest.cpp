// The tool-tip: the hover delay and its sound, where the tip is placed
// beside the pointer, its fades, when a new text is taken, and the text
// block centred on the picture.
#include "widgets/TToolTip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "WidgetFixture.h"
#include "core/DrawingLayer.h"
#include "graphics/Globals.h"
#include "graphics/TBitmapFont.h"
#include "graphics/TColor.h"
#include "graphics/TFont.h"
#include "graphics/TGameImage.h"
#include "platform/Image.h"
#include "platform/Pixmap.h"

namespace {

using widgettest::WidgetTest;

// Runs a tool-tip by calling Collide once a tick with a flag that says whether the pointer is over
// its area. Hover sets that flag and lets the ticks pass, so the tests count in ticks: a delay of
// 50, a fade-in of 50 and a fade-out of 25. Some tests replace the host's logic callback to drive
// a tip of their own with other settings. Placement is read from the tip's fields, drawing from
// the recorded draw calls of the last frame.
class TToolTipTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        font = TBitmapFont::Create(platform::FromUtf8(std::string(ZM_RESOURCES_DIR) + "/data/resources/font20"), -1, 1,
                                   0, u".png");
        tip.image = TGameImage::Create(Game->ImagePath + u"tooltip.png", -1, 0);
        tip.Font = TFont::Create(nullptr, TColor::Create(255, 255, 255, 1.0f), nullptr, 0, font, nullptr, String());
        tip.ToolTipSound = TGameSound::Create(Game->SoundPath + u"buttonMO.wav", 0);
        tip.SetText(u"Throw the dice");
        // A fixed pointer height makes the expected places exact: a tip for a pointer at y 100
        // starts at 100 + 32 + 5 = 137.
        Game->Mouse->h = 32;
        host->logic = [this] { tip.Collide(over ? 1 : 0); };
    }
    // Ticks with the pointer over the area (or not).
    void Hover(int ticks, bool on = true) {
        over = on;
        Ticks(ticks);
    }

    std::shared_ptr<TBitmapFont> font;
    TToolTip tip;
    bool over = false;
    // Starts at -1, which tells a Draw that never ran from one that returned 0.
    int drawn = -1;
};

TEST_F(TToolTipTest, ShowsAfterTheDelayWithOneSoundAndFadesInAndOut) {
    MoveTo(100, 100);
    Hover(50);
    EXPECT_EQ(tip.Visible, 0) << "50 ticks do not exceed the delay";
    Hover(1);
    EXPECT_EQ(tip.Visible, 1) << "the 51st does";
    EXPECT_EQ(PlayingOf(tip.ToolTipSound), 1);
    // Silences the first sound, so that any sound counted after this must be a new one.
    StopSounds();
    Hover(49);
    EXPECT_EQ(PlayingOf(tip.ToolTipSound), 0) << "one sound per appearance";
    // The 51st tick and the 49 after it are the 50 ticks of the fade, each adding 0.02.
    EXPECT_NEAR(tip.FadeLevel, 1.0f, 1e-4f) << "a fade-in takes 50 ticks";
    EXPECT_FLOAT_EQ(tip.CollideCounter, 50.0f) << "the counter stops at the delay";

    // Away: still drawn while it fades for 25 ticks, then hidden.
    Hover(24, false);
    EXPECT_EQ(tip.Visible, 1);
    // Each tick away takes 0.04, so after 24 of the 25 a little is still left.
    EXPECT_GT(tip.FadeLevel, 0.0f);
    Hover(1, false);
    EXPECT_EQ(tip.Visible, 0);
    EXPECT_FLOAT_EQ(tip.FadeLevel, 0.0f);

    // Leaving for one tick starts the delay again from nothing.
    Hover(40);
    Hover(1, false);
    Hover(50);
    // Had the 40 ticks before the gap been kept, the tip would have shown long before these 50
    // were over.
    EXPECT_EQ(tip.Visible, 0);
    Hover(1);
    EXPECT_EQ(tip.Visible, 1);
    EXPECT_EQ(PlayingOf(tip.ToolTipSound), 1) << "a new appearance sounds again";

    // Without fading it switches on and off at once.
    TToolTip plain;
    plain.image = tip.image;
    plain.Fade = 0;
    // The callback holds a reference to a local tip, so it may be ticked only while this test's
    // body runs.
    host->logic = [&] { plain.Collide(over ? 1 : 0); };
    Hover(51);
    EXPECT_EQ(plain.Visible, 1);
    EXPECT_FLOAT_EQ(plain.FadeLevel, 0.0f);
    Hover(1, false);
    EXPECT_EQ(plain.Visible, 0);
}

TEST_F(TToolTipTest, SitsBelowThePointerUnlessTheScreensEdgeIsNear) {
    // The picture is 230 x 70, the pointer 32 high, the gap 5.
    ASSERT_EQ(tip.image->w, 230);
    ASSERT_EQ(tip.image->h, 70);
    struct Case {
        const char* name;
        int mx, my, above, xOffset;
        float x, y;
    };
    // Below the pointer the picture needs 32 + 5 + 70 = 107 pixels. At y 492 it ends at 599 and
    // still fits, at 493 it would end at 600, so it goes above: 493 - 70 - 5 = 418. On the right,
    // 800 - 230 = 570 is the last place for a whole picture.
    const Case cases[] = {
        {"below", 100, 100, 0, 0, 100, 137},
        {"last row below", 100, 492, 0, 0, 100, 529},
        {"above near the bottom", 100, 493, 0, 0, 100, 418},
        {"always above", 100, 100, 1, 0, 100, 25},
        {"offset", 100, 100, 0, 12, 112, 137},
        {"pinned to the right edge", 570, 100, 0, 0, 570, 137},
        {"just inside", 569, 100, 0, 12, 581, 137},
    };
    for (const Case& c : cases) {
        // A new tip for each case, as a delay already counted or a position already taken would
        // carry over.
        TToolTip fresh;
        fresh.image = tip.image;
        fresh.AlwaysShowAboveMouse = c.above;
        fresh.XOffset = c.xOffset;
        host->logic = [&] { fresh.Collide(1); };
        MoveTo(c.mx, c.my);
        Ticks(51);
        EXPECT_EQ(fresh.Visible, 1) << c.name;
        EXPECT_FLOAT_EQ(fresh.x, c.x) << c.name;
        EXPECT_FLOAT_EQ(fresh.y, c.y) << c.name;
    }
}

TEST_F(TToolTipTest, KeepsItsPlaceWhileShownOrFollowsThePointer) {
    for (int once : {1, 0}) {
        TToolTip fresh;
        fresh.image = tip.image;
        fresh.SetCoordsOnceOnly = once;
        host->logic = [&] { fresh.Collide(1); };
        MoveTo(100, 100);
        Ticks(30);
        MoveTo(120, 110);
        // 30 and 21 ticks make the 51 that show the tip, so its place is taken from the second
        // pointer position, 110 + 37 = 147. Following the later move gives 130 + 37 = 167.
        Ticks(21);
        EXPECT_FLOAT_EQ(fresh.x, 120.0f) << "the position follows during the delay";
        MoveTo(160, 130);
        Ticks(5);
        EXPECT_FLOAT_EQ(fresh.x, once ? 120.0f : 160.0f) << once;
        EXPECT_FLOAT_EQ(fresh.y, once ? 147.0f : 167.0f) << once;
    }
}

TEST_F(TToolTipTest, TakesANewTextOnlyOnceItHasFadedAway) {
    MoveTo(100, 100);
    Hover(100);
    EXPECT_EQ(tip.SetText(u"Hold a die"), 0);
    Hover(10, false);
    EXPECT_EQ(tip.SetText(u"Hold a die"), 0) << "refused during the fade-out";
    EXPECT_EQ(tip.Text, u"Throw the dice");
    // With the 10 ticks before, this is well past the 25 of the fade-out.
    Hover(30, false);
    EXPECT_EQ(tip.SetText(u"Hold a die\nor two"), 1);
    EXPECT_EQ(tip.TextWrapped, (std::vector<String>{u"Hold a die", u"or two"}));
    // Wrapped to the width with the bitmap font.
    tip.TextDrawWidth = 60;
    tip.SetText(u"Hold a die or two");
    EXPECT_GT(tip.TextWrapped.size(), 2u);
    // A single word wider than the limit cannot be split, so just the lines with a blank in them
    // are held to it.
    for (const String& line : tip.TextWrapped)
        if (line.find(u' ') != String::npos) {
            EXPECT_LE(font->StringWidth(line), 60.0) << platform::ToUtf8(line);
        }

    TToolTip plain;
    plain.image = tip.image;
    plain.Font = tip.Font;
    plain.Fade = 0;
    plain.FadeLevel = 0.5f;
    EXPECT_EQ(plain.SetText(u"any time"), 1) << "without fading every text is taken";
}

TEST_F(TToolTipTest, DrawsTheTextBlockOnThePicturesCentreAtTheFadeLevel) {
    // A 40-pixel picture with two lines of one letter each.
    platform::Pixmap plate(120, 40);
    auto image = std::make_shared<TGameImage>();
    image->image = platform::Image::FromPixmap(plate, -1);
    // The handle at the top left corner makes the recorded x of the draw call the picture's left
    // edge, which can be compared with the tip's own.
    image->image->SetHandle(0.0f, 0.0f);
    image->w = 120;
    image->h = 40;
    tip.image = image;
    tip.SetText(u"A\nA");
    host->draw = [this] { drawn = tip.Draw(); };
    Game->ScreenDraw();
    EXPECT_EQ(drawn, 0) << "hidden: nothing drawn";
    EXPECT_TRUE(Drawn(platform::DrawCall::SubImage).empty());

    MoveTo(200, 200);
    // The delay takes 50 of the 75 ticks; the other 25, at 0.02 each, bring the level to 0.5.
    Hover(75);  // 25 ticks of fade-in
    Game->ScreenDraw();
    EXPECT_EQ(drawn, 1);
    const auto pictures = Drawn(platform::DrawCall::Image);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_FLOAT_EQ(pictures[0].x, tip.x);
    EXPECT_NEAR(pictures[0].state.alpha, 0.5f, 0.01f);
    const auto glyphs = Drawn(platform::DrawCall::SubImage);
    ASSERT_EQ(glyphs.size(), 2u);
    const double lineHeight = font->StringHeight(font->TestString);
    EXPECT_NEAR(glyphs[1].y - glyphs[0].y, static_cast<int>(lineHeight), 0.01);
    // A glyph is drawn lower than the top of its line by its own offset, so this takes the offset
    // off again. With two lines, the middle of the block is one line height below that top, and
    // half of the picture's 40 pixels is 20.
    const double top = glyphs[0].y - font->yOffset[u'A'];
    EXPECT_NEAR(top + static_cast<int>(lineHeight), tip.y + 20.0f, 1.0) << "the block's middle is the picture's";
    const float centre = glyphs[0].x + glyphs[0].w / 2.0f;
    EXPECT_NEAR(centre, tip.x + 60.0f, 2.0f);
    EXPECT_NEAR(glyphs[0].state.alpha, 0.5f, 0.01f);
    // Draw has to put the shared alpha values back, or whatever is drawn after the tip would be
    // faded too.
    EXPECT_FLOAT_EQ(ccTextAlpha, 1.0f);
    EXPECT_FLOAT_EQ(ccRenderer().GetAlpha(), 1.0f);
}

}  // namespace
