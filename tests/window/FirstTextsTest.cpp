// The first frame's UI texts rasterised away from the GL thread (GlRenderer::RasterizeFirstTexts):
// a text taken from them draws exactly what the renderer would have rasterised itself, and a
// text that changed after they were made is rasterised afresh.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "WindowFixture.h"
#include "platform/gl/GlApi.h"
#include "platform/gl/GlRenderer.h"
#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/PictureCache.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"

namespace {

// Each case rasterises the scene's texts, may then change the title, runs a frame and draws the
// same scene twice: once by a renderer working alone and once by one that was offered the texts.
// The two frames must match byte for byte, and the count of texts taken shows that the offered
// ones were really used. The order matters: texts made after the change would never be out of
// date. The font library is shared by the whole suite, while the scene is rebuilt for each case.
class FirstTexts : public windowtest::WindowFixture {
protected:
    // The base suite is set up first and torn down last, so the fonts live inside its lifetime.
    static void SetUpTestSuite() {
        WindowFixture::SetUpTestSuite();
        std::string file, error;
        int index = 0;
        ASSERT_TRUE(FontLibrary::Locate(file, index));
        fonts_ = new FontLibrary();
        ASSERT_TRUE(fonts_->OpenFace(file, index, false, error)) << error;
    }
    static void TearDownTestSuite() {
        delete fonts_;
        fonts_ = nullptr;
        WindowFixture::TearDownTestSuite();
    }
    void SetUp() override {
        WindowFixture::SetUp();
        // Texts of several sizes, alignments and wraps, one on a canvas that is off.
        GameObject* canvas = UiFactory::Canvas(nullptr, "Canvas", 0, false);
        title_ = UiFactory::AddText(UiFactory::Box(canvas, "Title", {0.5f, 1}, {0, -300}, {900, 200}), "脱出成功", 100,
                                    {1, 1, 1, 1});
        Text* left = UiFactory::AddText(UiFactory::Box(canvas, "Left", {0.5f, 0.5f}, {0, 0}, {700, 300}),
                                        "左に寄せた長い説明の文がここで折り返されます", 48, {1, 0.8f, 0.3f, 1});
        left->alignment = TextAnchor::UpperLeft;
        left->bold = true;
        UiFactory::AddText(UiFactory::Box(canvas, "Small", {1, 0}, {-150, 80}, {260, 60}), "Ver 1.0.0", 30,
                           {1, 1, 1, 0.7f});
        GameObject* hidden = UiFactory::Canvas(nullptr, "Hidden", 1, false);
        // Its text is never drawn, so a case can take at most three texts although the scene holds
        // four.
        hidden->SetActive(false);
        UiFactory::AddText(UiFactory::Box(hidden, "Later", {0.5f, 0.5f}, {0, 0}, {600, 100}), "あとで", 60,
                           {1, 1, 1, 1});
    }

    // Every call makes its own renderer, so no text rasterised for one picture can be reused in
    // the other. Null texts give the reference picture.
    std::vector<std::uint8_t> Draw(const std::shared_ptr<GlRenderer::FirstTexts>& texts, GlRenderer::Stats& stats) {
        GlRenderer renderer(*fonts_, sdl().pictures());
        std::string error;
        EXPECT_TRUE(renderer.Init(sdl().rendererName().find("(GLES)") != std::string::npos, error)) << error;
        // Offered before Draw, which is when the renderer needs its texts.
        if (texts) renderer.OfferTexts(texts);
        const int w = engine_->screenWidth(), h = engine_->screenHeight();
        renderer.Draw(*engine_, w, h, true);
        // Four bytes a pixel: a 540 by 960 window would need 2,073,600. The casts make the product
        // in size_t instead of int.
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
        // Rows are read without padding, to fit the tightly sized buffer.
        gl::glPixelStorei(GL_PACK_ALIGNMENT, 1);
        gl::glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        stats = renderer.stats();
        return pixels;
    }

    static inline FontLibrary* fonts_ = nullptr;

public:  // the cases change it
    // Public because TEST_F derives a class from this one, and the lambdas written there could not
    // reach a protected member through a plain FirstTexts&.
    Text* title_ = nullptr;
};

TEST_F(FirstTexts, TakenTextsDrawWhatTheRendererMakesAndChangedOnesAreMadeAfresh) {
    const struct {
        const char* name;
        std::function<void(FirstTexts&)> afterwards;  // before the first frame
        long long taken;                              // of the three drawn
    } cases[] = {
        {"unchanged", nullptr, 3},
        {"the title reworded", [](FirstTexts& t) { t.title_->text = "脱出失敗"; }, 2},
        {"the title made larger", [](FirstTexts& t) { t.title_->fontSize = 120; }, 2},
        {"the title made bold", [](FirstTexts& t) { t.title_->bold = true; }, 2},
        {"the title aligned right", [](FirstTexts& t) { t.title_->alignment = TextAnchor::MiddleRight; }, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the scene of the case before, with its changed title. The framework's own SetUp
        // and TearDown pair up with the first and last of these.
        TearDown();
        SetUp();
        auto texts =
            GlRenderer::RasterizeFirstTexts(engine_->Roots(), engine_->screenWidth(), engine_->screenHeight(), *fonts_);
        if (c.afterwards) c.afterwards(*this);
        engine_->Frame(1.0f / 60);
        GlRenderer::Stats made, taken;
        // Drawn after the change, so a stale title taken from the offered texts would show up as a
        // difference.
        const std::vector<std::uint8_t> expected = Draw(nullptr, made);
        const std::vector<std::uint8_t> drawn = Draw(texts, taken);
        EXPECT_EQ(made.textsTaken, 0);
        // With the title changed, only Left and Small still match what was offered, which gives 2.
        EXPECT_EQ(taken.textsTaken, c.taken);
        // Compared as a bool so that a failure does not print whole pixel buffers.
        EXPECT_TRUE(drawn == expected) << "the frame differs from one the renderer made alone";
    }
}

}  // namespace
