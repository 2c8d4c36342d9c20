/*
 * Keeps a position that Output draws at and NewLine moves down by linegap; x stays put, so
 * successive OutputNL calls form a left-aligned column.
 */
#include "graphics/TTextCursor.h"

#include "graphics/TextDrawing.h"

int TTextCursor::Init(int startX, int startY, int gap) {
    x = startX;
    y = startY;
    linegap = gap;
    return 0;
}

int TTextCursor::NewLine() {
    y += linegap;
    return 0;
}

int TTextCursor::Output(const String& text) {
    ccDrawText(text, static_cast<float>(x), static_cast<float>(y), Shadow == 1 ? 1 : 0, 0);
    return 0;
}

int TTextCursor::OutputNL(const String& text) {
    Output(text);
    return NewLine();
}
