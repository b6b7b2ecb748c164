/*
 * Sorts static renderers into parts of space and answers the geometric questions asked about them:
 * how far a box is, whether two boxes meet, whether a view reaches one. PlanStaticParts takes each
 * renderer's world box from RendererBounds, picks a grid cell from the box's size and centre, and
 * grows that cell's part by the box. On the view side, WorldViewProjection makes a matrix from
 * which Frustum takes six planes to test boxes and balls against. Nothing here calls GL or changes
 * a renderer.
 */
#include "platform/gl/StaticParts.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/objects/BoxRenderer.h"
#include "platform/objects/Camera.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/QuadRenderer.h"

namespace {

// Must stay below 16, as CellKey has four bits for the level.
constexpr int kMaxLevel = 12;
constexpr int kCellRange = 1 << 19;

// Packs the level above three 20-bit cell indices. Adding kCellRange makes negative cells
// positive: with size 4, x = -5 gives floor -2, stored as 524286. Positions beyond the range share
// the outermost cell, so an index never spills into its neighbour's bits.
std::uint64_t CellKey(int level, Vec3 p, float size) {
    auto index = [size](float x) {
        const float c = std::floor(x / size);
        return static_cast<std::uint64_t>(
            std::clamp(c, static_cast<float>(-kCellRange), static_cast<float>(kCellRange - 1)) + kCellRange);
    };
    return (static_cast<std::uint64_t>(level) << 60) | (index(p.x) << 40) | (index(p.y) << 20) | index(p.z);
}

}  // namespace

void Bounds::Add(Vec3 p) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
}

void Bounds::Add(const Bounds& b) {
    if (b.Empty()) return;
    Add(b.lo);
    Add(b.hi);
}

// The margin widens the gap allowed on each axis separately, and boxes that just touch count as
// meeting.
bool Bounds::Meets(const Bounds& b, float margin) const {
    return !Empty() && !b.Empty() && lo.x - margin <= b.hi.x && b.lo.x <= hi.x + margin && lo.y - margin <= b.hi.y &&
           b.lo.y <= hi.y + margin && lo.z - margin <= b.hi.z && b.lo.z <= hi.z + margin;
}

// Zero inside the box; an empty box is farther than anything real.
float Bounds::DistanceTo(Vec3 p) const {
    if (Empty()) return 1e30f;
    const Vec3 out{std::max({lo.x - p.x, 0.0f, p.x - hi.x}), std::max({lo.y - p.y, 0.0f, p.y - hi.y}),
                   std::max({lo.z - p.z, 0.0f, p.z - hi.z})};
    return Length(out);
}

// Summing the absolute half axes gives the tightest upright box around the turned cube: a unit
// cube turned 45 degrees about y has a half width of 0.354 + 0.354 = 0.707.
Bounds CubeBounds(const Mat4& m) {
    Bounds b;
    const Vec3 c = m.MultiplyPoint({});
    Vec3 half{};
    for (const Vec3& a :
         {m.MultiplyVector({0.5f, 0, 0}), m.MultiplyVector({0, 0.5f, 0}), m.MultiplyVector({0, 0, 0.5f})})
        half += Vec3{std::abs(a.x), std::abs(a.y), std::abs(a.z)};
    b.lo = c - half, b.hi = c + half;
    return b;
}

Bounds RendererBounds(const Component& c) {
    if (dynamic_cast<const BoxRenderer*>(&c)) return CubeBounds(c.transform().localToWorld());
    if (dynamic_cast<const QuadRenderer*>(&c))
        return CubeBounds(c.transform().localToWorld() * Mat4::TRS({}, {}, {1, 1, 0}));
    return {};
}

