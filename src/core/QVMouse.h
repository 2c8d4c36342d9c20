#pragma once
// The click tracker (global zmouse), updated once per logic tick from
// Game->Mouse: how many ticks each button has been held, the double click
// and the drag. Readers compare LeftClick() with 1 to act once per press
// and test it for > 0 to act while held.
class QVMouse {
public:
    virtual ~QVMouse() = default;

    int MBL = 0;        // ticks the left button is held without Control
    int MBR = 0;        // ticks the right button (or left with Control) is held
    int MBLDC = 0;      // 1 in the tick a left press completes a double click
    int x = 0, y = 0;
    float DoubleClickTime = 500.0f;
    float DoubleClickCounter = 0.0f;
    int DoubleClickX = -1, DoubleClickY = -1;
    int DoubleClickSquare = 30;
    int _milliCounter = 0;
    int DraggingPixels = 4;
    int DragStartX = -1, DragStartY = -1;
    int IsDragging = 0;

    virtual int LeftClick();
    virtual int RightClick();
    virtual int DoubleClick();
    // 1 while a drag is on: the press has moved more than DraggingPixels
    // (across plus down) from where Drag first saw it.
    virtual int Drag();
    virtual int UpdateMouseClicks();
};
