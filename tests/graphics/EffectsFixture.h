#pragma once
// Sprites, particles and effects under the recording renderer: whole ticks
// unless a test says otherwise, a fixed random sequence, and small plain
// pictures made on the spot.
#include <memory>
#include <vector>

#include "DrawingFixture.h"
#include "core/Globals.h"
#include "graphics/TGameImage.h"
#include "platform/Image.h"
#include "platform/Pixmap.h"
#include "platform/Random.h"
#include "platform/Renderer.h"

namespace gfxtest {

class EffectsTest : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        Delta = 1.0f;
        platform::SeedRnd(20240611);
    }
    void TearDown() override {
        Delta = 1.0f;
        DrawingTest::TearDown();
    }

    // A white picture of that size, handled at its centre when mid is 1.
    static std::shared_ptr<TGameImage> Picture(int w, int h, int mid) {
        auto pixels = platform::Image::FromPixmap(platform::Pixmap(w, h, 0xFFFFFFFFu));
        return TGameImage::CreateFromImage(pixels, u"PICTURE", mid);
    }
    std::vector<platform::DrawCall> Images() const { return Calls(platform::DrawCall::Image); }
};

}  // namespace gfxtest
