/*
 * Hands out the drawing target and the collision layers, and ends a frame. ccRenderer asks the
 * platform services afresh at every call, so drawing moves to the display as soon as one is
 * installed. ccFlip adds pacing to ccFlipUnpaced, which shows the frame first and then empties the
 * layers.
 */
#include "core/DrawingLayer.h"

#include "core/Globals.h"
#include "core/TGame.h"
#include "platform/Platform.h"

namespace {

class IdleRenderer : public platform::Renderer {
public:
    void Cls() override {}
    void DrawRect(float, float, float, float) override {}
    void DrawOval(float, float, float, float) override {}
    void DrawLine(float, float, float, float, bool) override {}
    void Plot(float, float) override {}
    void DrawImage(platform::Image&, float, float, int) override {}
    void DrawSubImageRect(platform::Image&, float, float, float, float, float, float, float, float,
                          int) override {}
    void DrawText(const String&, float, float) override {}
    void Flip(bool) override {}
    platform::Pixmap GrabScreen(int, int, int w, int h) override { return platform::Pixmap(w, h); }
};

}  // namespace

platform::Renderer& ccRenderer() {
    auto& services = platform::Get();
    if (services.display) return services.display->GetRenderer();
    static IdleRenderer idle;
    return idle;
}

platform::CollisionLayers& ccCollisionLayers() {
    static platform::CollisionLayers layers;
    return layers;
}

int ccFlip() {
    ccFlipUnpaced();
    // Pacing comes after the swap, and a flip made before the application object exists goes
    // unpaced.
    if (Game) Game->PaceFrame();
    return 0;
}

int ccFlipUnpaced() {
    ccRenderer().Flip(ccFlipSync != 0);
    ccCollisionLayers().Clear();
    return 0;
}
