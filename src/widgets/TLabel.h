#pragma once
// A piece of interface text in a text style: its own text, position,
// alignment, scale, alpha and visibility, optionally word-wrapped to a
// pixel width. The owner measures it, places it by X and Y and draws it
// every frame with its own position as the offset.
#include <memory>
#include <vector>

#include "graphics/TFont.h"
#include "platform/String.h"

class TLabel : public TFont {
public:
    float Alpha = 1.0f;
    int CentreVertically = 0;  // one line drawn with Y as the middle of its line
    int LineGap = 0;           // top-to-top distance of wrapped lines; 0 = the font's line height
    float Scale = 1.0f;
    float X = 0.0f, Y = 0.0f;
    int RoundCoords = 1;
    int RoundXCoord = 0, RoundYCoord = 0;  // bitmap fonts with RoundCoords 0
    int Visible = 1;
    float W = 0.0f;            // unscaled one-line width, as last measured
    int Alignment = 0;         // 0 left, 1 centred, 2 right, 3 centred both ways (bitmap fonts)
    String Text;
    std::vector<String> TextArray;
    int TotalLines = 0;
    int WordWrap = 0;          // above 0: the wrap width in pixels

    // A white label with no font: the owner styles it with Init.
    static std::shared_ptr<TLabel> CreateSpecial(const String& text, float x, float y, int alignment,
                                                 int wordWrap, int centreVertically);

    // The height times Scale: wrapped lines, or the font's line height.
    float CalcHeight() override;
    // Shrinks Scale so that the text fits the width; never grows it.
    int AutoScale(float width);
    int CalcSize();
    // The whole text as one line: W, and the result W x Scale.
    float CalcWidth();
    int CalcWordWrappedHeight();
    // With ownColour set the label draws in Color, else in the colour the
    // caller set. 0 (and nothing drawn) while invisible.
    int Draw(float x, float y, int ownColour);
    int DrawTextLine(const String& text, float x, float y, int ownColour);
    // Splits Text at line feeds and wraps it to WordWrap pixels.
    int PreCalcWordWrap();
    int SetLineGap(int gap);
};
