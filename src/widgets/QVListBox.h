#pragma once
// A small polled list of text lines inside a box: the owner fills Strings
// and chooses the window of entries shown by its first and last entry
// number (StartList, EndList); a pointer press on a row selects its entry
// under a coloured bar, a second press on the same entry within the
// double-click time marks it double-clicked. There is no keyboard, no
// scroll bar and no scrolling of its own. Manage takes every pointer press
// of its tick, on a row or not, so owners manage their buttons first.
//
// Rows are drawn and hit only inside the box: a window longer than the
// rows the box holds shows and takes only the rows that fit.
#include <memory>
#include <vector>

#include "platform/String.h"

namespace platform {
class Channel;
class ImageFont;
}  // namespace platform
class TBox;
class TColor;
class TFont;
class TGameSound;
class TShadow;

class QVListBox {
public:
    static constexpr int LastItemInList = 7;  // a fresh window shows entries 0 to 7

    QVListBox();
    virtual ~QVListBox();

    std::shared_ptr<TFont> Font;
    int DrawBox = 1;
    std::shared_ptr<TBox> Box;
    int TextBorder = 10;
    int Gap = 5;  // above and below each line's text
    int LineHeight = 0;
    int Centred = 0;
    std::vector<String> Strings;
    int Index = -1;
    String Value;
    int Clicked = -1;
    std::shared_ptr<TColor> HighlightCol;
    int HighlightUnder = 1;
    int DoubleClicked = -1;  // kept until the owner changes it
    float DoubleClickTime = 500.0f;  // ticks
    float DoubleClickCounter = 0.0f;
    int RoundHeight = 1;
    std::shared_ptr<TGameSound> ClickSound;
    std::shared_ptr<platform::Channel> ClickChannel;
    int StartList = 0;
    int EndList = LastItemInList;

    // The first argument is not used.
    static std::unique_ptr<QVListBox> Create(int unused, int gap, int centred, int drawBox, int doubleClickMs);
    int Init(int unused, int gap, int centred, int drawBox);
    int SetupFont(std::shared_ptr<platform::ImageFont> imageFont, std::shared_ptr<TColor> color,
                  std::shared_ptr<TShadow> shadow);
    int SetCoords(float px, float py, float pw, float ph);
    int SetupBox(std::shared_ptr<TColor> color);
    // Line height from the font and the gap; snaps the box to whole lines.
    int CalcLineHeight();
    int ClearIndex();
    int SetIndex(int index);
    int Manage();
    int Draw();
    int DrawHighlight();
    int Kill();

    // How many rows of the window are shown: the window's length, cut to
    // the whole rows that fit in the box.
    int VisibleRows() const;
};
