#pragma once
// The set-up the window tests share: SDL's offscreen driver (no desktop needed; a developer's
// own driver works as well), one window for a whole suite, a fresh engine attached to it for
// each test, and the pixels of the last frame read back.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/gl/TextRaster.h"
#include "platform/sdl/SdlBackend.h"

namespace windowtest {

struct Rgb {
    int r, g, b;
};

inline void UseOffscreenDrivers() {
    if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    if (!std::getenv("SDL_AUDIODRIVER")) setenv("SDL_AUDIODRIVER", "dummy", 1);
}

// A portrait test window over the test assets: silent, not synchronised to the display.
inline SdlOptions TestWindowOptions() {
    SdlOptions o;
    o.width = 540;
    o.height = 960;
    o.assetsDir = FIVEROOMS_TEST_ASSETS;
    o.audio = false;
    o.vsync = false;
    return o;
}

// Text for a renderer made by a test whose scene shows none.
class NoText : public TextRasterizer {
public:
    int MeasureWidth(const std::string&, int, bool) override { return 0; }
    int LineSkip(int px, bool) override { return px; }
    int Ascent(int px, bool) override { return px; }
    RgbaImage RenderLine(const std::string&, int, bool, unsigned char, unsigned char, unsigned char) override {
        return {};
    }
};

class WindowFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        UseOffscreenDrivers();
        Log::SetEcho(false);
        std::string error;
        backend_ = CreateSdlBackend(TestWindowOptions(), error).release();
        ASSERT_NE(backend_, nullptr) << error;
    }
    static void TearDownTestSuite() {
        delete backend_;
        backend_ = nullptr;
    }
    void SetUp() override {
        ASSERT_NE(backend_, nullptr);
        EngineOptions options;
        options.assetsDir = FIVEROOMS_TEST_ASSETS;
        engine_ = std::make_unique<Engine>(options);
        sdl().Attach(*engine_);
    }
    void TearDown() override { engine_.reset(); }

    static SdlBackend& sdl() { return *dynamic_cast<SdlBackend*>(backend_); }

    // The last frame's pixels into pixels_ (RGBA rows), w_ by h_.
    void ReadBack() { ASSERT_TRUE(sdl().ReadPixels(*engine_, pixels_, w_, h_)); }
    Rgb At(int x, int y) const {
        const std::size_t i =
            (static_cast<std::size_t>(y) * static_cast<std::size_t>(w_) + static_cast<std::size_t>(x)) * 4;
        return {pixels_[i], pixels_[i + 1], pixels_[i + 2]};
    }
    // The blue the tests' cameras clear to.
    static bool IsBackground(Rgb c) { return c.b > 150 && c.r < 80; }
    // A straight picture's texels against the frame's pixels from (left, top), where it was
    // drawn at one pixel a texel over opaque red: how many are off by more than 3, and how many
    // texels are wholly transparent.
    struct OverRed {
        int wrong = 0, clear = 0;
    };
    OverRed CompareOverRed(const RgbaImage& picture, int left, int top) const {
        OverRed r;
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x) {
                const unsigned char* p = &picture.pixels[static_cast<std::size_t>(y * picture.width + x) * 4];
                const int a = p[3];
                r.clear += a == 0;
                const Rgb want{p[0] * a / 255 + (255 - a), p[1] * a / 255, p[2] * a / 255};
                const Rgb got = At(left + x, top + y);
                r.wrong += std::abs(got.r - want.r) > 3 || std::abs(got.g - want.g) > 3 || std::abs(got.b - want.b) > 3;
            }
        return r;
    }

    static inline Backend* backend_ = nullptr;
    std::unique_ptr<Engine> engine_;
    std::vector<std::uint8_t> pixels_;
    int w_ = 0, h_ = 0;
};

}  // namespace windowtest
