#pragma once
// Prints lines one below the other from a starting point.
#include "platform/String.h"

class TTextCursor {
public:
    virtual ~TTextCursor() = default;

    int x = 0;
    int y = 0;
    int linegap = 20;
    int Shadow = 0;

    virtual int Init(int startX, int startY, int gap);
    virtual int NewLine();
    // Draws the text at the cursor with the current font, shadowed when
    // Shadow is 1, without rounding.
    virtual int Output(const String& text);
    virtual int OutputNL(const String& text);
};
