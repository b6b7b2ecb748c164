// Baked occlusion of the static boxes: small rooms of boxes where it is plain which surfaces the
// sky reaches and which it does not (a foot on the floor, a room's corner, the floor under a
// bed), the grid a face is cut into, and what a rebuild takes from the one before.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <vector>

#include "platform/gl/AmbientOcclusion.h"

namespace {

Mat4 BoxAt(Vec3 centre, Vec3 size, float heading = 0) { return Mat4::TRS(centre, Quat::Euler({0, heading, 0}), size); }

// A 4 m square floor whose top is at y = 0.
Mat4 Floor() { return BoxAt({0, -0.05f, 0}, {4, 0.1f, 4}); }
// A 40 cm cube standing on the floor at the origin.
Mat4 Crate(float heading = 0) { return BoxAt({0, 0.2f, 0}, {0.4f, 0.4f, 0.4f}, heading); }
// Walls along the floor's -x and -z edges, 2.4 m high.
Mat4 WallWest() { return BoxAt({-2.05f, 1.2f, 0}, {0.1f, 2.4f, 4}); }
Mat4 WallSouth() { return BoxAt({0, 1.2f, -2.05f}, {4, 2.4f, 0.1f}); }

const Vec3 kUp{0, 1, 0};

OcclusionField::Face TopOf(const Mat4& box) {
    // The +y side of the unit cube, corner at (-x, -z), edges along +x and +z.
    const Vec3 o = box.MultiplyPoint({-0.5f, 0.5f, -0.5f});
    return {o, box.MultiplyVector({1, 0, 0}), box.MultiplyVector({0, 0, 1}), kUp};
}

struct PointCase {
    const char* name;
    std::vector<Mat4> boxes;
    Vec3 point, normal;
    int self;
    float lo, hi;  // the visibility expected
};

TEST(AmbientOcclusion, VisibilityOfPointsAmongBoxes) {
    const PointCase cases[] = {
        {"open space", {Crate()}, {3, 3, 3}, kUp, -1, 1, 1},
        {"on its own box's top", {Crate()}, {0, 0.4f, 0}, kUp, 0, 1, 1},
        {"floor beyond the radius", {Floor(), Crate()}, {1.5f, 0, 0}, kUp, 0, 1, 1},
        {"floor at the crate's foot", {Floor(), Crate()}, {0.22f, 0, 0}, kUp, 0, 0.3f, 0.8f},
        {"floor under the crate", {Floor(), Crate()}, {0, 0, 0}, kUp, 0, 0, 0.02f},
        {"the crate's side just above the floor", {Floor(), Crate()}, {0.2f, 0.02f, 0}, {1, 0, 0}, 1, 0.3f, 0.8f},
        // A ground too big for the spatial grid's cells is looked at all the same.
        {"the crate's side on a huge ground",
         {BoxAt({0, -0.05f, 0}, {40, 0.1f, 40}), Crate()},
         {0.2f, 0.02f, 0},
         {1, 0, 0},
         1,
         0.3f,
         0.8f},
        {"the crate's side at its top", {Floor(), Crate()}, {0.2f, 0.38f, 0}, {1, 0, 0}, 1, 0.85f, 1},
        // Inside its own box a point sees out only when that box is left out.
        {"inside its own box", {Crate()}, {0, 0.2f, 0}, kUp, 0, 1, 1},
        {"inside a box not its own", {Crate()}, {0, 0.2f, 0}, kUp, -1, 0, 0.02f},
        // Turned 45 degrees the crate's corner points along x: a point over its axis-aligned
        // bounds but beside its turned sides is partly open.
        {"beside a turned crate", {Floor(), Crate(45)}, {0.25f, 0, 0.25f}, kUp, 0, 0.35f, 0.95f},
        {"under a turned crate", {Floor(), Crate(45)}, {0.26f, 0, 0}, kUp, 0, 0, 0.02f},
        {"facing away from a box behind", {Floor(), BoxAt({0, -1, 0}, {1, 1, 1})}, {0, 0, 0}, kUp, 0, 1, 1},
        {"under a slab out of reach", {BoxAt({0, 0.65f, 0}, {2, 0.1f, 2})}, {0, 0, 0}, kUp, -1, 1, 1},
        {"under a slab within reach", {BoxAt({0, 0.25f, 0}, {2, 0.1f, 2})}, {0, 0, 0}, kUp, -1, 0.2f, 0.75f},
        {"over a flat box", {BoxAt({0, 0.1f, 0}, {1, 0, 1})}, {0, 0.05f, 0}, kUp, -1, 1, 1},
    };
    for (const PointCase& c : cases) {
        SCOPED_TRACE(c.name);
        OcclusionField field;
        field.Begin(c.boxes);
        const float v = field.At(c.point, c.normal, c.self);
        EXPECT_GE(v, c.lo);
        EXPECT_LE(v, c.hi);
    }
}

TEST(AmbientOcclusion, DarkensTowardsFeetAndIntoCorners) {
    OcclusionField field;
    field.Begin({Floor(), Crate(), WallWest(), WallSouth()});
    // Walking away from the crate's side the floor brightens, and is open past the radius.
    float last = -1;
    for (float x : {0.201f, 0.25f, 0.35f, 0.5f, 0.65f}) {
        SCOPED_TRACE(x);
        const float v = field.At({x, 0, 0}, kUp, 0);
        EXPECT_GT(v, last + 0.02f);
        last = v;
    }
    EXPECT_FLOAT_EQ(field.At({0.75f, 0, 0}, kUp, 0), 1);
    // In the room's corner two walls close in; along one wall one does; in the open none.
    const float corner = field.At({-1.95f, 0, -1.95f}, kUp, 0);
    const float wall = field.At({-1.95f, 0, 1}, kUp, 0);
    const float open = field.At({1, 0, 1}, kUp, 0);
    EXPECT_LT(corner, wall - 0.05f);
    EXPECT_LT(wall, open - 0.1f);
    EXPECT_FLOAT_EQ(open, 1);
    // Up a wall from its foot the floor's hold fades.
    EXPECT_LT(field.At({-2, 0.05f, 1}, {1, 0, 0}, 2), field.At({-2, 0.45f, 1}, {1, 0, 0}, 2) - 0.1f);
}

TEST(AmbientOcclusion, SameWhereverTheRoomStands) {
    // The same fixture moved across grid cells and to the negative side gives the same values.
    const std::vector<Vec3> probes = {{0.22f, 0, 0}, {-1.95f, 0, -1.95f}, {0.3f, 0, 0.3f}, {-1.9f, 0, 0.5f}};
    std::vector<float> home;
    for (const Vec3 offset : {Vec3{}, Vec3{-7.3f, 0, 2.6f}, Vec3{100.5f, -3, -55.25f}, Vec3{0.999f, 0.5f, -0.999f},
                              Vec3{-0.5f, 0, -0.5f}}) {
        SCOPED_TRACE(offset.x);
        const Mat4 move = Mat4::TRS(offset, {}, {1, 1, 1});
        OcclusionField field;
        field.Begin({move * Floor(), move * Crate(30), move * WallWest(), move * WallSouth()});
        std::vector<float> got;
        for (const Vec3& p : probes) got.push_back(field.At(p + offset, kUp, 0));
        if (home.empty()) home = got;
        for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], home[i], 2e-3f) << "probe " << i;
    }
}

