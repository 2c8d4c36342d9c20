#pragma once
// A named picture: a drawing-layer image (one frame or a strip of equal
// frames) with its lookup name, its size and where its handle sits. A
// mid-handled image is drawn centred on its position, the others by their
// top-left corner.
#include <memory>

#include "platform/Image.h"
#include "platform/String.h"

class TGameImage {
public:
    String name;                             // upper case when set by loading
    std::shared_ptr<platform::Image> image;
    int w = 0, h = 0;                        // size of one frame
    float w2 = 0.0f, h2 = 0.0f;              // integer halves, as floats
    int midhandled = 0;
    int tag = 0;                             // the owner's; never read here

    // Nonzero: every load ends with Precache.
    static int AutoPrecache;

    // Bytes at 4 a pixel, over all frames.
    int CalcRAM() const;
    // The same with width and height raised to powers of two.
    int CalcVRAM() const;
    static std::shared_ptr<TGameImage> Create(const String& path, int flags, int mid);
    static std::shared_ptr<TGameImage> CreateAuto(const String& path, int cellW, int cellH,
                                                  int first, int count, int flags, int mid);
    // Wraps an image already loaded; the name is kept as given.
    static std::shared_ptr<TGameImage> CreateFromImage(std::shared_ptr<platform::Image> picture,
                                                       const String& imageName, int mid);
    int Draw(float x, float y) const;
    int GetSize();
    int Load(const String& path, int flags, int mid);
    int LoadAnim(const String& path, int cellW, int cellH, int first, int count, int flags, int mid);
    // 0: handle at the top-left corner; anything else: at the centre.
    int MidHandle(int flag);
    int Precache();
};

// The lookup name a path gives: its file name without folder and
// extension, upper-cased ("gfx/die3.png" -> "DIE3").
String ccImageNameFromPath(const String& path);
