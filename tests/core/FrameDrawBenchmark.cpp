// CPU time of one drawn frame through the real OpenGL renderer, as the frame
// loop draws it (screen, pause overlay, pointer, fade, flip), for the scenes
// a player looks at longest: the title picture, the table in the middle of a
// game with a preview on the card, and the paused overlay. Run it under
// Xvfb with Mesa's software renderer:
//
//   xvfb-run -a -s "-screen 0 1280x1024x24" env LIBGL_ALWAYS_SOFTWARE=1 build/tests/FrameDrawBenchmark
//
// The time is the whole process's (Mesa rasterises on threads of its own).
// "Drawn" frames differ from the frame on screen, so every one is carried
// out; "Unchanged" frames match it, as an idle screen's do, and cost only
// what the loop spends before the renderer leaves them out. "Moving" frames
// follow the game's own clock, as the loop does (a frame's logic ticks, then
// the frame): the title's sparkles and glow change a small part of each
// frame, which is all the renderer draws again, and a frame of the maker's
// splash fading in (the logo on black, its alpha a step further each
// frame, as 60 frames a second over its 1250 ms give) draws the logo's part
// again; the pixels drawn a frame are reported beside the time. A scene is
// one line of the table at the end; the table is drawn as its screen draws
// it. Each runs in the 800 x 600 window and in one of 1280 x 1024, as full
// screen shows it on such a desktop (the picture scaled 1.6 times, with
// bars): drawn at its own size on the canvas and presented scaled
// ("/Scaled/Canvas"), and drawn scaled straight into the drawable as
// without framebuffer objects ("/Scaled/Direct"). The screen must hold the window, or the X server
// leaves out the copies to the part beyond it.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "StartedGame.h"
#include "core/DrawingLayer.h"
#include "core/TMousePointer.h"
#include "platform/GlRenderer.h"
#include "platform/Image.h"
#include "platform/SdlDisplay.h"
#include "resources/FileHelpers.h"