// The shade a face's triangles give at (u, v), as the renderer draws it.
float Interpolate(const OcclusionField::FaceShade& f, float u, float v) {
    const std::vector<std::uint32_t> tris = OcclusionField::Triangles(f);
    std::vector<float> t(f.s.size());
    for (std::size_t j = 0; j + 1 < f.row.size(); ++j)
        for (std::uint32_t k = f.row[j]; k < f.row[j + 1]; ++k) t[k] = f.t[j];
    for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
        const std::uint32_t a = tris[i], b = tris[i + 1], c = tris[i + 2];
        const float d = (f.s[b] - f.s[a]) * (t[c] - t[a]) - (f.s[c] - f.s[a]) * (t[b] - t[a]);
        if (d <= 0) continue;
        const float wb = ((u - f.s[a]) * (t[c] - t[a]) - (f.s[c] - f.s[a]) * (v - t[a])) / d;
        const float wc = ((f.s[b] - f.s[a]) * (v - t[a]) - (u - f.s[a]) * (t[b] - t[a])) / d;
        if (wb < -1e-5f || wc < -1e-5f || wb + wc > 1 + 1e-5f) continue;
        return f.value[a] + (f.value[b] - f.value[a]) * wb + (f.value[c] - f.value[a]) * wc;
    }
    ADD_FAILURE() << "no triangle covers " << u << ", " << v;
    return -1;
}

