// How long the window's frame loop waits between frames: the display's frame while the scene
// shows something new, the longer idle frame once it has sat still for a while.
#include <gtest/gtest.h>

#include "platform/sdl/SdlBackend.h"

namespace {

TEST(WindowPace, TheIdleFrameFollowsOnlyAStillStretch) {
    constexpr double k60 = 1.0 / 60, k10 = 1.0 / 10;
    const int still = SdlBackend::kStillFramesBeforeIdle;
    struct Case {
        int stillFrames;
        double frameInterval, expected;
    };
    const Case cases[] = {
        {0, k60, k60},                                  // something new was shown
        {still - 1, k60, k60},                          // still, but not for long
        {still, k60, SdlBackend::kIdleInterval},        // still long enough
        {still * 100, k60, SdlBackend::kIdleInterval},  // and it stays idle, no slower
        {still, k10, k10},                              // a display slower than the idle frame keeps its own
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stillFrames << " still frames at " << c.frameInterval);
        EXPECT_DOUBLE_EQ(SdlBackend::PaceInterval(c.stillFrames, c.frameInterval), c.expected);
    }
    // Idle means fewer frames, never so few that a frame's time step would be cut short.
    EXPECT_GT(SdlBackend::kIdleInterval, k60);
    EXPECT_LE(SdlBackend::kIdleInterval, 0.1);
}

}  // namespace