namespace {

using startedgame::SceneScreen;

// The loop's frame without its sleeps: the benchmark wants the drawing.
class BenchGame : public TQuorvanelGame {
public:
    int PostDraw() override { return ccFlip(); }
};

struct Scene {
    const char* name;
    std::function<std::shared_ptr<TScreen>()> make;
    int paused;
    bool moves;   // changes by itself from frame to frame
    // Puts back what the scene changed; none when empty.
    std::function<void()> done;
};

// The maker's splash as its fade draws it, without the game's pointer.
std::shared_ptr<TScreen> SplashFadeIn() {
    Game->Mouse->Off();
    std::shared_ptr<platform::Image> logo =
        ccLoadBitmap(Game->DataPrefix + u"data/graphics/quorvanellogo.png", 0);
    auto step = std::make_shared<int>(0);
    return std::make_shared<SceneScreen>([logo, step] {
        platform::Renderer& gfx = ccRenderer();
        gfx.Cls();
        gfx.SetBlend(platform::ALPHABLEND);
        gfx.SetAlpha(static_cast<float>(*step % 75 + 1) / 75.0f);
        ++*step;
        if (logo)
            gfx.DrawImage(*logo, static_cast<float>((800 - logo->Width()) / 2),
                          static_cast<float>((600 - logo->Height()) / 2), 0);
        gfx.SetAlpha(1.0f);
    });
}

enum class Frame { Drawn, Unchanged, Moving };

struct Size {
    int w, h;
    bool canvas;
    const char* suffix;
};

// Gives the window the size (an X server without a window manager does as
// asked) and waits until it has it.
bool SizeWindow(int width, int height) {
    SDL_Window* window = static_cast<platform::SdlDisplay&>(platform::GetDisplay()).Window();
    SDL_SetWindowSize(window, width, height);
    int w = 0, h = 0;
    for (int i = 0; i < 200 && (w != width || h != height); ++i) {
        SDL_Delay(5);
        SDL_PumpEvents();
        SDL_GetWindowSize(window, &w, &h);
    }
    return w == width && h == height;
}

void Frames(benchmark::State& state, const Scene& scene, Frame kind, const Size& size) {
    if (!startedgame::StartGame(std::make_shared<BenchGame>())) {
        state.SkipWithError("no display: run under xvfb-run");
        return;
    }
    // The way of drawing is chosen at a change of size: by way of the
    // picture's own size, drawn once.
    platform::GlRenderer::AllowCanvas(size.canvas);
    bool sized = SizeWindow(800, 600);
    if (sized) {
        Game->ScreenDraw();
        sized = SizeWindow(size.w, size.h);
    }
    if (!sized) {
        state.SkipWithError("the X server did not resize the window");
        return;
    }
    const std::shared_ptr<TScreen> title = Game->CurrentTScreen;
    const std::shared_ptr<TScreen> screen = scene.make ? scene.make() : title;
    Game->CurrentTScreen = screen;
    Game->Paused = scene.paused;
    platform::Renderer& gfx = ccRenderer();
    // Textures made, and the frames drawn whole after a change of size
    // shown, before the timing starts.
    for (int i = 0; i < 3; ++i) {
        gfx.ForceRedraw();
        Game->ScreenDraw();
    }
    platform::GlRenderer::AllowCanvas(true);
    auto* gl = dynamic_cast<platform::GlRenderer*>(&gfx);
    if (gl && gl->DrawsOnCanvas() != (size.canvas && size.w != 800)) {
        state.SkipWithError("this driver has no framebuffer objects");
        return;
    }
    double pixels = 0;
    for (auto _ : state) {
        if (kind == Frame::Drawn) gfx.ForceRedraw();
        // 200 logic ticks a second make three or four a frame at 60 Hz.
        if (kind == Frame::Moving)
            for (int tick = 0; tick < 3; ++tick) Game->LogicWrapper();
        const int shown = gl ? gl->FramesShown() : 0;
        Game->ScreenDraw();
        if (gl && gl->FramesShown() != shown) pixels += static_cast<double>(gl->LastFramePixelsDrawn());
    }
    state.counters["pixels"] = benchmark::Counter(pixels, benchmark::Counter::kAvgIterations);
    Game->Paused = 0;
    Game->CurrentTScreen = title;
    if (scene.done) scene.done();
}

const Scene scenes[] = {
    {"Title", nullptr, 0, true, nullptr},
    {"TableMidGameWithPreview", [] {
         startedgame::SetUpTable();
         return std::make_shared<SceneScreen>(startedgame::DrawTable);
     }, 0, false, nullptr},
    {"PausedOverTitle", nullptr, 1, false, nullptr},
    {"MakerSplashFadeIn", SplashFadeIn, 0, true, [] { Game->Mouse->On(); }},
};

const bool registered = [] {
    const std::pair<Frame, const char*> kinds[] = {
        {Frame::Drawn, "/Drawn"}, {Frame::Unchanged, "/Unchanged"}, {Frame::Moving, "/Moving"}};
    static const Size sizes[] = {
        {800, 600, true, ""}, {1280, 1024, true, "/Scaled/Canvas"}, {1280, 1024, false, "/Scaled/Direct"}};
    for (const Size& size : sizes)
        for (const Scene& scene : scenes)
            for (const auto& [kind, suffix] : kinds) {
                // Only a scene that changes by itself has moving frames;
                // the splash has nothing else, being never still.
                if (kind == Frame::Moving && !scene.moves) continue;
                if (kind != Frame::Moving && scene.moves && scene.make) continue;
                benchmark::RegisterBenchmark((std::string(scene.name) + suffix + size.suffix).c_str(),
                                             [&scene, &size, kind = kind](benchmark::State& state) {
                                                 Frames(state, scene, kind, size);
                                             })
                    ->MeasureProcessCPUTime()
                    ->Unit(benchmark::kMicrosecond);
            }
    return true;
}();

}  // namespace