void ExpectWellFormed(const OcclusionField::FaceShade& f) {
    ASSERT_GE(f.t.size(), 2u);
    EXPECT_EQ(f.t.front(), 0);
    EXPECT_EQ(f.t.back(), 1);
    ASSERT_EQ(f.row.size(), f.t.size() + 1);
    ASSERT_EQ(f.row.back(), f.s.size());
    ASSERT_EQ(f.value.size(), f.s.size());
    for (std::size_t j = 0; j < f.t.size(); ++j) {
        if (j > 0) {
            EXPECT_GT(f.t[j], f.t[j - 1]);
        }
        ASSERT_GE(f.row[j + 1] - f.row[j], 2u) << "row " << j;
        EXPECT_EQ(f.s[f.row[j]], 0);
        EXPECT_EQ(f.s[f.row[j + 1] - 1], 1);
        for (std::uint32_t k = f.row[j] + 1; k < f.row[j + 1]; ++k) EXPECT_GT(f.s[k], f.s[k - 1]);
    }
}

TEST(AmbientOcclusion, FacesAreCutWhereSomethingStandsNear) {
    struct GridCase {
        const char* name;
        std::vector<Mat4> boxes;  // the first is the floor, whose top is shaded
        std::size_t minPoints, maxPoints;
        // How far the rows' shade may stray from what a point sees: at worst (an outline at an
        // angle to the grid cuts its cells) and on average.
        float worst, mean;
    };
    std::vector<Mat4> cluttered{Floor()};
    for (int i = 0; i < 80; ++i)
        cluttered.push_back(
            BoxAt({-1.9f + 0.047f * static_cast<float>(i), 0.05f, -1.8f + 0.045f * static_cast<float>(i)},
                  {0.03f, 0.1f, 0.03f}));
    const GridCase cases[] = {
        {"bare floor", {Floor()}, 4, 4, 0, 0},
        {"floor with a crate", {Floor(), Crate()}, 20, 160, 0.08f, 0.005f},
        {"floor with a turned crate", {Floor(), Crate(30)}, 20, 200, 0.22f, 0.005f},
        // A low bed, 2 m x 1 m, 10 cm over the floor: under it the shade is not straight
        // between its outlines.
        {"floor under a bed", {Floor(), BoxAt({0, 0.2f, 0}, {2, 0.2f, 1})}, 20, 400, 0.08f, 0.01f},
        // So thin a thing hides next to no sky: the floor stays two triangles.
        {"floor with a rug", {Floor(), BoxAt({0, 0.01f, 0}, {1.5f, 0.02f, 1})}, 4, 4, 0.2f, 0.02f},
        {"floor in a room's corner", {Floor(), WallWest(), WallSouth()}, 10, 160, 0.09f, 0.01f},
        {"floor in a cluttered room", cluttered, 40, 1600, 0.22f, 0.012f},
    };
    for (const GridCase& c : cases) {
        SCOPED_TRACE(c.name);
        OcclusionField field;
        field.Begin(c.boxes);
        const OcclusionField::FaceShade& shade = field.Shade(TopOf(Floor()), 0);
        ExpectWellFormed(shade);
        EXPECT_GE(shade.s.size(), c.minPoints);
        EXPECT_LE(shade.s.size(), c.maxPoints);
        // Each point has what the point itself sees; in between, the rows give the shade a
        // point there sees, closely.
        for (std::size_t j = 0; j < shade.t.size(); ++j)
            for (std::uint32_t k = shade.row[j]; k < shade.row[j + 1]; ++k)
                ASSERT_NEAR(shade.value[k], field.At({-2 + 4 * shade.s[k], 0, -2 + 4 * shade.t[j]}, kUp, 0), 1e-5f);
        float worst = 0, sum = 0;
        int count = 0;
        for (int y = 0; y < 50; ++y)
            for (int x = 0; x < 50; ++x) {
                // Off the outlines, where the shade may jump.
                const float u = (static_cast<float>(x) + 0.37f) / 50, v = (static_cast<float>(y) + 0.61f) / 50;
                const Vec3 p{-2 + 4 * u, 0, -2 + 4 * v};
                const float truth = field.At(p, kUp, 0);
                if (truth < 0.03f) continue;  // under something: out of sight
                // Where the shade jumps (at an outline) no grid follows it: only where it is
                // continuous over a centimetre around.
                bool jumps = false;
                for (const Vec3 d : {Vec3{0.01f, 0, 0}, Vec3{-0.01f, 0, 0}, Vec3{0, 0, 0.01f}, Vec3{0, 0, -0.01f}})
                    jumps = jumps || std::abs(field.At(p + d, kUp, 0) - truth) > 0.08f;
                if (jumps) continue;
                const float error = std::abs(Interpolate(shade, u, v) - truth);
                worst = std::max(worst, error);
                sum += error, ++count;
            }
        EXPECT_LE(worst, c.worst);
        EXPECT_LE(sum / static_cast<float>(std::max(1, count)), c.mean);
    }
    // Detail stays near the crate: the floor's far edge is a row of two points, the row through
    // the crate has a point on its outline, dark, and is open at its ends.
    OcclusionField field;
    field.Begin({Floor(), Crate()});
    const OcclusionField::FaceShade& shade = field.Shade(TopOf(Floor()), 0);
    EXPECT_EQ(shade.row[1] - shade.row[0], 2u);
    std::size_t mid = 0;
    for (std::size_t j = 0; j < shade.t.size(); ++j)
        if (std::abs(shade.t[j] - 0.5f) < std::abs(shade.t[mid] - 0.5f)) mid = j;
    ASSERT_NEAR(shade.t[mid], 0.5f, 0.03f);
    bool outline = false;
    for (std::uint32_t k = shade.row[mid]; k < shade.row[mid + 1]; ++k)
        if (std::abs(shade.s[k] - 0.55f) < 0.002f) outline = shade.value[k] < 0.75f;
    EXPECT_TRUE(outline);
    EXPECT_FLOAT_EQ(shade.value[shade.row[mid]], 1);
    EXPECT_FLOAT_EQ(shade.value[shade.row[mid + 1] - 1], 1);
}

