#pragma once
// The hover tool-tip: a background picture with word-wrapped text that
// shows beside the pointer once the pointer has rested on some area for
// the hover delay, fades in and out, and may sound as it appears. It does
// no hit testing: each logic tick its owner tells Collide whether the
// pointer is over the area, and it draws the tip each frame. The owner
// sets image and Font (a style with a bitmap font) directly, then gives
// the text with SetText.
#include <memory>
#include <vector>

#include "platform/String.h"

class TFont;
class TGameImage;
class TGameSound;

class TToolTip {
public:
    int Visible = 0;
    float x = 0.0f, y = 0.0f;  // top-left of the picture
    std::shared_ptr<TGameImage> image;  // placed by its top-left corner
    std::shared_ptr<TFont> Font;
    float FontScale = 1.0f;
    int RoundedCoords = 1;
    int TextYOffset = 0;
    String Text;
    std::vector<String> TextWrapped;
    int TextDrawWidth = 200;
    int DrawUnderMouseCursor = 1;
    int GapFromMouse = 5;
    int XOffset = 0;
    // 1: placed while hidden, then kept while shown; 0: follows the pointer.
    int SetCoordsOnceOnly = 1;
    float CollideCounter = 0.0f;  // ticks over the area
    int CollideCounterMax = 50;   // the hover delay in ticks
    int Fade = 1;
    float FadeInSpeed = 0.02f;   // alpha per tick
    float FadeOutSpeed = 0.04f;
    float FadeLevel = 0.0f;
    int AlwaysShowAboveMouse = 0;
    std::shared_ptr<TGameSound> ToolTipSound;

    // Once per logic tick; over: the pointer is over the owner's area.
    int Collide(int over);
    int Kill();
    // 1 when drawn, 0 while hidden.
    int Draw();
    int SetCollideCounterMax(int milliseconds);
    // Refused (0) while a fading tip is still showing; 1 when taken.
    int SetText(const String& text);
};
