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
// what the loop spends before the renderer leaves them out. A scene is one
// line of the table at the end; the table is drawn as its screen draws it.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>

#include "StartedGame.h"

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

void Frames(benchmark::State& state, const Scene& scene, bool drawn) {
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
    for (auto _ : state) {
        if (drawn) gfx.ForceRedraw();
        Game->ScreenDraw();
    }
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
    for (const Scene& scene : scenes)
        for (const bool drawn : {true, false})
            benchmark::RegisterBenchmark((std::string(scene.name) + (drawn ? "/Drawn" : "/Unchanged")).c_str(),
                                         [&scene, drawn](benchmark::State& state) { Frames(state, scene, drawn); })
                ->MeasureProcessCPUTime()
                ->Unit(benchmark::kMicrosecond);
    return true;
}();

}  // namespace