TEST(AmbientOcclusion, SmallFacesAreShadedAtTheirCorners) {
    // The crate's side towards a wall 10 cm away: two cells across, so its four corners carry
    // the shade (darker at the floor than at the top) and nothing more.
    OcclusionField field;
    const Mat4 crate = Crate();
    field.Begin({Floor(), crate, BoxAt({0.35f, 0.5f, 0}, {0.1f, 1, 2})});
    const OcclusionField::Face side{crate.MultiplyPoint({0.5f, -0.5f, -0.5f}),
                                    crate.MultiplyVector({0, 0, 1}),
                                    crate.MultiplyVector({0, 1, 0}),
                                    {1, 0, 0}};
    const OcclusionField::FaceShade& shade = field.Shade(side, 1);
    ExpectWellFormed(shade);
    ASSERT_EQ(shade.s.size(), 4u);
    EXPECT_LT(shade.value[0], shade.value[2] - 0.1f);
    EXPECT_NEAR(shade.value[0], field.At({0.2f, 0, -0.2f}, {1, 0, 0}, 1), 1e-5f);
}

TEST(AmbientOcclusion, RebuildsReuseWhatDidNotChange) {
    const std::vector<Mat4> room{Floor(), Crate(), WallWest(), WallSouth(),
                                 BoxAt({1.5f, 0.2f, 1.5f}, {0.3f, 0.4f, 0.3f})};
    auto shadeAll = [](OcclusionField& field, const std::vector<Mat4>& boxes) {
        std::vector<float> all;
        field.Begin(boxes);
        for (std::size_t b = 0; b < boxes.size(); ++b) {
            const Mat4& m = boxes[b];
            for (int axis = 0; axis < 3; ++axis)
                for (float side : {-0.5f, 0.5f}) {
                    Vec3 n{}, u{}, v{};
                    n[axis] = side * 2;
                    u[(axis + 1) % 3] = 1;
                    v[(axis + 2) % 3] = 1;
                    const Vec3 corner = n * 0.5f - u * 0.5f - v * 0.5f;
                    const OcclusionField::Face f{m.MultiplyPoint(corner), m.MultiplyVector(u), m.MultiplyVector(v),
                                                 Normalized(m.MultiplyVector(n))};
                    const OcclusionField::FaceShade& s = field.Shade(f, static_cast<int>(b));
                    all.insert(all.end(), s.value.begin(), s.value.end());
                }
        }
        field.End();
        return all;
    };
    OcclusionField field;
    const std::vector<float> first = shadeAll(field, room);
    const auto computed = field.stats().computed;
    EXPECT_EQ(computed, 30);

    // The same room again: nothing is cast.
    const long long points = field.stats().points;
    EXPECT_EQ(shadeAll(field, room), first);
    EXPECT_EQ(field.stats().points, points);
    EXPECT_EQ(field.stats().computed, computed);

    // The crate carried off (and the list shifted): only what was near it is worked out again,
    // and it comes out as a field that never saw the crate says.
    std::vector<Mat4> taken = room;
    taken.erase(taken.begin() + 1);
    const std::vector<float> after = shadeAll(field, taken);
    const long long redone = field.stats().computed - computed;
    EXPECT_GT(redone, 0);
    EXPECT_LT(redone, 24);
    OcclusionField fresh;
    EXPECT_EQ(after, shadeAll(fresh, taken));
    // What only the crate's neighbours needed is forgotten: the field keeps no more than a new
    // one does (less: the faces it took whole did not ask for their points).
    EXPECT_GT(fresh.stats().remembered, 0u);
    EXPECT_LE(field.stats().remembered, fresh.stats().remembered);
}

