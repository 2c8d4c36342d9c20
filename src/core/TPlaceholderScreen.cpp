#include "core/TPlaceholderScreen.h"

#include "graphics/DrawingLayer.h"

int TPlaceholderScreen::Draw() {
    platform::Renderer& r = ccRenderer();
    r.SetClsColor(0, 60, 30);
    r.Cls();
    r.SetClsColor(0, 0, 0);
    return 0;
}
