// Window front-end timings with the real GL renderer (run under SDL's offscreen driver or Xvfb
// with Mesa's software renderer, 540x960):
//   fr_bench --benchmark_filter=Window       frame time of 500 boxes and a full UI
//   fr_bench --shot SCENE OUT.png [SECONDS]  renders a scene after SECONDS of play to a PNG
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "core/GameComponents.h"
#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/objects/BoxRenderer.h"
#include "platform/objects/Camera.h"
#include "platform/objects/QuadRenderer.h"
#include "platform/objects/TextMesh.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"

namespace {

// Times whole frames through a real window, on a synthetic busy scene and on the shipped game
// scene, and can also save a picture of a scene. A backend is opened, an engine attached to it and
// a scene filled in; then each step is Engine::Frame followed by a draw. DrawAndWait is used where
// the drawing is measured, Render where the renderer may find nothing changed and skip the frame.
// Vsync is off so that the display's refresh does not set the pace. A failed open prints the
// reason and gives null, which callers test before going on.
std::unique_ptr<Backend> OpenWindow(bool audio, int samples = SdlOptions{}.samples) {
    SdlOptions o;
    o.samples = samples;
    o.width = 540;
    o.height = 960;
    o.assetsDir = FIVEROOMS_TEST_ASSETS;
    o.audio = audio;
    o.vsync = false;
    std::string error;
    auto b = CreateSdlBackend(o, error);
    if (!b) std::fprintf(stderr, "fr_bench: %s\n", error.c_str());
    return b;
}

// An apartment-sized room: 500 static boxes (walls, shelves, tiles), a few moving ones, world
// text, and a game UI of buttons, item slots, a slider and a scroll view.
void BuildBusyScene(Engine& engine) {
    static const char* textures[] = {"", "materials/wood.svg", "materials/wallpaper.svg", "materials/floor_tiles.svg",
                                     ""};
    GameObject* cam = engine.CreateObject("Main Camera");
    cam->AddComponent<Camera>();
    cam->transform().SetLocalPosition({0, 1.5f, -6});
    cam->transform().SetLocalEulerAngles({10, 0, 0});
    GameObject* room = engine.CreateObject("Room");
    for (int i = 0; i < 500; ++i) {
        GameObject* o = engine.CreateObject("Box" + std::to_string(i), room);
        o->isStatic = true;
        // A grid 20 wide, 5 high and 5 deep. Box 237 is in column 17, row 1, layer 2, so it sits
        // at (3.5, 0.6, 5). The scale below is smaller than the spacing on each axis, so
        // neighbours do not touch.
        o->transform().SetLocalPosition({static_cast<float>(i % 20) * 0.5f - 5, static_cast<float>((i / 20) % 5) * 0.6f,
                                         static_cast<float>(i / 100) * 1.5f + 2});
        o->transform().SetLocalScale({0.45f, 0.5f, 0.4f});
        auto* r = o->AddComponent<BoxRenderer>();
        // Red cycles over 7 values and blue over 5, which gives 35 different colours across the
        // boxes.
        r->color = {0.3f + 0.1f * static_cast<float>(i % 7), 0.5f, 0.4f + 0.05f * static_cast<float>(i % 5), 1};
        // An entry without characters leaves the renderer's texture as it was.
        if (const char* t = textures[i % 5]; *t) r->texture = Sprite{t};
    }
    // These are not marked static. Their names matter: the frame benchmark looks up Moving0 and
    // turns it.
    for (int i = 0; i < 20; ++i) {
        GameObject* o = engine.CreateObject("Moving" + std::to_string(i));
        o->transform().SetLocalPosition({static_cast<float>(i) * 0.4f - 4, 2.5f, 1});
        o->transform().SetLocalScale({0.3f, 0.3f, 0.3f});
        o->AddComponent<BoxRenderer>()->color = {0.9f, 0.3f, 0.2f, 1};
    }
    GameObject* card = engine.CreateObject("Card");
    card->transform().SetLocalPosition({0, 1, 1.5f});
    card->AddComponent<QuadRenderer>()->sprite = Sprite{"items/Pai_1.svg"};
    GameObject* label = engine.CreateObject("Label");
    label->transform().SetLocalPosition({0, 2, 1.5f});
    label->AddComponent<TextMesh>()->text = "五つの部屋";

    GameObject* canvas = UiFactory::Canvas(nullptr, "Canvas", 0, false);
    for (int i = 0; i < 3; ++i) {
        GameObject* b = UiFactory::Box(canvas, "Nav" + std::to_string(i), {0.5f, 0},
                                       {static_cast<float>(i - 1) * 300, 300}, {200, 200});
        UiFactory::AddImage(b, {1, 1, 1, 1}, true)->sprite = Sprite{i == 0   ? "ui/arrow_left.svg"
                                                                    : i == 1 ? "ui/arrow_back.svg"
                                                                             : "ui/arrow_right.svg"};
        UiFactory::AddButton(b);
    }
    // Slots are 120 wide and 130 apart, so their x runs from 80 to 990 with a gap of 10 between
    // them.
    for (int i = 0; i < 8; ++i) {
        GameObject* s = UiFactory::Box(canvas, "Slot" + std::to_string(i), {0, 1},
                                       {80 + static_cast<float>(i) * 130.0f, -80}, {120, 120});
        UiFactory::AddImage(s, {1, 1, 1, 1}, true)->sprite = Sprite{"ui/slot_empty.svg"};
        GameObject* item = UiFactory::Stretch(s, "Item");
        UiFactory::AddImage(item, {1, 1, 1, 1}, false)->sprite = Sprite{i % 2 ? "items/Axe.svg" : "items/Key.svg"};
    }
    GameObject* panel = UiFactory::Box(canvas, "Panel", {0.5f, 0.5f}, {0, 100}, {900, 1000});
    UiFactory::AddImage(panel, {1, 1, 1, 0.9f}, true)->sprite = Sprite{"ui/panel.svg"};
    GameObject* title = UiFactory::Box(panel, "Title", {0.5f, 1}, {0, -80}, {800, 100});
    UiFactory::AddText(title, "メニュー", 64, {1, 1, 1, 1});
    for (int i = 0; i < 4; ++i) {
        // Buttons are 130 high and 150 apart, at y -220, -370, -520 and -670 from the panel's top.
        GameObject* b = UiFactory::Box(panel, "Button" + std::to_string(i), {0.5f, 1},
                                       {0, -220 - static_cast<float>(i) * 150}, {600, 130});
        UiFactory::AddImage(b, {1, 1, 1, 1}, true)->sprite = Sprite{"ui/button.svg"};
        UiFactory::AddButton(b);
        GameObject* t = UiFactory::Stretch(b, "Text");
        UiFactory::AddText(t,
                           i == 0   ? "ゲームに戻る"
                           : i == 1 ? "ヒント"
                           : i == 2 ? "サウンド"
                                    : "タイトルへ",
                           48, {0.2f, 0.15f, 0.1f, 1});
    }
    GameObject* sliderObj = UiFactory::Box(panel, "Volume", {0.5f, 0}, {0, 150}, {600, 60});
    sliderObj->AddComponent<Slider>()->SetValueWithoutNotify(0.6f);
    GameObject* view = UiFactory::Box(canvas, "Hints", {0.5f, 0}, {0, 800}, {700, 300});
    auto* scroll = view->AddComponent<ScrollRect>();
    UiFactory::AddImage(view, {0, 0, 0, 0.4f}, true);
    GameObject* content = UiFactory::Box(view, "Content", {0.5f, 1}, {0, 0}, {700, 900});
    // The content is 900 high in a view of 300, so there is something to scroll. With the pivot's
    // y at 1 its top edge, not its middle, is placed at the anchor.
    content->GetComponent<RectTransform>()->pivot = {0.5f, 1};
    GameObject* text = UiFactory::Stretch(content, "Text");
    Text* t = UiFactory::AddText(
        text, "冷蔵庫の中をよく見てみよう。麻雀の牌が三つ、どこかに隠れている。色の順番が鍵になる。", 40, {1, 1, 1, 1});
    t->alignment = TextAnchor::UpperLeft;
    scroll->content = content;
}

void BM_WindowFrame500BoxesFullUi(benchmark::State& state) {
    auto backend = OpenWindow(false);
    if (!backend) return state.SkipWithError("no window");
    auto& sdl = *dynamic_cast<SdlBackend*>(backend.get());
    EngineOptions eo;
    eo.assetsDir = FIVEROOMS_TEST_ASSETS;
    Engine engine(eo);
    sdl.Attach(engine);
    BuildBusyScene(engine);
    // Looked up once, outside the timed loop; the pointer stays good because no scene is loaded
    // afterwards.
    GameObject* mover = engine.Find("/Moving0");
    engine.Frame(1.0f / 60);
    sdl.DrawAndWait(engine);  // first frame rasterises pictures and texts
    float angle = 0;
    for (auto _ : state) {
        // One more degree each frame, so the scene differs from the last one drawn and every timed
        // frame has something new to show.
        mover->transform().SetLocalEulerAngles({0, angle += 1, 0});
        engine.Frame(1.0f / 60);
        sdl.DrawAndWait(engine);
    }
    // The count from the last frame alone, not a sum over the run.
    state.counters["drawCalls"] = sdl.lastDrawCalls();
}
BENCHMARK(BM_WindowFrame500BoxesFullUi)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// An unchanged frame is not redrawn: the cost of noticing that.
void BM_WindowUnchangedFrame(benchmark::State& state) {
    auto backend = OpenWindow(false);
    if (!backend) return state.SkipWithError("no window");
    auto& sdl = *dynamic_cast<SdlBackend*>(backend.get());
    EngineOptions eo;
    eo.assetsDir = FIVEROOMS_TEST_ASSETS;
    Engine engine(eo);
    sdl.Attach(engine);
    BuildBusyScene(engine);
    engine.Frame(1.0f / 60);
    // Gives the renderer a drawn frame to compare with before timing begins; without it the first
    // timed Render would have to draw.
    sdl.DrawAndWait(engine);
    for (auto _ : state) {
        engine.Frame(1.0f / 60);
        // Render and not DrawAndWait, since only the path that may skip a frame shows what
        // skipping costs.
        sdl.Render(engine);
    }
    // A running total for this window, so it grows with the iterations, unlike the per-frame share
    // that the idle benchmark reports.
    state.counters["skipped"] = static_cast<double>(sdl.framesSkipped());
}
BENCHMARK(BM_WindowUnchangedFrame)->Unit(benchmark::kMicrosecond);

// The shipped game scene in a window at its first viewpoint, past the opening fade, drawn once.
// `error` says why not, when it could not be set up.
struct GameWindow {
    // Stops at the first failure and leaves the reason in error. Without a window sdl stays null,
    // so callers must test error before they touch sdl or draw.
    explicit GameWindow(int samples = SdlOptions{}.samples) : backend(OpenWindow(false, samples)), engine(Options()) {
        if (!backend) {
            error = "no window";
            return;
        }
        sdl = dynamic_cast<SdlBackend*>(backend.get());
        // Must come before the load, because the scene file names its components by their
        // registered types.
        RegisterGameComponents(engine.registry());
        sdl->Attach(engine);
        if (!engine.LoadSceneNow("Game")) {
            error = "cannot load the game scene";
            return;
        }
        // 120 steps of 1/60 s are two seconds of scene time, run without drawing.
        for (int i = 0; i < 120; ++i) engine.Frame(1.0f / 60);  // past the opening fade
        sdl->DrawAndWait(engine);
    }
    static EngineOptions Options() {
        EngineOptions eo;
        eo.assetsDir = FIVEROOMS_TEST_ASSETS;
        return eo;
    }
    // Declared before engine, so it is created first and destroyed last: the engine goes away
    // while the backend it was attached to still exists. The sdl pointer below only refers to this
    // object and owns nothing.
    std::unique_ptr<Backend> backend;
    Engine engine;
    SdlBackend* sdl = nullptr;
    std::string error;
};

// The game's first view redrawn every frame; the argument is the multisampling asked of the window.
void BM_WindowGameScene(benchmark::State& state) {
    // The sample count is an option of opening the window, so each argument gets a window and an
    // engine of its own.
    GameWindow w(static_cast<int>(state.range(0)));
    if (!w.error.empty()) return state.SkipWithError(w.error.c_str());
    for (auto _ : state) {
        w.engine.Frame(1.0f / 60);
        w.sdl->DrawAndWait(w.engine);
    }
    state.counters["drawCalls"] = w.sdl->lastDrawCalls();
}
BENCHMARK(BM_WindowGameScene)->ArgName("samples")->Arg(4)->Arg(0)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The game scene when something static leaves it and comes back (an item taken, a door's
// leaf swapped): every such frame rebuilds the static parts it touches, their occlusion included.
void BM_WindowGameSceneStaticChange(benchmark::State& state) {
    GameWindow w(0);
    if (!w.error.empty()) return state.SkipWithError(w.error.c_str());
    // Found once, before the first toggle, and kept: the loop needs the same object to switch it
    // back on after hiding it. The path must match the scene's hierarchy, or the benchmark is
    // skipped.
    GameObject* plant = w.engine.Find("/Apartment/Hallway/Decoration/ConsolePlant");
    if (!plant) return state.SkipWithError("no plant on the hallway console");
    for (auto _ : state) {
        // Odd iterations hide the plant and even ones bring it back, so the reported time is a
        // mean of both kinds of change.
        plant->SetActive(!plant->activeSelf());
        w.engine.Frame(1.0f / 60);
        w.sdl->DrawAndWait(w.engine);
    }
}
BENCHMARK(BM_WindowGameSceneStaticChange)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The game scene sitting still: the logic frame and the renderer noticing that nothing changed.
void BM_WindowGameSceneIdle(benchmark::State& state) {
    GameWindow w;
    if (!w.error.empty()) return state.SkipWithError(w.error.c_str());
    // Settle first: the frames after the scene starts build the static parts out of view, one
    // a frame, and those are not the idle frame this measures.
    for (int run = 0, i = 0; run < 10 && i < 5000; ++i) {
        const long long before = w.sdl->framesSkipped();
        w.engine.Frame(1.0f / 60);
        w.sdl->Render(w.engine);
        run = w.sdl->framesSkipped() > before ? run + 1 : 0;
    }
    // The settling frames were counted too, so their total is taken off below.
    const long long skipped = w.sdl->framesSkipped();
    for (auto _ : state) {
        w.engine.Frame(1.0f / 60);
        w.sdl->Render(w.engine);
    }
    // The share of timed frames that were skipped: 1 when all were, 0.98 when 980 of 1000 were. A
    // value below 1 means that drawn frames are mixed into the time.
    state.counters["skipped"] =
        static_cast<double>(w.sdl->framesSkipped() - skipped) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_WindowGameSceneIdle)->Unit(benchmark::kMicrosecond);

// Returns 0 when the picture is written, 1 when the scene or the screenshot fails and 2 when no
// window opens; main passes this on as the exit code.
int Shot(const std::string& scene, const std::string& out, double seconds) {
    auto backend = OpenWindow(false);
    if (!backend) return 2;
    auto& sdl = *dynamic_cast<SdlBackend*>(backend.get());
    EngineOptions eo;
    eo.assetsDir = FIVEROOMS_TEST_ASSETS;
    Engine engine(eo);
    RegisterGameComponents(engine.registry());
    sdl.Attach(engine);
    // "busy" is not a scene file but the synthetic room above, which makes it possible to look at
    // what the frame benchmark draws.
    if (scene == "busy") {
        BuildBusyScene(engine);
    } else if (!engine.LoadSceneNow(scene)) {
        return 1;
    }
    // Steps are a fixed 1/60 s whatever the real time taken, so the same SECONDS gives the same
    // number of steps. The bound is inclusive: 0 seconds still runs one frame. Nothing is drawn
    // here; the picture is left to Screenshot.
    for (double t = 0; t <= seconds; t += 1.0 / 60) {
        sdl.PollEvents(engine);
        engine.Frame(1.0f / 60);
    }
    std::string error;
    if (!sdl.Screenshot(engine, out, error)) {
        std::fprintf(stderr, "fr_bench: %s\n", error.c_str());
        return 1;
    }
    // Prints the scene that is active now, which can differ from the one asked for if play moved
    // on to another.
    std::printf("%s: %s after %.1f s (%d draw calls)\n", out.c_str(), engine.ActiveSceneName().c_str(), seconds,
                sdl.lastDrawCalls());
    return 0;
}

}  // namespace

// bench/EngineBench.cpp: headless frames of a scene for instruction counts.
int HeadlessFrames(const std::string& scene, int n, bool pointer);

int main(int argc, char** argv) {
    // Both special modes are handled before the benchmark library sees the arguments. Each needs
    // two values after its flag; with fewer, control falls through to the benchmarks.
    if (argc >= 4 && std::strcmp(argv[1], "--frames") == 0)
        return HeadlessFrames(argv[2], std::atoi(argv[3]), argc >= 5 && std::atoi(argv[4]) != 0);
    if (argc >= 4 && std::strcmp(argv[1], "--shot") == 0)
        return Shot(argv[2], argv[3], argc >= 5 ? std::atof(argv[4]) : 0.5);
    // Keeps log lines out of the benchmark report. A --shot run returns before this and so keeps
    // its log echo.
    Log::SetEcho(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