TEST(AmbientOcclusion, AChangeAtOneEndOfALongFaceCastsRaysOnlyThere) {
    // A hall floor 10 m x 2 m with a crate near each end; then something changes at the east
    // end. The floor is one face, cut anew, but the points at the west end see what they saw:
    // only the points the east end needs are cast again.
    const Mat4 hall = BoxAt({0, -0.05f, 0}, {10, 0.1f, 2});
    auto crate = [](float x) { return BoxAt({x, 0.2f, 0}, {0.4f, 0.4f, 0.4f}); };
    struct ChangeCase {
        const char* name;
        std::vector<Mat4> after;
    };
    const ChangeCase cases[] = {
        {"east crate pushed 10 cm along", {hall, crate(-4.3f), crate(4.4f)}},
        {"east crate pushed 1 m along", {hall, crate(-4.3f), crate(3.3f)}},
        {"a second crate set by the east one", {hall, crate(-4.3f), crate(4.3f), crate(3.5f)}},
        {"east crate taken", {hall, crate(-4.3f)}},
    };
    const OcclusionField::Face floor = TopOf(hall);
    auto cast = [&](const std::vector<Mat4>& boxes) {
        OcclusionField fresh;
        fresh.Begin(boxes);
        fresh.Shade(floor, 0);
        return fresh.stats().points;
    };
    const long long westOnly = cast({hall, crate(-4.3f)});
    ASSERT_GT(westOnly, 0);
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        OcclusionField field;
        field.Begin({hall, crate(-4.3f), crate(4.3f)});
        field.Shade(floor, 0);
        field.End();
        const long long first = field.stats().points;
        field.Begin(c.after);
        const OcclusionField::FaceShade after = field.Shade(floor, 0);
        field.End();
        EXPECT_LE(field.stats().points - first, cast(c.after) - westOnly);
        OcclusionField fresh;
        fresh.Begin(c.after);
        const OcclusionField::FaceShade& truth = fresh.Shade(floor, 0);
        EXPECT_EQ(after.t, truth.t);
        EXPECT_EQ(after.s, truth.s);
        EXPECT_EQ(after.value, truth.value);
    }
}

