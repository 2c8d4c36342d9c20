#pragma once
// A font of pre-rendered glyphs on one page image. The glyph rectangles and
// metrics come from a text descriptor (".fnt") beside the page. Codes 1 to
// 255 live in the slot of their own number; higher codes are appended from
// slot 256 on in the order of the descriptor and found by a linear search.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Image.h"
#include "platform/Stream.h"
#include "platform/String.h"

class TBitmapFont {
public:
    double CharGap = 0.0;          // extra space after every glyph's advance
    int ChangeHandle = 0;          // 1: glyphs are placed through the page's handle
    double HandleX = 0.0, HandleY = 0.0;
    double ScaleFactor = 1.0;      // applied to every metric and measurement
    String TestString = u"ABCXYZ"; // its height stands for the line height
    int ArraySize = 406;
    std::vector<int> ID;
    std::shared_ptr<platform::Image> Image;
    int NumChars = 0;
    int NumExtraChars = 0;         // glyphs with a code above 255
    double TextureH = 0.0, TextureW = 0.0;
    std::vector<double> width, height;
    std::vector<double> xAdvance;
    std::vector<double> xOffset, yOffset;
    std::vector<double> xPos, yPos;

    // 1: StringHeight divides by one glyph fewer than it measured, which
    // makes the line height 1.2 times the mean height of TestString.
    static int UseBuggedStringHeight;

    TBitmapFont();

    // Reads path + extension (page) and path + ".fnt" (descriptor); `adjust`
    // moves every glyph down by that many pixels. A missing file is fatal.
    static std::shared_ptr<TBitmapFont> Create(const String& path, int flags, int unused,
                                               int adjust, const String& extension);
    // Fills the glyph tables and the scale from a descriptor.
    int ReadDescriptor(platform::Stream& stream, int adjust);

    int CalcVRAM() const;
    // One line with its top-left at (x, y). A call with the shadow flag draws
    // only the shadow; the text needs a second call without it.
    int Draw(const String& text, double x, double y, int centre, int right, int roundX,
             int roundY, int shadow, int centreY);
    // 0 left, 1 centred on x, 2 right edge at x, 3 centred both ways;
    // anything else draws nothing.
    int DrawAligned(const String& text, double x, double y, int alignment, int roundX,
                    int roundY, int shadow);
    int DrawAlignedWithShadow(const String& text, double x, double y, int alignment,
                              int roundX, int roundY);
    int DrawStringArray(const std::vector<String>& lines, double x, double y, int centre,
                        int right, int roundX, int roundY, int shadow, int lineHeight,
                        int centreVertically);
    int ExpandArrays();
    // Slot (256 and up) of the character's glyph, 0 when it has none.
    int FindChar(const String& character) const;
    int Kill();
    int Precache();
    int ResetHandle();
    double StringHeight(const String& text) const;
    // Width at scale 1 of the drawing layer, ScaleFactor included.
    double StringWidth(const String& text) const;
    String TruncateString(const String& text, int limit) const;

private:
    int SearchExtra(int code) const;
    int SlotOf(char16_t code) const;
};
