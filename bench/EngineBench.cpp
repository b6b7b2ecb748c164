// Engine costs that grow with the scene: one frame, loading a scene file, and a durable
// preference save next to the bare write + fsync + rename it is built from.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/GameComponents.h"
#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/objects/BoxCollider.h"
#include "platform/objects/BoxRenderer.h"
#include "platform/objects/Camera.h"
#include "platform/scenefile/ComponentRegistry.h"
#include "platform/services/PreferenceStore.h"

namespace {

// The small per-frame component every benchmark object carries.
class Spinner : public Component {
public:
    float speed = 30;  // degrees per second
    void Update() override {
        angle_ += speed * (1.0f / 60);
        transform().SetLocalEulerAngles({0, angle_, 0});
    }

private:
    float angle_ = 0;
};

constexpr int kRooms = 10;

EngineOptions Options() {
    EngineOptions o;
    o.assetsDir = FIVEROOMS_TEST_ASSETS;
    return o;
}

// kRooms rooms of objects / kRooms boxes each, in a grid in front of the camera.
std::string SceneText(int objects) {
    std::string s = R"({"objects": [{"name": "Camera", "position": [0, 1.5, -12], "components": [{"type": "Camera"}]})";
    for (int r = 0; r < kRooms; ++r) {
        s += R"(, {"name": "Room)" + std::to_string(r) + R"(", "children": [)";
        for (int i = 0; i < objects / kRooms; ++i) {
            const int n = r * (objects / kRooms) + i;
            const float x = static_cast<float>(n % 40) - 20, y = static_cast<float>((n / 40) % 25) * 0.5f;
            s += std::string(i ? ", " : "") + R"({"name": "Box)" + std::to_string(i) + R"(", "position": [)" +
                 std::to_string(x) + ", " + std::to_string(y) + ", " + std::to_string(r) +
                 R"(], "rotation": [0, 15, 0], "scale": [0.4, 0.4, 0.4], "components": [)"
                 R"({"type": "BoxRenderer", "color": [0.6, 0.5, 0.4]}, {"type": "BoxCollider", "size": [1, 1, 1]},)"
                 R"( {"type": "Spinner", "speed": 20}]})";
        }
        s += "]}";
    }
    return s + "]}";
}

void RegisterBenchComponents(Engine& engine) {
    engine.registry().Register<Spinner>("Spinner").Field("speed", &Spinner::speed);
}

// Arguments: objects, and whether the pointer rests over the scene.
void BM_EngineFrame(benchmark::State& state) {
    Log::SetEcho(false);
    Engine engine(Options());
    RegisterBenchComponents(engine);
    const int objects = static_cast<int>(state.range(0));
    if (!engine.LoadSceneFromText("Bench", SceneText(objects), "bench.json")) state.SkipWithError("scene did not load");
    const bool pointerResting = state.range(1) != 0;
    if (pointerResting) engine.input().Push({PointerEvent::Kind::Move, {270, 480}});
    engine.Frame(1.0f / 60);  // starts every component
    for (auto _ : state) engine.Frame(1.0f / 60);
    state.SetLabel(std::to_string(objects) +
                   (pointerResting ? " objects, pointer over the scene" : " objects, no pointer"));
    state.counters["ns/object"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * objects,
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_EngineFrame)
    ->Args({1000, 0})
    ->Args({1000, 1})
    ->Args({10000, 0})
    ->Args({10000, 1})
    ->Unit(benchmark::kMicrosecond);

// The shipped apartment at its first viewpoint, past the opening fade; the argument says
// whether the pointer rests over it.
void BM_GameSceneFrame(benchmark::State& state) {
    Log::SetEcho(false);
    Engine engine(Options());
    RegisterGameComponents(engine.registry());
    if (!engine.LoadSceneNow("Game")) return state.SkipWithError("cannot load the game scene");
    const bool pointerResting = state.range(0) != 0;
    if (pointerResting) engine.input().Push({PointerEvent::Kind::Move, {270, 480}});
    for (int i = 0; i < 120; ++i) engine.Frame(1.0f / 60);
    for (auto _ : state) engine.Frame(1.0f / 60);
    state.SetLabel(pointerResting ? "pointer over the scene" : "no pointer");
}
BENCHMARK(BM_GameSceneFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_LoadScene(benchmark::State& state) {
    Log::SetEcho(false);
    Engine engine(Options());
    RegisterBenchComponents(engine);
    const int objects = static_cast<int>(state.range(0));
    const std::string text = SceneText(objects);
    for (auto _ : state) {
        if (!engine.LoadSceneFromText("Bench", text, "bench.json")) state.SkipWithError("scene did not load");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
    state.SetLabel(std::to_string(text.size() / 1024) + " KiB, " + std::to_string(objects) + " objects x 3 components");
}
BENCHMARK(BM_LoadScene)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The shipped scenes the game starts into: the title waits on Menu, a new game on Game. The
// file is read once; each load replaces the previous one, as a scene change does.
void BM_LoadShippedScene(benchmark::State& state, const char* scene) {
    Log::SetEcho(false);
    Engine engine(Options());
    RegisterGameComponents(engine.registry());
    const std::string file = engine.SceneFile(scene);
    std::ifstream in(file, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    for (auto _ : state)
        if (!engine.LoadSceneFromText(scene, text, file)) state.SkipWithError("scene did not load");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
    state.SetLabel(std::to_string(text.size() / 1024) + " KiB");
}
BENCHMARK_CAPTURE(BM_LoadShippedScene, Menu, "Menu")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadShippedScene, Game, "Game")->Unit(benchmark::kMillisecond);

// A store the size the game keeps: progress flags, item slots, volumes.
struct PrefsDir {
    PrefsDir() {
        dir = std::filesystem::temp_directory_path() / ("fr-bench-prefs-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
    }
    ~PrefsDir() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    std::filesystem::path dir;
};

void Fill(PreferenceStore& s) {
    for (int i = 0; i < 60; ++i) s.SetInt("Gimmick" + std::to_string(i), i % 3);
    for (int i = 0; i < 12; ++i) s.SetInt("ItemSlot" + std::to_string(i), i);
    s.SetFloat("BGMVolume", 0.8f);
    s.SetFloat("SEVolume", 0.6f);
}

void BM_PrefsSave(benchmark::State& state) {
    Log::SetEcho(false);
    PrefsDir d;
    PreferenceStore store((d.dir / "prefs.json").string());
    Fill(store);
    int n = 0;
    for (auto _ : state) {
        store.SetInt("Counter", ++n);  // every save writes something new
        if (!store.Save()) state.SkipWithError("save failed");
    }
    state.SetLabel(std::to_string(store.Serialize().size()) + " bytes");
}
BENCHMARK(BM_PrefsSave)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The same bytes written the plain way: temporary file, write, fsync, rename, fsync the folder.
void BM_ManualWriteFsyncRename(benchmark::State& state) {
    PrefsDir d;
    PreferenceStore store;
    Fill(store);
    store.SetInt("Counter", 1);
    const std::string data = store.Serialize();
    const std::string path = (d.dir / "prefs.json").string(), tmp = path + ".tmp";
    for (auto _ : state) {
        const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0 || ::write(fd, data.data(), data.size()) != static_cast<ssize_t>(data.size()) || ::fsync(fd) != 0)
            state.SkipWithError("write failed");
        ::close(fd);
        if (::rename(tmp.c_str(), path.c_str()) != 0) state.SkipWithError("rename failed");
        const int dfd = ::open(d.dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ::fsync(dfd);
        ::close(dfd);
    }
    state.SetLabel(std::to_string(data.size()) + " bytes");
}
BENCHMARK(BM_ManualWriteFsyncRename)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The frames counted by HeadlessFrames, and nothing else.
__attribute__((noinline)) void MeasuredFrames(Engine& engine, int n) {
    for (int i = 0; i < n; ++i) engine.Frame(1.0f / 60);
}

}  // namespace

// Headless frames of a scene, for instruction counts that a busy machine cannot blur:
//   valgrind --tool=callgrind --toggle-collect='*MeasuredFrames*' fr_bench --frames Game 200 1
// counts the frames alone (divide by their number). The scene is a shipped one or "boxes:N",
// the benchmarks' grid of N spinning boxes; pointer rests the pointer over the middle.
int HeadlessFrames(const std::string& scene, int n, bool pointer) {
    Log::SetEcho(false);
    Engine engine(Options());
    RegisterGameComponents(engine.registry());
    RegisterBenchComponents(engine);
    const bool boxes = scene.rfind("boxes:", 0) == 0;
    if (boxes ? !engine.LoadSceneFromText("Bench", SceneText(std::atoi(scene.c_str() + 6)), "bench.json")
              : !engine.LoadSceneNow(scene))
        return 1;
    if (pointer) engine.input().Push({PointerEvent::Kind::Move, {270, 480}});
    for (int i = 0; i < 120; ++i) engine.Frame(1.0f / 60);  // past the opening fade
    MeasuredFrames(engine, n);
    return 0;
}

// bench/WindowBench.cpp brings the benchmark binary's main (it also takes screenshots); this
// one only stands in when that file is not part of the build.
__attribute__((weak)) int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