TEST(AmbientOcclusion, MeshPointsSkipTheirOwnBox) {
    // A mug's outline lies inside its own box: shaded against its neighbours only.
    OcclusionField field;
    const Mat4 mug = BoxAt({0, 0.05f, 0}, {0.08f, 0.1f, 0.08f});
    field.Begin({Floor(), mug});
    const std::vector<Vec3> points{{0.03f, 0.05f, 0}, {0.03f, 0.001f, 0}, {0, 0.1f, 0}, {0.03f, 0.05f, 0}};
    const std::vector<Vec3> normals{{1, 0, 0}, {1, 0, 0}, kUp, {}};
    const std::vector<float>& v = field.ShadePoints(points, normals, 1);
    ASSERT_EQ(v.size(), 4u);
    EXPECT_GT(v[0], 0.6f);                                        // halfway up its side the floor takes some of the sky
    EXPECT_LT(v[1], v[0] - 0.1f);                                 // at its foot the floor closes in
    EXPECT_FLOAT_EQ(v[2], 1);                                     // its top sees the sky
    EXPECT_FLOAT_EQ(v[3], 1);                                     // no normal, no shading
    EXPECT_LT(field.ShadePoints(points, normals, -1)[0], 0.02f);  // its own box would swallow it
}

TEST(AmbientOcclusion, RoundSolidsDoNotShadeEachOther) {
    // A ball of leaves sitting in a pot's box: the pot's rim point lies inside the ball's box
    // but not inside the ball. Between round solids that is no shade; a plain box shades it.
    const Mat4 pot = BoxAt({0, 0.25f, 0}, {0.3f, 0.5f, 0.3f});
    const Mat4 leaves = BoxAt({0, 0.7f, 0}, {0.6f, 0.6f, 0.6f});
    const std::vector<Vec3> rim{{0.15f, 0.45f, 0}}, out{{1, 0, 0}};
    for (const bool round : {true, false}) {
        SCOPED_TRACE(round ? "round leaves" : "a box of leaves");
        OcclusionField field;
        field.Begin({pot, leaves}, {true, round});
        const float v = field.ShadePoints(rim, out, 0, true)[0];
        if (round) {
            EXPECT_FLOAT_EQ(v, 1);
        } else {
            EXPECT_LT(v, 0.02f);
        }
        // Faces are shaded by both: the floor under the ball's edge.
        EXPECT_LT(field.Shade({{0.2f, 0.3f, -0.1f}, {0.2f, 0, 0}, {0, 0, 0.2f}, kUp}, -1).value[0], 0.9f);
    }
}

// A furnished room baked as the renderer bakes a part: every face of every box and a mesh's
// points queued, then baked at once. The values, and what is remembered for the next rebuild,
// are the same whatever the number of threads sharing the rays.
struct RoomBake {
    std::vector<OcclusionField::FaceShade> faces;
    std::vector<std::vector<float>> meshes;
    long long points = 0;
};

std::vector<Mat4> FurnishedRoom() {
    std::vector<Mat4> room{Floor(), WallWest(), WallSouth(), Crate(30), BoxAt({1.2f, 0.2f, 0.6f}, {2, 0.2f, 1})};
    for (int i = 0; i < 40; ++i)
        room.push_back(BoxAt({-1.8f + 0.09f * static_cast<float>(i), 0.08f, 1.5f - 0.05f * static_cast<float>(i)},
                             {0.05f, 0.16f, 0.05f}, 7.0f * static_cast<float>(i)));
    return room;
}

// A side of a box: along axis, at side -0.5 or 0.5.
OcclusionField::Face SideOf(const Mat4& m, int axis, float side) {
    Vec3 n{}, u{}, v{};
    n[axis] = side * 2;
    u[(axis + 1) % 3] = 1;
    v[(axis + 2) % 3] = 1;
    const Vec3 corner = n * 0.5f - u * 0.5f - v * 0.5f;
    return {m.MultiplyPoint(corner), m.MultiplyVector(u), m.MultiplyVector(v), Normalized(m.MultiplyVector(n))};
}

RoomBake BakeRoom(OcclusionField& field, const std::vector<Mat4>& boxes, BakeWorkers* workers) {
    field.Begin(boxes);
    std::vector<int> faces, meshes;
    for (std::size_t b = 0; b < boxes.size(); ++b)
        for (int axis = 0; axis < 3; ++axis)
            for (float side : {-0.5f, 0.5f})
                faces.push_back(field.Queue(SideOf(boxes[b], axis, side), static_cast<int>(b)));
    // A ring of points round the crate's foot, twice over (equal points are cast once).
    std::vector<Vec3> points, normals;
    for (int k = 0; k < 64; ++k) {
        const float a = 0.1f * static_cast<float>(k);
        points.push_back({0.3f * std::cos(a), 0.01f * static_cast<float>(k % 8), 0.3f * std::sin(a)});
        normals.push_back(Normalized(Vec3{std::cos(a), 0.3f, std::sin(a)}));
    }
    meshes.push_back(field.QueuePoints(points, normals, -1));
    meshes.push_back(field.QueuePoints(points, normals, -1));
    field.Bake(workers);
    RoomBake out;
    for (int r : faces) out.faces.push_back(field.ShadeOf(r));
    for (int r : meshes) out.meshes.push_back(field.PointsOf(r));
    field.End();
    out.points = field.stats().points;
    return out;
}

