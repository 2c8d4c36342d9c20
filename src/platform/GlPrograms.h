#pragma once
// The fragment program a picture drawn one texel a pixel, untinted and
// fully visible, is drawn with: it hands the texels on as they are, which
// gives the fixed pipeline's pixels, but a software renderer can carry it
// out as a plain copy or blend of texel rows, at a fraction of the cost of
// its general path. Everything else keeps the fixed pipeline (tinted,
// faded, scaled or turned pictures too: Mesa 22's software renderer draws
// some of those wrongly on its row path). The program is written in the
// ARB assembly language rather than GLSL: Mesa's GLSL compiler keeps its
// library of built-in functions, about 6 MB, for the rest of the run once
// it has compiled anything. Without fragment programs (an old driver, or
// a program the driver refuses) everything stays on the fixed pipeline.
namespace platform {

class GlPrograms {
public:
    enum Kind { Fixed = 0, Copy, kKinds };

    // Builds the program in the current context; false leaves it out.
    bool Make();
    // Lets go of it while its context is still current.
    void Release();
    // Selects the program for the next drawing, unless it is selected.
    void Use(Kind kind);
    bool Available() const { return ids_[Copy] != 0; }

private:
    unsigned ids_[kKinds] = {0, 0};
    int used_ = -1;
};

}  // namespace platform
