// Labels: word wrap at its exact width, line distances and scale,
// vertical centring, and what a draw leaves in the drawing state.
#include "widgets/TLabel.h"

#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "core/DrawingLayer.h"

namespace {

using widgettest::WidgetTest;

// Labels stand at (100, 50) and use the same font that Width measures with, so the widths a test
// computes agree with those the label wraps by.
class TLabelTest : public WidgetTest {
protected:
    std::shared_ptr<TLabel> Label(const String& text, int wrap) {
        auto label = TLabel::CreateSpecial(text, 100.0f, 50.0f, 0, wrap, 0);
        label->Init(font, nullptr, nullptr, 0, nullptr, nullptr, String());
        label->Color = TColor::Create(255, 255, 255, 1.0f);
        return label;
    }
    int Width(const String& text) {
        // TextWidth takes no font of its own, so the font has to be set in the renderer first.
        ccRenderer().SetImageFont(font);
        return ccRenderer().TextWidth(text);
    }
    std::vector<platform::DrawCall> Texts() {
        std::vector<platform::DrawCall> found;
        for (const auto& call : Gfx().CurrentFrame())
            if (call.kind == platform::DrawCall::Text) found.push_back(call);
        return found;
    }
    std::shared_ptr<platform::ImageFont> font = Calibri20();
};

TEST_F(TLabelTest, AWordStaysOnTheLineUpToTheExactWidth) {
    // The limit is measured, not written down, so the cases hold for whatever widths the font has.
    // A line exactly this wide still fits; at one pixel less the last word moves down.
    const int fits = Width(u"Roll the");
    struct Case {
        const char* name;
        String text;
        int wrap;
        std::vector<String> lines;
    };
    const Case cases[] = {
        {"exactly the width", u"Roll the", fits, {u"Roll the"}},
        {"one pixel less", u"Roll the", fits - 1, {u"Roll", u"the"}},
        {"lines fill greedily", u"Roll the dice", fits, {u"Roll the", u"dice"}},
        {"a word wider than the width stands alone", u"Zellomar is", 10, {u"Zellomar", u"is"}},
        {"an empty paragraph is a line, a final line feed is not", u"a\n\nb\n", 500, {u"a", u"", u"b"}},
        {"no text, no lines", u"", 500, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto label = Label(c.text, c.wrap);
        label->PreCalcWordWrap();
        EXPECT_EQ(label->TextArray, c.lines);
        // Empty lines count in the height: "a\n\nb\n" has three lines and is 3 x LineGap high,
        // while an empty text is 0 high.
        EXPECT_EQ(label->CalcHeight(), static_cast<float>(c.lines.size() * label->LineGap));
    }
}

TEST_F(TLabelTest, ScaleShrinksTheLinesAndTheirDistanceButLeavesTheDrawingScale) {
    auto label = Label(u"one\ntwo", 500);
    label->Scale = 0.5f;
    label->PreCalcWordWrap();
    const int gap = label->LineGap;
    EXPECT_GT(gap, 0);
    // LineGap itself stays unscaled; the scale is applied to the sum of both lines.
    EXPECT_FLOAT_EQ(label->CalcHeight(), 0.5f * 2 * gap);
    // Clearing the frame leaves only the calls of the next draw for Texts to find.
    Gfx().Clear();
    label->Draw(10.0f, 0.0f, 1);
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_FLOAT_EQ(texts[1].y - texts[0].y, gap * 0.5f);
    // The offset given to Draw is added to the label's own position: 100 + 10.
    EXPECT_EQ(texts[0].x, 110.0f);
    EXPECT_FLOAT_EQ(texts[0].state.scaleX, 0.5f);
    float sx = 0, sy = 0;
    // The lines were drawn at 0.5, but the renderer must be back at 1 afterwards, or whatever is
    // drawn next would shrink too.
    ccRenderer().GetScale(sx, sy);
    EXPECT_EQ(sx, 1.0f);
    EXPECT_EQ(ccRenderer().GetAlpha(), 1.0f);

    label->SetLineGap(40);
    EXPECT_FLOAT_EQ(label->CalcHeight(), 40.0f) << "2 lines x 40 at half scale";
}

TEST_F(TLabelTest, OneLineCentredVerticallyOrOnBothAxes) {
    auto label = Label(u"OK", 0);
    label->CentreVertically = 1;
    Gfx().Clear();
    label->Draw(0.0f, 0.0f, 1);
    ASSERT_EQ(Texts().size(), 1u);
    // The label's y of 50 becomes the middle of the line, so the text starts half its height
    // above.
    EXPECT_FLOAT_EQ(Texts()[0].y, 50.0f - label->H / 2.0f);
    // An image font has no centring on both axes.
    label->Alignment = 3;
    // Without this the text of the draw before would still be found and the check for none would
    // fail.
    Gfx().Clear();
    label->Draw(0.0f, 0.0f, 1);
    EXPECT_TRUE(Texts().empty());
    // An invisible label leaves the drawing state as it was.
    label->Visible = 0;
    // An alpha other than the usual 1 makes it visible if the hidden label sets or resets it.
    ccRenderer().SetAlpha(0.3f);
    EXPECT_EQ(label->Draw(0.0f, 0.0f, 1), 0);
    EXPECT_FLOAT_EQ(ccRenderer().GetAlpha(), 0.3f);
}

TEST_F(TLabelTest, AutoScaleOnlyEverShrinks) {
    auto label = Label(u"Choose Opponents", 0);
    const float width = label->CalcWidth();
    // Half the width needs a scale of 0.5. Twice the width would allow 2, yet the second call
    // leaves 0.5 standing.
    label->AutoScale(width / 2);
    EXPECT_FLOAT_EQ(label->Scale, 0.5f);
    label->AutoScale(width * 2);
    EXPECT_FLOAT_EQ(label->Scale, 0.5f);
}

}  // namespace