void ExpectSameBake(const RoomBake& got, const RoomBake& want) {
    ASSERT_EQ(got.faces.size(), want.faces.size());
    for (std::size_t i = 0; i < got.faces.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(got.faces[i].t, want.faces[i].t);
        EXPECT_EQ(got.faces[i].row, want.faces[i].row);
        EXPECT_EQ(got.faces[i].s, want.faces[i].s);
        EXPECT_EQ(got.faces[i].value, want.faces[i].value);
    }
    EXPECT_EQ(got.meshes, want.meshes);
    EXPECT_EQ(got.points, want.points);
}

// Visibility the slow way: every ray of the fan against every box but self, one after the
// other, as the field describes it (24 rays spiralling over the hemisphere, lifted 1 mm off the
// surface, a ray stopped at t hiding 1 - t / 0.5 of its share).
float BruteVisibility(const std::vector<Mat4>& boxes, Vec3 point, Vec3 normal, int self) {
    const int rays = 24;
    const float radius = 0.5f;
    const Vec3 n = Normalized(normal);
    const Vec3 o = point + n * 1e-3f;
    const Vec3 helper = std::abs(n.y) < 0.9f ? Vec3{0, 1, 0} : Vec3{1, 0, 0};
    const Vec3 a = Normalized(Cross(helper, n)), c = Cross(n, a);
    const float golden = 3.14159265358979f * (3 - std::sqrt(5.0f));
    float hidden = 0;
    for (int i = 0; i < rays; ++i) {
        const float r = std::sqrt((static_cast<float>(i) + 0.5f) / rays), phi = golden * static_cast<float>(i);
        const Vec3 d = a * (r * std::cos(phi)) + c * (r * std::sin(phi)) + n * std::sqrt(std::max(0.0f, 1 - r * r));
        float nearest = radius;
        for (std::size_t b = 0; b < boxes.size(); ++b) {
            if (static_cast<int>(b) == self) continue;
            const Mat4 inverse = boxes[b].Inverse();
            Vec3 lo = inverse.MultiplyPoint(o), ld = inverse.MultiplyVector(d);
            float t0 = 0, t1 = nearest;
            bool miss = false;
            for (int k = 0; k < 3 && !miss; ++k) {
                if (std::abs(ld[k]) < 1e-12f) {
                    miss = lo[k] < -0.5f || lo[k] > 0.5f;
                    continue;
                }
                float enter = (-0.5f - lo[k]) / ld[k], leave = (0.5f - lo[k]) / ld[k];
                if (enter > leave) std::swap(enter, leave);
                t0 = std::max(t0, enter), t1 = std::min(t1, leave);
                miss = t0 > t1;
            }
            if (!miss && t1 - t0 > 1e-5f) nearest = std::min(nearest, t0);
        }
        hidden += 1 - nearest / radius;
    }
    return std::clamp(1 - hidden / rays, 0.0f, 1.0f);
}

TEST(AmbientOcclusion, RaysMeetWhatABruteForceCastMeets) {
    // Across the floor of a furnished room, up its walls and round the crate: the field's
    // culled, box-by-box cast gives what every ray against every box gives.
    const std::vector<Mat4> room = FurnishedRoom();
    OcclusionField field;
    field.Begin(room);
    struct Probe {
        Vec3 point, normal;
        int self;
    };
    std::vector<Probe> probes;
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x)
            probes.push_back(
                {{-1.99f + 0.173f * static_cast<float>(x), 0, -1.99f + 0.173f * static_cast<float>(y)}, kUp, 0});
    for (int k = 0; k < 40; ++k) {
        const float h = 0.02f + 0.06f * static_cast<float>(k % 10), z = -1.9f + 0.095f * static_cast<float>(k);
        probes.push_back({{-2, h, z}, {1, 0, 0}, 1});
        probes.push_back({{z, h, -2}, {0, 0, 1}, 2});
    }
    int shaded = 0;
    for (const Probe& p : probes) {
        const float want = BruteVisibility(room, p.point, p.normal, p.self);
        shaded += want > 0.01f && want < 0.99f;
        ASSERT_NEAR(field.At(p.point, p.normal, p.self), want, 1e-4f)
            << p.point.x << ", " << p.point.y << ", " << p.point.z;
    }
    EXPECT_GT(shaded, 60);  // the probes are not all in the open or all enclosed
}

