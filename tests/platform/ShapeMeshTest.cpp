// The round solids a BoxRenderer can draw: each stays inside its object's cube, is closed, has
// unit normals that face away from the solid, and winds its triangles like the renderer's box
// (counter-clockwise from outside: the plain cross product points into the solid). The scene
// fields that choose them are checked by the loader.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <tuple>

#include "EngineTestSupport.h"
#include "platform/objects/BoxRenderer.h"
#include "platform/objects/ShapeMesh.h"

using namespace enginetest;

namespace {

struct ShapeCase {
    const char* name;
    ShapeMesh mesh;
    Vec3 half;           // the box it must fill: every vertex inside, each side reached
    bool closed = true;  // every edge shared by exactly two triangles
};

// Edges keyed by their end positions (rounded), so that seams with split normals still join.
using Key = std::tuple<long, long, long>;
Key KeyOf(Vec3 p) { return {std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f)}; }

std::vector<Vec2> MugProfile() {
    // Outside up, over the rim, inside down to a floor above the base.
    return {{0.9f, 0}, {1, 0.1f}, {1, 1}, {0.85f, 1}, {0.85f, 0.15f}};
}

std::vector<ShapeCase> Cases() {
    return {
        {"Cylinder", ShapeMeshes::Lathe(ShapeMeshes::CylinderProfile()), {0.5f, 0.5f, 0.5f}},
        {"Sphere", ShapeMeshes::Lathe(ShapeMeshes::SphereProfile()), {0.5f, 0.5f, 0.5f}},
        {"Bottle",
         ShapeMeshes::Lathe({{0, 0}, {1, 0}, {1, 0.6f}, {0.35f, 0.8f}, {0.35f, 1}, {0, 1}}),
         {0.5f, 0.5f, 0.5f}},
        // An open vessel is not closed at its inner floor's rim (the floor disc stands alone).
        {"Mug", ShapeMeshes::Lathe(MugProfile()), {0.5f, 0.5f, 0.5f}, false},
        // A roll with a hole through it: the outline comes back to its start, no discs close it.
        {"Roll", ShapeMeshes::Lathe({{1, 0}, {1, 1}, {0.35f, 1}, {0.35f, 0}, {1, 0}}), {0.5f, 0.5f, 0.5f}},
        {"RoundedPlank", ShapeMeshes::RoundedBox({2, 0.1f, 1}, 0.02f), {1, 0.05f, 0.5f}},
        {"RoundedCube", ShapeMeshes::RoundedBox({1, 1, 1}, 0.25f), {0.5f, 0.5f, 0.5f}},
        {"RadiusBeyondHalfSide", ShapeMeshes::RoundedBox({0.4f, 0.2f, 0.4f}, 5), {0.2f, 0.1f, 0.2f}},
        {"SharpRoundedBox", ShapeMeshes::RoundedBox({0.3f, 0.6f, 0.9f}, 0), {0.15f, 0.3f, 0.45f}},
    };
}

TEST(ShapeMesh, SolidsFillTheirBoxAreClosedAndFaceOutwards) {
    for (const ShapeCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        const ShapeMesh& m = c.mesh;
        ASSERT_FALSE(m.indices.empty());
        ASSERT_EQ(m.indices.size() % 3, 0u);
        Vec3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
        for (const ShapeVertex& v : m.vertices) {
            EXPECT_NEAR(Length(v.normal), 1, 1e-4);
            lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y), std::min(lo.z, v.position.z)};
            hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y), std::max(hi.z, v.position.z)};
        }
        const float tol = 1e-4f;
        EXPECT_NEAR(hi.x, c.half.x, tol);
        EXPECT_NEAR(lo.x, -c.half.x, tol);
        EXPECT_NEAR(hi.y, c.half.y, tol);
        EXPECT_NEAR(lo.y, -c.half.y, tol);
        EXPECT_NEAR(hi.z, c.half.z, tol);
        EXPECT_NEAR(lo.z, -c.half.z, tol);
        std::map<std::pair<Key, Key>, int> edges;
        int wrongWay = 0;
        for (std::size_t i = 0; i < m.indices.size(); i += 3) {
            const ShapeVertex& a = m.vertices[m.indices[i]];
            const ShapeVertex& b = m.vertices[m.indices[i + 1]];
            const ShapeVertex& d = m.vertices[m.indices[i + 2]];
            const Vec3 cross = Cross(b.position - a.position, d.position - a.position);
            EXPECT_GT(Length(cross), 0) << "a triangle without area";
            if (Dot(cross, a.normal + b.normal + d.normal) >= 0) ++wrongWay;
            for (auto [p, q] : {std::pair{a, b}, std::pair{b, d}, std::pair{d, a}}) {
                Key kp = KeyOf(p.position), kq = KeyOf(q.position);
                if (kq < kp) std::swap(kp, kq);
                ++edges[{kp, kq}];
            }
        }
        EXPECT_EQ(wrongWay, 0) << "triangles wound against their normals";
        if (c.closed) {
            int open = 0;
            for (const auto& [e, n] : edges) open += n != 2;
            EXPECT_EQ(open, 0) << "edges not shared by exactly two triangles";
        }
    }
}

