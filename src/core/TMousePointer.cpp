#include "core/TMousePointer.h"

#include <algorithm>

#include "core/Globals.h"
#include "core/NativeQueries.h"
#include "core/TGame.h"
#include "platform/Image.h"
#include "platform/Platform.h"

int TMousePointer::On() {
    Active = 1;
    return 0;
}

int TMousePointer::CalcSize() {
    w = Image ? Image->Width() : 0;
    h = Image ? Image->Height() : 0;
    return 0;
}

int TMousePointer::Update() {
    platform::PolledInput& polled = platform::Events().Polled();
    x = polled.MouseX();
    y = polled.MouseY();
    b1 = polled.MouseDown(1);
    b2 = polled.MouseDown(2);
    b3 = polled.MouseDown(3);
    h1 = polled.MouseHit(1);
    h2 = polled.MouseHit(2);
    h3 = polled.MouseHit(3);
    return CalcButtonTotals();
}

int TMousePointer::UpdateCoords() {
    // Without a display there is no cursor to ask, and the position stays.
    platform::Display* display = platform::Get().display.get();
    if (!display || !display->IsOpen()) return 0;
    const TPoint cursor = ccGetCursorPosOSX();
    const int cursorY = Game->DesktopHeight - cursor.Y;
    Game->SetClientCoords();
    // A window the player or the window manager resized shows the screen
    // scaled: the pointer goes through the same letterbox as the picture.
    display->MapToLogical(cursor.X - Game->ClientX, cursorY - Game->ClientY, x, y);
    return 0;
}

int TMousePointer::ReadSystemPosition() {
    platform::Display* display = platform::Get().display.get();
    int px = 0, py = 0;
    if (!display || !display->IsOpen() || !display->PointerPosition(px, py)) return 0;
    if (Game && Game->FullScreen == 1) {
        // Over the bars beside a letterboxed screen the pointer still
        // belongs to the screen's edge.
        px = std::clamp(px, 0, ScreenWidth - 1);
        py = std::clamp(py, 0, ScreenHeight - 1);
    }
    x = px;
    y = py;
    return 1;
}

int TMousePointer::ClearButtons() {
    b1 = b2 = b3 = mb = 0;
    return ClearMouseHit();
}

int TMousePointer::ClearMouseHit() {
    h1 = h2 = h3 = mh = 0;
    return 0;
}

int TMousePointer::GetMb() { return mb; }

int TMousePointer::GetMh(int clear) {
    const int hits = mh;
    if (clear != 0) ClearMouseHit();
    return hits;
}

int TMousePointer::CalcButtonTotals() {
    mb = b1 + b2 + b3;
    mh = h1 + h2 + h3;
    return 0;
}
