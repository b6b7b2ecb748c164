// The renderer draws a view's static geometry part by part, only the parts whose bounds reach
// the view. From every camera position of the shipped Game scene, in a new game and with every
// lock solved, every static renderer that shows in the view (a point of its box lands inside
// the 3D view, in front of the camera) must lie in a part that is drawn there. A failure names
// the camera position and the renderer left out.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ShippedGame.h"
#include "core/GimmickName.h"
#include "navigation/CameraManager.h"
#include "navigation/CameraPositionTable.h"
#include "platform/gl/StaticParts.h"
#include "platform/objects/BoxRenderer.h"
#include "platform/objects/Camera.h"
#include "platform/objects/QuadRenderer.h"
#include "platform/services/PreferenceStore.h"

namespace {

// The renderers the static batch is made of: opaque boxes and quads of static objects.
std::vector<Ref<Component>> StaticRenderers(Engine& engine) {
    std::vector<Ref<Component>> out;
    engine.ForEachObject([&](GameObject& o) {
        if (!o.activeInHierarchy() || !o.isStatic) return;
        for (const auto& comp : o.components()) {
            Component* c = comp.get();
            if (!c->enabled) continue;
            auto* box = dynamic_cast<BoxRenderer*>(c);
            if ((box && box->color.a >= 0.999f) || dynamic_cast<QuadRenderer*>(c)) out.emplace_back(c);
        }
    });
    return out;
}

// Whether some point of a 3 x 3 x 3 lattice over the renderer's box (corners, middles of edges
// and faces, centre; a quad's middle slice) shows inside the view: less than what shows, never
// more.
bool Shows(const Camera& cam, const Component& c, float l, float t, float w, float h) {
    const bool quad = dynamic_cast<const QuadRenderer*>(&c) != nullptr;
    const Mat4 m = c.transform().localToWorld();
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < (quad ? 1 : 3); ++k) {
                const Vec3 local{i * 0.5f - 0.5f, j * 0.5f - 0.5f, quad ? 0.0f : k * 0.5f - 0.5f};
                const Vec3 world = m.MultiplyPoint(local);
                const Vec3 eye = cam.transform().rotation().Conjugate() * (world - cam.transform().position());
                if (eye.z <= cam.nearClipPlane || eye.z >= cam.farClipPlane) continue;
                const auto p = cam.WorldToScreenPoint(world);
                if (p && p->x > l && p->x < l + w && p->y > t && p->y < t + h) return true;
            }
    return false;
}

class StaticCulling : public ::testing::TestWithParam<bool> {};

TEST_P(StaticCulling, EveryStaticRendererInViewIsInADrawnPart) {
    std::unique_ptr<Engine> engine;
    if (GetParam()) {
        // Every lock solved: opened doors and drawers stand elsewhere.
        Log::SetEcho(false);
        EngineOptions o;
        o.assetsDir = FIVEROOMS_TEST_ASSETS;
        engine = std::make_unique<Engine>(o);
        RegisterGameComponents(engine->registry());
        engine->prefs().SetInt("IsContinue", 1);
        for (GimmickName::Type t : AllGimmickTypes())
            if (t != GimmickName::Type::None) engine->prefs().SetInt(std::string(EnumName(t)), 1);
        ASSERT_TRUE(engine->LoadSceneNow("Game"));
    } else {
        LoadShippedGame(engine);
        ASSERT_TRUE(engine);
    }
    engine->Frame(1.0f / 60);
    engine->Frame(1.0f / 60);
    CameraManager* manager = CameraManager::instance.get();
    ASSERT_NE(manager, nullptr);
    int checked = 0, culled = 0;  // renderers in parts left out; parts left out
    for (const CameraPositionRow& row : CameraPositionRows()) {
        manager->ChangeCameraPosition(std::string(row.name));
        engine->Frame(1.0f / 60);
        const Camera* cam = engine->MainCamera();
        ASSERT_NE(cam, nullptr);
        // The parts as the renderer plans them from what is static now.
        const std::vector<Ref<Component>> renderers = StaticRenderers(*engine);
        std::vector<int> partOf;
        const std::vector<StaticPart> parts = PlanStaticParts(renderers, partOf);
        float l, t, w, h;
        cam->PixelRect(engine->screenWidth(), engine->screenHeight(), l, t, w, h);
        ASSERT_GT(h, 0);
        const Frustum frustum(WorldViewProjection(*cam, w / h));
        for (const StaticPart& p : parts) culled += !frustum.Reaches(p.bounds);
        for (std::size_t i = 0; i < renderers.size(); ++i) {
            const int k = partOf[i];
            if (k >= 0 && frustum.Reaches(parts[static_cast<std::size_t>(k)].bounds)) continue;  // drawn
            ++checked;
            const Component& c = *renderers[i].get();
            EXPECT_FALSE(Shows(*cam, c, l, t, w, h))
                << row.name << ": " << c.gameObject()->Path() << " shows but its part is not drawn";
        }
    }
    // Culling that keeps everything would pass the above: parts are left out somewhere.
    EXPECT_GT(culled, 0);
    EXPECT_GT(checked, culled);
}

INSTANTIATE_TEST_SUITE_P(Game, StaticCulling, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "Solved" : "NewGame"; });

}  // namespace
