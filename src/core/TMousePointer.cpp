#include "core/TMousePointer.h"

#include <algorithm>

#include "core/DrawingLayer.h"
#include "core/Globals.h"
#include "core/NativeQueries.h"
#include "core/TGame.h"
#include "graphics/DrawHelpers.h"
#include "platform/Image.h"
#include "platform/Platform.h"
#include "resources/FileHelpers.h"

int TMousePointer::On() {
    Active = 1;
    return 0;
}

int TMousePointer::Off() {
    Active = 0;
    ParticleList->Clear();
    return 0;
}

int TMousePointer::Load(const String& name) {
    Image = ccLoadBitmap(Game->ImagePath + name + Ext, -1);
    if (Image) Image->SetHandle(static_cast<float>(offsetx), static_cast<float>(offsety));
    return CalcSize();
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

int TMousePointer::Manage() {
    if (Active == 0) return 0;
    if (ParticleFunc) {
        ParticleFunc();
        ParticleList->Manage();
    }
    return 1;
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

int TMousePointer::Draw() {
    // Between events the pointer still follows the system cursor.
    if (Game && Game->FullScreen == 0) UpdateCoords();
    if (Active == 0) return 0;
    ParticleList->Draw();
    platform::Renderer& r = ccRenderer();
    r.SetBlend(blendAlpha);
    r.SetRotation(static_cast<float>(Rotation));
    if (Image2) {
        r.SetScale(Image2Scale, Image2Scale);
        r.DrawImage(*Image2, static_cast<float>(x + Image2xoff), static_cast<float>(y + Image2yoff), Image2Frame);
        r.SetScale(1.0f, 1.0f);
    }
    if (Image)
        r.DrawImage(*Image, static_cast<float>(x), static_cast<float>(y), ImageFrame);
    else
        r.Plot(static_cast<float>(x), static_cast<float>(y));
    r.SetRotation(0.0f);
    if (UserDraw) UserDraw(x, y);
    return 0;
}