TEST(AmbientOcclusion, TheSameBakeOnAnyNumberOfThreads) {
    const std::vector<Mat4> room = FurnishedRoom();
    std::vector<Mat4> moved = room;
    moved[3] = BoxAt({0.3f, 0.2f, -0.2f}, {0.4f, 0.4f, 0.4f}, 75);  // the crate pushed and turned

    // One at a time, on no threads: the reference, and a rebuild after the crate moved.
    OcclusionField alone;
    const RoomBake first = BakeRoom(alone, room, nullptr);
    const RoomBake again = BakeRoom(alone, moved, nullptr);
    ASSERT_GT(first.points, 1000);
    ASSERT_GT(again.points, first.points);  // the rebuild cast some points anew, not all
    EXPECT_EQ(first.meshes[0], first.meshes[1]);
    // Queued one by one the same faces come out the same.
    {
        OcclusionField single;
        single.Begin(room);
        const OcclusionField::FaceShade& floor = single.Shade(SideOf(Floor(), 1, 0.5f), 0);
        ASSERT_GT(floor.value.size(), 4u);
        EXPECT_EQ(floor.value, first.faces[3].value);
        EXPECT_EQ(floor.s, first.faces[3].s);
    }
    for (const int threads : {1, 2, 3, 4, 7}) {
        SCOPED_TRACE(threads);
        BakeWorkers workers(threads);
        EXPECT_EQ(workers.count(), threads);
        OcclusionField field;
        ExpectSameBake(BakeRoom(field, room, &workers), first);
        ExpectSameBake(BakeRoom(field, moved, &workers), again);
    }
}

TEST(AmbientOcclusion, WorkersRunEveryJobOnce) {
    // Runs of every size, the short ones included, on one thread and on several.
    for (const int threads : {1, 4}) {
        BakeWorkers workers(threads);
        for (const std::size_t n : {std::size_t{0}, std::size_t{1}, std::size_t{5}, std::size_t{1000}}) {
            SCOPED_TRACE(testing::Message() << threads << " threads, " << n << " jobs");
            std::vector<int> done(n, 0);
            workers.Run(n, [&](std::size_t begin, std::size_t end, int worker) {
                ASSERT_GE(worker, 0);
                ASSERT_LT(worker, threads);
                for (std::size_t k = begin; k < end; ++k) ++done[k];
            });
            EXPECT_EQ(done, std::vector<int>(n, 1));
        }
    }
    // Every thread takes a share when there are slices enough: each one's first slice waits
    // (a while at most, so that a thread that never comes fails rather than hangs) until all
    // have one, so none can do the lot alone.
    {
        BakeWorkers workers(4);
        std::mutex mutex;
        std::condition_variable arrive;
        std::vector<int> slices(4, 0), done(64, 0);
        workers.Run(done.size(), [&](std::size_t begin, std::size_t end, int worker) {
            std::unique_lock<std::mutex> lock(mutex);
            ++slices[static_cast<std::size_t>(worker)];
            arrive.notify_all();
            arrive.wait_for(lock, std::chrono::seconds(20),
                            [&] { return std::count(slices.begin(), slices.end(), 0) == 0; });
            for (std::size_t k = begin; k < end; ++k) ++done[k];
        });
        EXPECT_EQ(done, std::vector<int>(64, 1));
        for (int worker = 0; worker < 4; ++worker) EXPECT_GE(slices[static_cast<std::size_t>(worker)], 1) << worker;
    }
    EXPECT_GE(BakeWorkers::DefaultCount(), 1);
    EXPECT_LE(BakeWorkers::DefaultCount(), 4);
}

}  // namespace
