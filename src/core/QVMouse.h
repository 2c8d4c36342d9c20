#pragma once
// The click tracker (global zmouse), updated once per logic tick from
// Game->Mouse.
// Kept to the hold counters for now; the pointer's own issue completes it
// (double click, drag).
class QVMouse {
public:
    virtual ~QVMouse() = default;

    int MBL = 0;
    int MBR = 0;
    int MBLDC = 0;
    int x = 0, y = 0;
    float DoubleClickTime = 500.0f;
    float DoubleClickCounter = 0.0f;
    int DoubleClickX = -1, DoubleClickY = -1;
    int DoubleClickSquare = 30;
    int _milliCounter = 0;
    int DraggingPixels = 4;
    int DragStartX = -1, DragStartY = -1;
    int IsDragging = 0;

    virtual int LeftClick() { return MBL; }
    virtual int RightClick() { return MBR; }
    virtual int DoubleClick() { return MBLDC; }
    virtual int UpdateMouseClicks();
};
