// The camera view: world to drawing positions, zoom targets about a point
// with their clamping, panning by the pointer, and the way home.
#include "widgets/TCameraZoom.h"

#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "core/DrawingLayer.h"

namespace {

using widgettest::WidgetTest;

class TCameraZoomTest : public WidgetTest {
protected:
    TCameraZoom camera;
};

TEST_F(TCameraZoomTest, ZoomKeepsThePointWhereItIsDrawnWithinTheWorld) {
    struct Case {
        double x, y, amount;
        float scale, originX, originY;
    };
    const Case cases[] = {
        {100, 200, 2.0, 2.0f, 562.0f, 484.0f},
        {100, 100, 0.5, 0.5f, 412.0f, 284.0f},
        // The origin (1262, 909) lies beyond the world and stops at its edge.
        {1000, 700, 4.0, 4.0f, 1024.0f, 768.0f},
        {-900, -900, 2.0, 2.0f, 62.0f, 0.0f},
        // Beyond the largest scale: the home view, wherever the point is.
        {300, 50, 40.0, 1.0f, 512.0f, 384.0f},
        // Exactly the largest scale is still a zoom.
        {0, 0, 30.0, 30.0f, 512.0f, 384.0f},
    };
    for (const Case& c : cases) {
        camera.Clear();
        camera.Zoom(c.x, c.y, c.amount);
        EXPECT_FLOAT_EQ(camera.Viewscale, 1.0f) << "the current view waits for SetViewScale";
        camera.SetViewScale();
        EXPECT_FLOAT_EQ(camera.Viewscale, c.scale) << c.amount;
        EXPECT_FLOAT_EQ(camera.WorldViewOriginX, c.originX) << c.x;
        EXPECT_FLOAT_EQ(camera.WorldViewOriginY, c.originY) << c.y;
        float sx = 0, sy = 0;
        ccRenderer().GetScale(sx, sy);
        EXPECT_FLOAT_EQ(sx, c.scale);
        EXPECT_FLOAT_EQ(sy, c.scale);
    }
    camera.Clear();
    camera.Zoom(100, 200, 2.0);
    camera.SetViewScale();
    EXPECT_FLOAT_EQ(camera.GetX(100), 100.0f);
    EXPECT_FLOAT_EQ(camera.GetY(200), 200.0f);
    EXPECT_FLOAT_EQ(camera.GetX(0), -100.0f);
}

TEST_F(TCameraZoomTest, ZoomsStartFromHomeAndNothingOrLessChangesNothing) {
    EXPECT_FLOAT_EQ(camera.GetX(100), 100.0f);
    EXPECT_FLOAT_EQ(camera.GetY(50), 50.0f);
    camera.Zoom(10, 10, 1.25);
    camera.Zoom(10, 10, 1.25);
    EXPECT_FLOAT_EQ(camera.ZoomTargetScale, 1.25f) << "zooms do not accumulate";
    const float targetX = camera.ZoomTargetX, targetY = camera.ZoomTargetY;
    // An amount of nothing or less would leave no finite scale to draw at.
    for (double amount : {0.0, -0.5, -4.0}) {
        camera.Zoom(300, 300, amount);
        EXPECT_FLOAT_EQ(camera.ZoomTargetScale, 1.25f) << amount;
        EXPECT_FLOAT_EQ(camera.ZoomTargetX, targetX) << amount;
        EXPECT_FLOAT_EQ(camera.ZoomTargetY, targetY) << amount;
    }
    // A range the owner closed above 1 allows no zoom at all.
    camera.ZoomMin = 2.0f;
    camera.Zoom(10, 10, 3.0);
    EXPECT_FLOAT_EQ(camera.ZoomTargetScale, 1.0f);
    EXPECT_FLOAT_EQ(camera.ZoomTargetX, targetX);
}

TEST_F(TCameraZoomTest, DragPansBothViewsAndStopsAtTheWorldsEdges) {
    camera.Zoom(100, 200, 2.0);
    camera.SetViewScale();
    camera.MSX = camera.MSY = 100;
    camera.Drag(140, 100);
    EXPECT_FLOAT_EQ(camera.WorldViewOriginX, 542.0f);
    EXPECT_FLOAT_EQ(camera.ZoomTargetX, 542.0f);
    EXPECT_FLOAT_EQ(camera.WorldViewOriginY, 484.0f);
    EXPECT_EQ(camera.MSX, 140);
    EXPECT_EQ(camera.MSY, 100);

    // Far to the right and down: the origin stops at 0 on both axes.
    camera.Drag(140 + 5000, 100 + 5000);
    EXPECT_FLOAT_EQ(camera.WorldViewOriginX, 0.0f);
    EXPECT_FLOAT_EQ(camera.ZoomTargetX, 0.0f);
    EXPECT_FLOAT_EQ(camera.WorldViewOriginY, 0.0f);
    EXPECT_FLOAT_EQ(camera.ZoomTargetY, 0.0f);
    // And the other way it stops at the world's size.
    camera.Drag(-10000, -10000);
    EXPECT_FLOAT_EQ(camera.WorldViewOriginX, 1024.0f);
    EXPECT_FLOAT_EQ(camera.ZoomTargetY, 768.0f);

    // A target set apart from the view keeps its own shift when no clamp is due.
    camera.Clear();
    camera.ZoomTargetX = 700.0f;
    camera.MSX = 0;
    camera.MSY = 0;
    camera.Drag(10, 0);
    EXPECT_FLOAT_EQ(camera.WorldViewOriginX, 502.0f);
    EXPECT_FLOAT_EQ(camera.ZoomTargetX, 690.0f);

    camera.Clear();
    EXPECT_FLOAT_EQ(camera.WorldViewOriginX, 512.0f);
    EXPECT_FLOAT_EQ(camera.ZoomTargetX, 512.0f);
    EXPECT_FLOAT_EQ(camera.Viewscale, 1.0f);
    EXPECT_EQ(camera.MSX, 10) << "Clear leaves the pointer";
}

}  // namespace
