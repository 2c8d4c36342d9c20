#include "core/QVMouse.h"

#include <cstdlib>

#include "core/Globals.h"
#include "core/Input.h"
#include "core/TGame.h"
#include "core/TMousePointer.h"
#include "platform/Platform.h"

int QVMouse::LeftClick() { return MBL; }

int QVMouse::RightClick() { return MBR; }

int QVMouse::DoubleClick() { return MBLDC; }

int QVMouse::Drag() {
    if (IsDragging != 0) return 1;
    if (LeftClick() > 0 && DragStartX == -1) {
        DragStartX = x;
        DragStartY = y;
        return 0;
    }
    if (LeftClick() > 1 && std::abs(DragStartX - x) + std::abs(DragStartY - y) > DraggingPixels) {
        IsDragging = 1;
        return 1;
    }
    return 0;
}

int QVMouse::UpdateMouseClicks() {
    const TMousePointer& mouse = *Game->Mouse;
    x = mouse.x;
    y = mouse.y;
    const int now = platform::GetClock().Millisecs();
    int elapsed = now - _milliCounter;
    // A stall (loading, a blocking box) must not use up the window.
    if (elapsed > 1000) elapsed = 0;
    _milliCounter = now;

    const bool control = KeyDown(162) != 0 || KeyDown(163) != 0;
    // A press released again within the same tick (a quick tap, or a slow
    // frame that drained both) still left its hit: it is one click.
    const bool left = mouse.b1 != 0 || mouse.h1 > 0;
    if (mouse.b2 == 1 || (left && control))
        ++MBR;
    else
        MBR = 0;
    if (left && !control) {
        ++MBL;
    } else {
        MBL = 0;
        DragStartX = DragStartY = -1;
        IsDragging = 0;
    }

    if (MBL == 1) {
        const int square = DoubleClickSquare;
        if (DoubleClickCounter > 0.0f && x > DoubleClickX - square && x < DoubleClickX + square &&
            y > DoubleClickY - square && y < DoubleClickY + square)
            MBLDC = 1;
        DoubleClickX = x;
        DoubleClickY = y;
        DoubleClickCounter = DoubleClickTime;
    } else {
        MBLDC = 0;
    }
    if (DoubleClickCounter > 0.0f) DoubleClickCounter -= static_cast<float>(elapsed);
    return 0;
}
