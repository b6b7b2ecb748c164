// The static geometry's parts: which boxes a view's frustum keeps, and how renderers are put
// in parts of space whose bounds hold everything they draw.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/gl/StaticParts.h"
#include "platform/objects/BoxRenderer.h"
#include "platform/objects/Camera.h"
#include "platform/objects/QuadRenderer.h"

namespace {

Bounds Box(Vec3 lo, Vec3 hi) {
    Bounds b;
    b.Add(lo);
    b.Add(hi);
    return b;
}

TEST(StaticParts, FrustumKeepsWhatReachesTheViewAndDropsTheRest) {
    // A camera at the origin looking along +z, 90 degrees high, square, near 0.1, far 10: the
    // view at distance d spans -d..d on x and y.
    Engine engine{EngineOptions{}};
    GameObject* o = engine.CreateObject("Camera");
    auto* cam = o->AddComponent<Camera>();
    cam->fieldOfView = 90, cam->nearClipPlane = 0.1f, cam->farClipPlane = 10;
    const Frustum frustum(WorldViewProjection(*cam, 1.0f));
    struct Case {
        const char* name;
        Bounds box;
        bool kept;
    } cases[] = {
        {"ahead", Box({-0.5f, -0.5f, 4}, {0.5f, 0.5f, 5}), true},
        {"around the camera", Box({-1, -1, -1}, {1, 1, 1}), true},
        {"behind", Box({-0.5f, -0.5f, -3}, {0.5f, 0.5f, -2}), false},
        {"left of the view", Box({-6, -0.5f, 3}, {-4, 0.5f, 3.5f}), false},
        {"right of the view", Box({4, -0.5f, 3}, {6, 0.5f, 3.5f}), false},
        {"above the view", Box({-0.5f, 4, 3}, {0.5f, 6, 3.5f}), false},
        {"below the view", Box({-0.5f, -6, 3}, {0.5f, -4, 3.5f}), false},
        {"poking in from the left", Box({-6, -0.5f, 3}, {-2.9f, 0.5f, 3.5f}), true},
        {"poking in from below", Box({-0.5f, -6, 3}, {0.5f, -2.9f, 3.5f}), true},
        {"beyond the far plane", Box({-0.5f, -0.5f, 11}, {0.5f, 0.5f, 12}), false},
        {"across the far plane", Box({-0.5f, -0.5f, 9}, {0.5f, 0.5f, 12}), true},
        {"a wall across the whole view", Box({-20, -20, 5}, {20, 20, 5.1f}), true},
        {"a floor under the whole view", Box({-20, -3, -20}, {20, -2.9f, 20}), true},
        {"empty", Bounds{}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(frustum.Reaches(c.box), c.kept) << c.name;
    // Balls, as moving renderers are tested: kept when any of the ball is inside every plane.
    // At (-4, 0, 3) the centre lies 1/sqrt(2) outside the left plane.
    struct Ball {
        const char* name;
        Vec3 centre;
        float radius;
        bool kept;
    } balls[] = {
        {"ball ahead", {0, 0, 5}, 0.5f, true},
        {"ball behind", {0, 0, -3}, 0.5f, false},
        {"ball beside, reaching in", {-4, 0, 3}, 0.8f, true},
        {"ball beside, short of the view", {-4, 0, 3}, 0.6f, false},
    };
    for (const Ball& b : balls) EXPECT_EQ(frustum.ReachesBall(b.centre, b.radius), b.kept) << b.name;
}

// How far the camera is from a part decides whether it is made ahead or let go.
TEST(StaticParts, DistanceToABoxIsToItsNearestPoint) {
    const Bounds room = Box({-1, 0, -2}, {1, 3, 2});
    const struct {
        const char* name;
        Vec3 p;
        float distance;
    } cases[] = {
        {"inside", {0.5f, 1, -1}, 0},
        {"on a face", {1, 1, 0}, 0},
        {"off the +x face", {4, 1, 0}, 3},
        {"off the -x face", {-3, 2, 1}, 2},
        {"below the floor", {0, -2, 0}, 2},
        {"beyond the -z face", {0, 1, -7}, 5},
        {"off an edge", {4, 1, 6}, 5},   // 3 and 4 out
        {"off a corner", {3, 5, 3}, 3},  // 2, 2 and 1 out
        {"far off a corner", {-7, -6, -10}, std::sqrt(36.0f + 36 + 64)},
    };
    for (const auto& c : cases) EXPECT_NEAR(room.DistanceTo(c.p), c.distance, 1e-4f) << c.name;
    EXPECT_GT(Bounds{}.DistanceTo({0, 0, 0}), 1e20f) << "an empty box is nowhere";
}

TEST(StaticParts, EveryRendererIsInOnePartWhoseBoundsHoldWhatItDraws) {
    Log::SetEcho(false);
    Engine engine{EngineOptions{}};
    std::vector<Ref<Component>> renderers;
    auto add = [&](Vec3 at, Vec3 size, Vec3 euler, bool quad) {
        std::string name = "R";
        name += std::to_string(renderers.size());
        GameObject* o = engine.CreateObject(name);
        o->transform().SetLocalPosition(at);
        o->transform().SetLocalEulerAngles(euler);
        o->transform().SetLocalScale(size);
        if (quad)
            renderers.push_back(Ref<Component>(o->AddComponent<QuadRenderer>()));
        else
            renderers.push_back(Ref<Component>(o->AddComponent<BoxRenderer>()));
    };
    // A room's floor and wall, a table turned a little, cups on it, a picture on the wall, and
    // things straddling cell borders.
    add({0, -0.05f, 0}, {6, 0.1f, 4}, {}, false);
    add({0, 1.2f, 2}, {6, 2.4f, 0.1f}, {}, false);
    add({1.2f, 0.7f, 0.4f}, {1.6f, 0.05f, 0.8f}, {0, 30, 0}, false);
    for (int i = 0; i < 5; ++i)
        add({0.8f + 0.2f * static_cast<float>(i), 0.78f, 0.4f}, {0.08f, 0.1f, 0.08f}, {}, false);
    add({-1, 1.5f, 1.94f}, {0.6f, 0.4f, 1}, {0, 180, 0}, true);
    add({-0.001f, 0.3f, 0.999f}, {0.3f, 0.3f, 0.3f}, {45, 45, 0}, false);
    add({2.0f, 0.2f, -1.0f}, {0.3f, 0.3f, 0.3f}, {}, false);
    renderers.emplace_back();  // gone since: in no part

    std::vector<int> partOf;
    const std::vector<StaticPart> parts = PlanStaticParts(renderers, partOf, 1.0f);
    ASSERT_EQ(partOf.size(), renderers.size());
    EXPECT_EQ(partOf.back(), -1);
    std::vector<int> seen(renderers.size(), 0);
    for (std::size_t k = 0; k < parts.size(); ++k) {
        Vec3 lo{1e30f, 1e30f, 1e30f}, hi{-1e30f, -1e30f, -1e30f};
        for (int i : parts[k].members) {
            ++seen[static_cast<std::size_t>(i)];
            EXPECT_EQ(partOf[static_cast<std::size_t>(i)], static_cast<int>(k));
            // Every corner of what the renderer draws lies within its part.
            const Component& c = *renderers[static_cast<std::size_t>(i)].get();
            const bool quad = dynamic_cast<const QuadRenderer*>(&c) != nullptr;
            const Mat4 m = c.transform().localToWorld();
            for (int n = 0; n < 8; ++n) {
                const Vec3 p =
                    m.MultiplyPoint({n & 1 ? 0.5f : -0.5f, n & 2 ? 0.5f : -0.5f, quad ? 0.0f : (n & 4 ? 0.5f : -0.5f)});
                EXPECT_TRUE(parts[k].bounds.Meets(Box(p, p))) << "renderer " << i << " corner " << n;
                lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
                hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
            }
        }
        // And no larger than its members: a loose part would be drawn from views that miss it.
        EXPECT_LE(parts[k].bounds.hi.x - parts[k].bounds.lo.x, hi.x - lo.x + 1e-4f) << "part " << k;
        EXPECT_LE(parts[k].bounds.hi.z - parts[k].bounds.lo.z, hi.z - lo.z + 1e-4f) << "part " << k;
    }
    for (std::size_t i = 0; i + 1 < renderers.size(); ++i) EXPECT_EQ(seen[i], 1) << "renderer " << i;
    // The cups share a metre cell; the floor and the wall, each larger than it, stand apart from
    // them and from each other.
    EXPECT_EQ(partOf[4], partOf[5]);
    EXPECT_NE(partOf[0], partOf[3]);
    EXPECT_NE(partOf[0], partOf[1]);
}

}  // namespace
