/*
 * Measures, wraps and draws text through a bitmap font if one is set, else through the renderer's
 * image font. Wrapped text needs PreCalcWordWrap again whenever the text, font, wrap width or
 * Scale changes, because Draw only reads the stored lines. Draw adds the caller's offset,
 * multiplies the current scale by the label's and passes the text on to DrawTextLine.
 */
#include "widgets/TLabel.h"

#include <cmath>

#include "core/DrawingLayer.h"
#include "graphics/Globals.h"
#include "graphics/TextDrawing.h"
#include "resources/StringHelpers.h"

std::shared_ptr<TLabel> TLabel::CreateSpecial(const String& text, float x, float y, int alignment, int wordWrap,
                                              int centreVertically) {
    auto label = std::make_shared<TLabel>();
    label->Text = text;
    label->X = x;
    label->Y = y;
    label->Alignment = alignment;
    label->WordWrap = wordWrap;
    label->CentreVertically = centreVertically;
    label->Color = TColor::Create(255, 255, 255, 1.0f);
    return label;
}

float TLabel::CalcHeight() {
    if (WordWrap > 0) {
        // Before PreCalcWordWrap has run there are no lines to count, so H keeps its earlier
        // value.
        if (TotalLines > 0) CalcWordWrappedHeight();
        return H * Scale;
    }
    return TFont::CalcHeight() * Scale;
}

int TLabel::AutoScale(float width) {
    CalcWidth();
    // W leaves out Scale, so a text 200 wide in a width of 150 gets 0.75. A text that fits keeps
    // the Scale it has, even one set by an earlier call.
    if (W > width) Scale = width / W;
    return 0;
}

int TLabel::CalcSize() {
    CalcWidth();
    CalcHeight();
    return 0;
}

float TLabel::CalcWidth() {
    if (BitmapFont) {
        W = static_cast<float>(BitmapFont->StringWidth(Text));
    } else {
        auto& gfx = ccRenderer();
        // TextWidth measures with the renderer's current font, so this label's font has to be
        // selected first.
        gfx.SetImageFont(ImageFont);
        W = static_cast<float>(gfx.TextWidth(Text));
    }
    return W * Scale;
}

int TLabel::CalcWordWrappedHeight() {
    H = static_cast<float>(TotalLines * LineGap);
    return 0;
}

int TLabel::PreCalcWordWrap() {
    auto& gfx = ccRenderer();
    if (!BitmapFont) gfx.SetImageFont(ImageFont);
    TextArray = ccWordWrapArray(ccSplitStringIntoLines(Text), WordWrap, BitmapFont, Scale);
    TotalLines = static_cast<int>(TextArray.size());
    // A gap already set, by SetLineGap or an earlier call, is kept; a new font changes it only
    // once LineGap is 0 again.
    if (LineGap == 0) {
        LineGap = BitmapFont ? static_cast<int>(BitmapFont->StringHeight(BitmapFont->TestString))
                             : gfx.TextHeight(String());
    }
    return CalcWordWrappedHeight();
}

int TLabel::SetLineGap(int gap) {
    LineGap = gap;
    return CalcWordWrappedHeight();
}

int TLabel::Draw(float x, float y, int ownColour) {
    if (Visible == 0) return 0;
    auto& gfx = ccRenderer();
    float sx = 1.0f, sy = 1.0f;
    gfx.GetScale(sx, sy);
    if (Scale != 1.0f) gfx.SetScale(sx * Scale, sy * Scale);
    if (!BitmapFont) gfx.SetImageFont(ImageFont);
    float alpha = Alpha;
    if (ownColour != 0 && Color) {
        Color->Apply();
        alpha *= Color->Alpha;
    }
    if (alpha != 1.0f) gfx.SetAlpha(alpha);

    if (WordWrap > 0) {
        float top = Y + y;
        // TotalLines is a public field, so the array's own size bounds the loop as well.
        for (int line = 0; line < TotalLines && line < static_cast<int>(TextArray.size()); ++line) {
            DrawTextLine(TextArray[static_cast<std::size_t>(line)], X + x, top, ownColour);
            top += static_cast<float>(LineGap) * Scale;
        }
    } else if (CentreVertically != 0) {
        float half = H / 2.0f;
        if (BitmapFont) {
            CalcHeight();
            float nowX = 1.0f, nowY = 1.0f;
            gfx.GetScale(nowX, nowY);
            // The vertical scale in force already includes Scale: an H of 30 at 0.5 gives a half
            // of 7.5.
            half = H / 2.0f * nowY;
        }
        DrawTextLine(Text, X + x, Y - half + y, ownColour);
    } else {
        DrawTextLine(Text, X + x, Y + y, ownColour);
    }

    if (Scale != 1.0f) gfx.SetScale(sx, sy);
    TColor::Restore();
    return 1;
}

int TLabel::DrawTextLine(const String& text, float x, float y, int ownColour) {
    // RoundCoords of 1 overrides both per-axis settings.
    const int roundX = RoundCoords == 1 ? 1 : RoundXCoord;
    const int roundY = RoundCoords == 1 ? 1 : RoundYCoord;
    if (Shadow) {
        Shadow->ApplyToText();
        if (ownColour != 0 && Color) ccTextAlpha = Color->Alpha;
        if (BitmapFont) {
            BitmapFont->DrawAlignedWithShadow(text, x, y, Alignment, roundX, roundY);
        } else {
            ccDrawTextAligned(text, x, y, 1, Alignment, RoundCoords);
        }
    } else if (BitmapFont) {
        BitmapFont->DrawAligned(text, x, y, Alignment, roundX, roundY, 0);
    } else {
        ccDrawTextAligned(text, x, y, 0, Alignment, RoundCoords);
    }
    return 0;
}
