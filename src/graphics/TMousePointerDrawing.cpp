// The pointer's picture and sparkles: loading the picture, the sparkle
// list it owns, and drawing both; the position and buttons are the core's
// (core/TMousePointer.cpp).
#include "core/DrawingLayer.h"
#include "core/Globals.h"
#include "core/TGame.h"
#include "core/TMousePointer.h"
#include "graphics/DrawHelpers.h"
#include "graphics/TParticleList.h"
#include "platform/Image.h"
#include "resources/FileHelpers.h"

TMousePointer::TMousePointer() : ParticleList(TParticleList::Create()) {}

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

int TMousePointer::Manage() {
    if (Active == 0) return 0;
    if (ParticleFunc) {
        ParticleFunc();
        ParticleList->Manage();
    }
    return 1;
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