Mat4 WorldViewProjection(const Camera& cam, float aspect) {
    // The world is left-handed; GL looks down -z. Mirroring z in the view flips handedness here
    // and nowhere else.
    const Mat4 camWorld = Mat4::TRS(cam.transform().position(), cam.transform().rotation(), {1, 1, 1});
    Mat4 mirror;
    mirror.m[10] = -1;
    const Mat4 view = mirror * camWorld.Inverse();
    const float f = 1.0f / std::tan(cam.fieldOfView * kDegToRad * 0.5f);
    // Keeping far at least twice near keeps n - fa below from becoming zero.
    const float n = std::max(1e-4f, cam.nearClipPlane), fa = std::max(n * 2, cam.farClipPlane);
    Mat4 proj;
    proj.m[0] = f / aspect;
    proj.m[5] = f;
    proj.m[10] = (fa + n) / (n - fa);
    proj.m[11] = -1;
    proj.m[14] = 2 * fa * n / (n - fa);
    proj.m[15] = 0;
    return proj * view;
}

Frustum::Frustum(const Mat4& vp) {
    // Row 3 plus or minus rows 0..2 of the matrix (stored by columns).
    for (int i = 0; i < 3; ++i)
        for (int sign = 0; sign < 2; ++sign) {
            float* pl = planes_[i * 2 + sign];
            for (int c = 0; c < 4; ++c) pl[c] = vp.m[c * 4 + 3] + (sign ? -1.0f : 1.0f) * vp.m[c * 4 + i];
            // Unit normals make the plane value a true distance, which ReachesBall compares with
            // its radius.
            const float len = std::sqrt(pl[0] * pl[0] + pl[1] * pl[1] + pl[2] * pl[2]);
            if (len > 0)
                for (int c = 0; c < 4; ++c) pl[c] /= len;
        }
}

bool Frustum::ReachesBall(Vec3 centre, float radius) const {
    for (const auto& pl : planes_)
        if (pl[0] * centre.x + pl[1] * centre.y + pl[2] * centre.z + pl[3] < -radius) return false;
    return true;
}

// May accept a box just outside a corner of the view, but does not reject one that is partly in
// it.
bool Frustum::Reaches(const Bounds& b) const {
    if (b.Empty()) return false;
    for (const auto& pl : planes_) {
        // The corner farthest along the plane's inward normal.
        const float x = pl[0] >= 0 ? b.hi.x : b.lo.x, y = pl[1] >= 0 ? b.hi.y : b.lo.y,
                    z = pl[2] >= 0 ? b.hi.z : b.lo.z;
        if (pl[0] * x + pl[1] * y + pl[2] * z + pl[3] < 0) return false;
    }
    return true;
}

std::vector<StaticPart> PlanStaticParts(const std::vector<Ref<Component>>& renderers, std::vector<int>& partOf,
                                        float cell) {
    std::vector<StaticPart> parts;
    std::unordered_map<std::uint64_t, int> byCell;
    partOf.assign(renderers.size(), -1);
    for (std::size_t i = 0; i < renderers.size(); ++i) {
        const Component* c = renderers[i].get();
        if (!c) continue;
        const Bounds b = RendererBounds(*c);
        // One sum tests all six coordinates, since an infinity or NaN in any of them carries
        // through; a skipped renderer keeps -1 in partOf.
        if (b.Empty() || !std::isfinite(b.lo.x + b.lo.y + b.lo.z + b.hi.x + b.hi.y + b.hi.z)) continue;
        const float extent = std::max({b.hi.x - b.lo.x, b.hi.y - b.lo.y, b.hi.z - b.lo.z});
        int level = 0;
        // With cell 4, an extent of 10 doubles the size to 16 at level 2. Members are placed by
        // centre, so a part's bounds can reach past its cell.
        float size = cell;
        while (size < extent && level < kMaxLevel) size *= 2, ++level;
        const std::uint64_t key = CellKey(level, b.Centre(), size);
        auto [it, fresh] = byCell.emplace(key, static_cast<int>(parts.size()));
        if (fresh) parts.push_back({key, {}, {}});
        StaticPart& p = parts[static_cast<std::size_t>(it->second)];
        p.members.push_back(static_cast<int>(i));
        p.bounds.Add(b);
        partOf[i] = it->second;
    }
    return parts;
}
