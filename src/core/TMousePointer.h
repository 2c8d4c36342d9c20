#pragma once
// The program's own pointer (Game->Mouse): picture, position, wheel, held
// buttons and the button hits of the current logic tick, the sparkles that
// follow it and two hooks. The event drain writes position, wheel, held
// flags and hits; widgets and screens read them. Hits last one tick: the
// tick clears them before the drain, and the first reader that takes them
// (GetMh(1)) leaves none for later readers. Loading and drawing the
// picture and the sparkles is graphics/TMousePointerDrawing.cpp.
#include <memory>

#include "platform/String.h"

namespace platform {
class Image;
}
class TParticleList;

class TMousePointer {
public:
    // Starts with an empty sparkle list.
    TMousePointer();
    virtual ~TMousePointer() = default;

    int Active = 1;
    std::shared_ptr<platform::Image> Image;
    int ImageFrame = 0;
    String Ext = u".png";
    int Rotation = 0;
    std::shared_ptr<platform::Image> Image2;
    int Image2Frame = 0;
    int Image2xoff = 0, Image2yoff = 0;
    float Image2Scale = 1.0f;
    int x = 0, y = 0;
    int z = 0;
    int w = 0, h = 0;
    int b1 = 0, b2 = 0, b3 = 0;
    int mb = 0;
    int h1 = 0, h2 = 0, h3 = 0;
    int mh = 0;
    int offsetx = 0, offsety = 0;
    int (*ParticleFunc)() = nullptr;
    std::shared_ptr<TParticleList> ParticleList;
    float SparkleCounter = 0.0f;
    int SparkleLength = 15;
    int (*UserDraw)(int x, int y) = nullptr;

    // Operations in slot order.
    virtual int On();
    // Switches the pointer off and drops its sparkles.
    virtual int Off();
    // The picture Game->ImagePath + name + Ext with its hot spot at
    // (offsetx, offsety); a missing file is fatal.
    virtual int Load(const String& name);
    virtual int CalcSize();
    // Position and buttons from the platform's polled state.
    virtual int Update();
    // The sparkle emitter and the sparkles; 0 while switched off, else 1.
    virtual int Manage();
    // Follows the system cursor (windowed mode), also outside the window.
    virtual int UpdateCoords();
    // Takes the system pointer's place on the game's screen (kept on the
    // screen in full screen), so that the game's pointer stands where the
    // player's already does before any motion arrives: asked when the
    // window opens and when it gets the focus back. 1 when the platform
    // knew the place, else 0 with the position unchanged.
    virtual int ReadSystemPosition();
    virtual int ClearButtons();
    virtual int ClearMouseHit();
    virtual int GetMb();
    // The hit total as it was; with clear set the hits are taken.
    virtual int GetMh(int clear);
    virtual int CalcButtonTotals();
    virtual int Draw();
};
