// Every screen and dialog of the layout test, drawn in a real window (under
// xvfb-run with Mesa's software renderer) and saved to the test output
// folder as screens-<state>.png, to be looked at as a player sees them.
// The states are reached exactly as in the layout test, on the headless
// clock and scripted events; only the frames that are saved are drawn on
// the window as well.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "ScreenStateList.h"
#include "platform/Pixmap.h"
#include "platform/Platform.h"

namespace {

using screentest::ScreenState;
using screentest::ScreenStates;

// Hands every draw to the recording renderer and, while `live`, to the
// window's as well, each with the drawing state the game set here.
class MirrorRenderer : public platform::Renderer {
public:
    MirrorRenderer(platform::Renderer& recording, platform::Renderer& window) : recording_(recording), window_(window) {}

    bool live = false;
    platform::Pixmap shot;  // the last live frame, read before it was shown

    void Cls() override { Both([](platform::Renderer& r) { r.Cls(); }); }
    void DrawRect(float x, float y, float w, float h) override {
        Both([&](platform::Renderer& r) { r.DrawRect(x, y, w, h); });
    }
    void DrawOval(float x, float y, float w, float h) override {
        Both([&](platform::Renderer& r) { r.DrawOval(x, y, w, h); });
    }
    void DrawLine(float x1, float y1, float x2, float y2, bool lastPixel) override {
        Both([&](platform::Renderer& r) { r.DrawLine(x1, y1, x2, y2, lastPixel); });
    }
    void Plot(float x, float y) override { Both([&](platform::Renderer& r) { r.Plot(x, y); }); }
    void DrawImage(platform::Image& image, float x, float y, int frame) override {
        Both([&](platform::Renderer& r) { r.DrawImage(image, x, y, frame); });
    }
    void DrawSubImageRect(platform::Image& image, float x, float y, float w, float h, float sx, float sy, float sw,
                          float sh, int frame) override {
        Both([&](platform::Renderer& r) { r.DrawSubImageRect(image, x, y, w, h, sx, sy, sw, sh, frame); });
    }
    void DrawText(const String& text, float x, float y) override {
        Both([&](platform::Renderer& r) { r.DrawText(text, x, y); });
    }
    void PrepareFrame(platform::Image& image, int frame) override {
        if (live) window_.PrepareFrame(image, frame);
    }
    void Flip(bool sync) override {
        if (live) {
            shot = window_.GrabScreen(0, 0, 800, 600);
            window_.Flip(sync);
        }
        recording_.Flip(sync);
    }
    void ForceRedraw() override { window_.ForceRedraw(); }
    platform::Pixmap GrabScreen(int x, int y, int w, int h) override { return recording_.GrabScreen(x, y, w, h); }

private:
    template <class Draw>
    void Both(Draw&& draw) {
        Pass(recording_);
        draw(recording_);
        if (!live) return;
        Pass(window_);
        draw(window_);
    }
    // The state as the game set it on this renderer.
    void Pass(platform::Renderer& to) const {
        const platform::DrawState& s = State();
        to.SetColor(s.r, s.g, s.b);
        to.SetAlpha(s.alpha);
        to.SetBlend(s.blend);
        to.SetScale(s.scaleX, s.scaleY);
        to.SetRotation(s.rotation);
        to.SetOrigin(s.originX, s.originY);
        to.SetClsColor(s.clsR, s.clsG, s.clsB);
        to.SetViewport(s.viewX, s.viewY, s.viewW, s.viewH);
        to.SetImageFont(GetImageFont());
    }

    platform::Renderer& recording_;
    platform::Renderer& window_;
};

// The headless display the fixture drives, drawing through the mirror into
// a real window as well.
class MirroredDisplay : public platform::HeadlessDisplay {
public:
    explicit MirroredDisplay(std::unique_ptr<platform::Display> window)
        : window_(std::move(window)), mirror_(renderer, window_->GetRenderer()) {}
    bool Open(int width, int height, int depth, int hz) override {
        return HeadlessDisplay::Open(width, height, depth, hz) && window_->Open(width, height, 0, hz);
    }
    void Close() override {
        window_->Close();
        HeadlessDisplay::Close();
    }
    platform::Renderer& GetRenderer() override { return mirror_; }
    MirrorRenderer& Mirror() { return mirror_; }

private:
    std::unique_ptr<platform::Display> window_;
    MirrorRenderer mirror_;
};

class ScreenShotsWindowTest : public ScreenStates, public ::testing::WithParamInterface<ScreenState> {
protected:
    void SetUp() override {
        ASSERT_TRUE(platform::InstallRealServices());
        std::unique_ptr<platform::Display> window = std::move(platform::Get().display);
        ScreenStates::SetUp();
        auto mirrored = std::make_unique<MirroredDisplay>(std::move(window));
        display_ = mirrored.get();
        services.display = display_;
        platform::Get().display = std::move(mirrored);
        ASSERT_TRUE(display_->Open(800, 600, 0, 60));
        std::filesystem::create_directories(ZM_TEST_OUTPUT);
    }
    void TearDown() override {
        ScreenStates::TearDown();
        if (display_) display_->Close();
    }

    MirroredDisplay* display_ = nullptr;
};

TEST_P(ScreenShotsWindowTest, EachStateIsSavedAsThePlayerSeesIt) {
    const ScreenState& state = GetParam();
    (this->*state.reach)();
    if (HasFatalFailure()) return;
    display_->Mirror().live = true;
    display_->Mirror().ForceRedraw();
    Frame(5);
    display_->Mirror().live = false;
    const platform::Pixmap& shot = display_->Mirror().shot;
    ASSERT_EQ(shot.Width(), 800);
    ASSERT_EQ(shot.Height(), 600);
    // Something of the state is on the screen, not a black frame.
    int lit = 0;
    for (uint32_t pixel : shot.Pixels()) lit += (pixel & 0xFFFFFFu) > 0x101010u ? 1 : 0;
    EXPECT_GT(lit, 800 * 600 / 4);
    EXPECT_TRUE(platform::SavePixmapPNG(shot, std::string(ZM_TEST_OUTPUT) + "/screens-" + state.name + ".png"));
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, ScreenShotsWindowTest, ::testing::ValuesIn(screentest::AllScreenStates()),
                         [](const ::testing::TestParamInfo<ScreenState>& info) {
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c) name += *c == '-' ? '_' : *c;
                             return name;
                         });

}  // namespace
