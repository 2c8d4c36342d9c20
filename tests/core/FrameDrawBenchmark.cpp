// CPU time of one drawn frame through the real OpenGL renderer, as the frame
// loop draws it (screen, pause overlay, pointer, fade, flip), for the scenes
// a player looks at longest: the title picture, the table in the middle of a
// game with a preview on the card, and the paused overlay. Run it under
// Xvfb with Mesa's software renderer:
//
//   xvfb-run -a -s "-screen 0 1024x768x24" env LIBGL_ALWAYS_SOFTWARE=1 build/tests/FrameDrawBenchmark
//
// The time is the whole process's (Mesa rasterises on threads of its own).
// "Drawn" frames differ from the frame on screen, so every one is carried
// out; "Unchanged" frames match it, as an idle screen's do, and cost only
// what the loop spends before the renderer leaves them out. "Moving" frames
// follow the game's own clock, as the loop does (a frame's logic ticks, then
// the frame): the title's sparkles and glow change a small part of each
// frame, which is all the renderer draws again; the pixels drawn a frame
// are reported beside the time. A scene is one line of the table at the
// end; the table is drawn as its screen draws it.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "StartedGame.h"
#include "core/DrawingLayer.h"
#include "platform/GlRenderer.h"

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
};

enum class Frame { Drawn, Unchanged, Moving };

void Frames(benchmark::State& state, const Scene& scene, Frame kind) {
    if (!startedgame::StartGame(std::make_shared<BenchGame>())) {
        state.SkipWithError("no display: run under xvfb-run");
        return;
    }
    const std::shared_ptr<TScreen> title = Game->CurrentTScreen;
    const std::shared_ptr<TScreen> screen = scene.make ? scene.make() : title;
    Game->CurrentTScreen = screen;
    Game->Paused = scene.paused;
    platform::Renderer& gfx = ccRenderer();
    Game->ScreenDraw();   // textures made before the timing starts
    auto* gl = dynamic_cast<platform::GlRenderer*>(&gfx);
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
}

const Scene scenes[] = {
    {"Title", nullptr, 0},
    {"TableMidGameWithPreview", [] {
         startedgame::SetUpTable();
         return std::make_shared<SceneScreen>(startedgame::DrawTable);
     }, 0},
    {"PausedOverTitle", nullptr, 1},
};

const bool registered = [] {
    const std::pair<Frame, const char*> kinds[] = {
        {Frame::Drawn, "/Drawn"}, {Frame::Unchanged, "/Unchanged"}, {Frame::Moving, "/Moving"}};
    for (const Scene& scene : scenes)
        for (const auto& [kind, suffix] : kinds) {
            // Only the title moves by itself; the others would be still.
            if (kind == Frame::Moving && (scene.make || scene.paused)) continue;
            benchmark::RegisterBenchmark((std::string(scene.name) + suffix).c_str(),
                                         [&scene, kind = kind](benchmark::State& state) { Frames(state, scene, kind); })
                ->MeasureProcessCPUTime()
                ->Unit(benchmark::kMicrosecond);
        }
    return true;
}();

}  // namespace
