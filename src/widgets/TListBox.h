#pragma once
// A polled single-selection list of text lines inside a rectangle. A press
// of any pointer button on a line selects it, a second one on the same line
// within the double-click time marks it double-clicked, and the up and down
// arrows move the selection, repeating while held. The owner reads Index,
// Value and DoubleClicked after Manage. Manage takes every pointer press of
// its tick, on a line or not, so owners manage their buttons first.
#include <memory>
#include <vector>

#include "platform/String.h"

namespace platform {
class Channel;
class ImageFont;
}  // namespace platform
class TBitmapFont;
class TBox;
class TColor;
class TFont;
class TGameImage;
class TGameSound;
class TKeyRepeat;
class TScrollBar;
class TShadow;

class TListBox {
public:
    TListBox();
    virtual ~TListBox();

    std::shared_ptr<TFont> Font;
    int DrawBox = 1;
    std::shared_ptr<TBox> Box;
    std::shared_ptr<TGameImage> Background;
    int BackgroundOffsetX = 0, BackgroundOffsetY = 0;
    int TextBorder = 10;
    int Gap = 5;
    int LineYOffset = 0;
    int LineHeight = 0;
    int Centred = 0;
    std::vector<String> Strings;
    int Index = -1;
    int TopIndex = 0;
    String Value;
    int Clicked = -1;
    std::shared_ptr<TColor> HighlightCol;
    int HighlightUnder = 1;
    int HighlightTopBorder = 0, HighlightBottomBorder = 0;
    int DoubleClicked = -1;
    float DoubleClickTime = 100.0f;  // ticks
    float DoubleClickCounter = 0.0f;
    int Limit = 0;  // most lines shown; 0: no limit
    int RoundHeight = 1;
    int DisplayLines = 0;
    std::shared_ptr<TGameSound> ClickSound;
    std::shared_ptr<platform::Channel> ClickChannel;
    int NoShadowOnHighlighted = 0;
    int ArrowKeysMoveHighlight = 1;
    std::vector<int> LockedArray;  // nonzero: the line is drawn in LockedColor
    std::shared_ptr<TColor> LockedColor;
    std::shared_ptr<TScrollBar> ScrollBar;
    float Scale = 1.0f;
    float FontScale = 1.0f;
    double OldScale = 0.0;
    std::unique_ptr<TKeyRepeat> UpKeyRepeat, DownKeyRepeat;
    int RoundTextX = 1, RoundTextY = 1;

    // The first argument is not used.
    static std::unique_ptr<TListBox> Create(int unused, int gap, int centred, int drawBox, int doubleClickMs);
    // Line height from the font and the gap; snaps the box to whole lines.
    virtual int CalcLineHeight();
    virtual int ClearIndex();
    virtual int Draw();
    virtual int DrawHighlight();
    // Returns DoubleClicked and clears it.
    virtual int GetDoubleClicked();
    virtual int GetIndexY() const;
    // One past the last line shown.
    virtual int GetTempLimit() const;
    virtual int Init(int unused, int gap, int centred, int drawBox);
    virtual int Kill();
    virtual int Manage();
    virtual int PlayClick();
    virtual int SetClickSound(std::shared_ptr<TGameSound> sound);
    virtual int SetCoords(float px, float py, float pw, float ph);
    // Selects the line (-1: none) and scrolls it into view.
    virtual int SetIndex(int index);
    virtual int SetTopIndex(int top);
    virtual int SetupBox(std::shared_ptr<TColor> color);
    virtual int SetupFont(std::shared_ptr<platform::ImageFont> imageFont, std::shared_ptr<TColor> color,
                          std::shared_ptr<TShadow> shadow, std::shared_ptr<TBitmapFont> bitmapFont,
                          std::shared_ptr<TColor> inverseColor);
};