TEST(ShapeMesh, RoundThingsAreRoundAndRoundedBoxesKeepTheirRadius) {
    // The cylinder's side is a circle of radius 0.5 about y, its normals point straight out.
    const ShapeMesh cyl = ShapeMeshes::Lathe(ShapeMeshes::CylinderProfile());
    int side = 0;
    for (const ShapeVertex& v : cyl.vertices) {
        if (std::abs(v.normal.y) > 0.5f) continue;
        ++side;
        EXPECT_NEAR(std::hypot(v.position.x, v.position.z), 0.5f, 1e-5);
        EXPECT_NEAR(Dot(v.normal, Normalized(Vec3{v.position.x, 0, v.position.z})), 1, 1e-4);
    }
    EXPECT_GE(side, 2 * ShapeMeshes::kSegments);
    // Every point of the sphere is half a unit from the centre, its normal along the radius.
    for (const ShapeVertex& v : ShapeMeshes::Lathe(ShapeMeshes::SphereProfile()).vertices) {
        EXPECT_NEAR(Length(v.position), 0.5f, 1e-4);
        EXPECT_GT(Dot(v.normal, Normalized(v.position)), 0.97f);
    }
    // A long thin plank: the flat top is 2 x 1 less the radius at each edge, not a stretched
    // fraction of it.
    const ShapeMesh plank = ShapeMeshes::RoundedBox({2, 0.1f, 1}, 0.02f);
    float topHalfX = 0;
    for (const ShapeVertex& v : plank.vertices)
        if (v.normal.y > 0.9999f) topHalfX = std::max(topHalfX, v.position.x);
    EXPECT_NEAR(topHalfX, 1 - 0.02f, 1e-4);
}

TEST(ShapeMesh, UnusableProfilesAreNamedAndDrawNothing) {
    struct Bad {
        const char* name;
        std::vector<Vec2> profile;
        const char* says;
    } cases[] = {
        {"OnePoint", {{1, 0}}, "2 to"},
        {"TooMany", std::vector<Vec2>(ShapeMeshes::kMaxProfile + 1, Vec2{1, 0.5f}), "2 to"},
        {"RadiusAboveOne", {{1, 0}, {1.5f, 1}}, "[0, 1]"},
        {"BelowTheBottom", {{1, -0.1f}, {1, 1}}, "[0, 1]"},
        {"NotANumber", {{1, 0}, {std::nanf(""), 1}}, "[0, 1]"},
        {"OnTheAxis", {{0, 0}, {0, 1}}, "axis"},
    };
    for (const Bad& b : cases) {
        SCOPED_TRACE(b.name);
        const std::string why = ShapeMeshes::CheckProfile(b.profile);
        EXPECT_NE(why.find(b.says), std::string::npos) << why;
        EXPECT_TRUE(ShapeMeshes::Lathe(b.profile).indices.empty());
    }
    EXPECT_EQ(ShapeMeshes::CheckProfile(MugProfile()), "");
}

class ShapeFields : public QuietEngineTest {
protected:
    ShapeFields() : engine(Options()) {}
    Engine engine;
};

TEST_F(ShapeFields, SceneFilesChooseTheSolidAndBadChoicesAreReported) {
    ASSERT_TRUE(engine.LoadSceneFromText("Good", R"({"objects": [
        {"name": "Plain", "components": [{"type": "BoxRenderer"}]},
        {"name": "Can", "components": [{"type": "BoxRenderer", "shape": "Cylinder"}]},
        {"name": "Seat", "components": [{"type": "BoxRenderer", "shape": "Rounded", "bevel": 0.05}]},
        {"name": "Vase", "components": [{"type": "BoxRenderer", "shape": "Lathe", "profile": [[1, 0], [0.4, 1]]}]}
    ]})",
                                         "good.json"))
        << Joined(engine.LoadErrors());
    auto at = [&](const char* p) { return engine.Find(p)->GetComponent<BoxRenderer>(); };
    EXPECT_EQ(at("/Plain")->shape, BoxShape::Box);
    EXPECT_EQ(at("/Can")->shape, BoxShape::Cylinder);
    EXPECT_EQ(at("/Seat")->shape, BoxShape::Rounded);
    EXPECT_FLOAT_EQ(at("/Seat")->bevel, 0.05f);
    EXPECT_EQ(at("/Vase")->shape, BoxShape::Lathe);
    EXPECT_EQ(at("/Vase")->profile, (std::vector<Vec2>{{1, 0}, {0.4f, 1}}));

    struct Bad {
        const char* name;
        const char* component;
        const char* says;
    } cases[] = {
        {"UnknownShape", R"({"type": "BoxRenderer", "shape": "Cone"})", "'Cone'"},
        {"ShapeNumberOutOfRange", R"({"type": "BoxRenderer", "shape": 5})", "0..4"},
        {"NegativeBevel", R"({"type": "BoxRenderer", "shape": "Rounded", "bevel": -0.1})", "0 or more"},
        {"ProfileOutsideTheCube", R"({"type": "BoxRenderer", "shape": "Lathe", "profile": [[1, 0], [2, 1]]})",
         "[0, 1]"},
        {"ProfilePointNotAPair", R"({"type": "BoxRenderer", "shape": "Lathe", "profile": [[1, 0], "x"]})",
         "profile[1]"},
        {"LatheWithoutProfile", R"({"type": "BoxRenderer", "shape": "Lathe"})", "profile for the Lathe"},
        {"LatheWithProfileFirst", R"({"type": "BoxRenderer", "profile": [[1, 0]], "shape": "Lathe"})", "2 to"},
    };
    for (const Bad& b : cases) {
        SCOPED_TRACE(b.name);
        const std::string text = std::string(R"({"objects": [{"name": "A", "components": [)") + b.component + "]}]}";
        EXPECT_FALSE(engine.LoadSceneFromText("Bad", text, "bad.json"));
        const std::string all = Joined(engine.LoadErrors());
        EXPECT_NE(all.find("bad.json: /A: BoxRenderer."), std::string::npos) << all;
        EXPECT_NE(all.find(b.says), std::string::npos) << all;
        EXPECT_NE(engine.Find("/Plain"), nullptr) << "the good scene stays";
    }
}

}  // namespace
