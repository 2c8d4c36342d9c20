#pragma once
// The program's own pointer: picture, position, wheel, held buttons and the
// button hits of the current logic tick.
// Kept to what the core and the screens need now; the pointer's own issue
// completes it (loading, sparkles, drawing in a window).
#include <memory>

#include "graphics/TParticleList.h"
#include "platform/String.h"

namespace platform {
class Image;
}

class TMousePointer {
public:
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
    std::shared_ptr<TParticleList> ParticleList = TParticleList::Create();
    float SparkleCounter = 0.0f;
    int SparkleLength = 15;
    int (*UserDraw)(int x, int y) = nullptr;

    virtual int On() { Active = 1; return 0; }
    virtual int Off() {
        Active = 0;
        ParticleList->Clear();
        return 0;
    }
    virtual int Manage();
    virtual int ClearButtons() { b1 = b2 = b3 = mb = 0; return ClearMouseHit(); }
    virtual int ClearMouseHit() { h1 = h2 = h3 = mh = 0; return 0; }
    virtual int GetMb() { return mb; }
    // The hit total as it was; with clear set the hits are taken.
    virtual int GetMh(int clear) {
        int hits = mh;
        if (clear != 0) ClearMouseHit();
        return hits;
    }
    virtual int CalcButtonTotals() { mb = b1 + b2 + b3; mh = h1 + h2 + h3; return 0; }
    virtual int Draw();
};
