// The occlusion bake on its own, no GL: every side of the shipped apartment's static boxes,
// baked at once as the renderer bakes a part, on 1, 2 and 4 threads.
//   fr_bench --benchmark_filter=Bake
#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

#include "core/GameComponents.h"
#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/gl/AmbientOcclusion.h"
#include "platform/objects/BoxRenderer.h"

namespace {

// Loads the game scene once, gathers the world matrices of its lit static boxes and times how long
// a fresh occlusion field takes to bake all their faces. Each matrix maps a unit cube centred on
// the origin to a box, and the six faces are derived from it as a corner, two edges and a normal.
// A field is used in the order Begin, Queue, Bake, End. An empty list means that the scene failed
// to load or held no such box, and the benchmark is then skipped.
std::vector<Mat4> ApartmentBoxes() {
    Log::SetEcho(false);
    EngineOptions o;
    o.assetsDir = FIVEROOMS_TEST_ASSETS;
    Engine engine(o);
    RegisterGameComponents(engine.registry());
    std::vector<Mat4> boxes;
    if (!engine.LoadSceneNow("Game")) return boxes;
    engine.Frame(1.0f / 60);
    std::function<void(GameObject&)> walk = [&](GameObject& g) {
        // An inactive object hides its whole subtree, whereas a non-static one is only passed over
        // itself: its static children are still collected.
        if (!g.activeSelf()) return;
        if (g.isStatic)
            for (const auto& c : g.components())
                if (auto* box = dynamic_cast<BoxRenderer*>(c.get()); box && box->shape == BoxShape::Box && !box->unlit)
                    boxes.push_back(g.transform().localToWorld());
        for (std::size_t i = 0; i < g.children().size(); ++i) walk(*g.children()[i]);
    };
    for (const auto& r : engine.Roots()) walk(*r);
    return boxes;
}

void QueueSides(OcclusionField& field, const std::vector<Mat4>& boxes) {
    for (std::size_t b = 0; b < boxes.size(); ++b)
        for (int axis = 0; axis < 3; ++axis)
            for (const float side : {-0.5f, 0.5f}) {
                Vec3 n{}, u{}, v{};
                // With axis 0 and side 0.5, n is (1,0,0), u is (0,1,0) and v is (0,0,1), so the
                // face starts at the corner (0.5,-0.5,-0.5). The edges keep the box's scale; only
                // the normal is brought to unit length.
                n[axis] = side * 2;
                u[(axis + 1) % 3] = 1;
                v[(axis + 2) % 3] = 1;
                const Mat4& m = boxes[b];
                field.Queue({m.MultiplyPoint(n * 0.5f - u * 0.5f - v * 0.5f), m.MultiplyVector(u), m.MultiplyVector(v),
                             Normalized(m.MultiplyVector(n))},
                            static_cast<int>(b));
            }
}

// A first bake (every point cast); the argument is the threads sharing it.
void BM_BakeApartment(benchmark::State& state) {
    // Static, so later thread counts reuse the boxes and the load stays out of the timing.
    static const std::vector<Mat4> boxes = ApartmentBoxes();
    if (boxes.empty()) return state.SkipWithError("cannot load the game scene");
    BakeWorkers workers(static_cast<int>(state.range(0)));
    long long points = 0;
    for (auto _ : state) {
        OcclusionField field;
        field.Begin(boxes);
        QueueSides(field, boxes);
        field.Bake(&workers);
        field.End();
        // Overwritten, not summed: the counter reports the points of one bake.
        points = field.stats().points;
    }
    state.counters["boxes"] = static_cast<double>(boxes.size());
    state.counters["points"] = static_cast<double>(points);
}
BENCHMARK(BM_BakeApartment)->ArgName("threads")->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
