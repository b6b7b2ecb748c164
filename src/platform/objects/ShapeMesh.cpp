#include "platform/objects/ShapeMesh.h"

#include <algorithm>
#include <cmath>

namespace ShapeMeshes {
namespace {

constexpr float kPi = 3.14159265358979f;

std::uint32_t AddVertex(ShapeMesh& m, Vec3 p, Vec3 n, Vec2 uv) {
    m.vertices.push_back({p, Normalized(n), uv});
    return static_cast<std::uint32_t>(m.vertices.size() - 1);
}

// Adds a triangle wound so that it faces `outward` (the side it is seen from); slivers without
// area are left out.
void AddTriangle(ShapeMesh& m, std::uint32_t a, std::uint32_t b, std::uint32_t c, Vec3 outward) {
    const Vec3 pa = m.vertices[a].position, pb = m.vertices[b].position, pc = m.vertices[c].position;
    const Vec3 n = Cross(pb - pa, pc - pa);
    if (Dot(n, n) < 1e-14f) return;
    // In the left-handed world a triangle seen counter-clockwise has its plain cross product
    // pointing away from the viewer.
    if (Dot(n, outward) > 0) std::swap(b, c);
    m.indices.insert(m.indices.end(), {a, b, c});
}

void AddQuad(ShapeMesh& m, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    const Vec3 out = m.vertices[a].normal + m.vertices[b].normal + m.vertices[c].normal + m.vertices[d].normal;
    AddTriangle(m, a, b, c, out);
    AddTriangle(m, a, c, d, out);
}

}  // namespace

std::string CheckProfile(const std::vector<Vec2>& profile) {
    if (profile.size() < 2 || profile.size() > kMaxProfile)
        return "a lathe profile of 2 to " + std::to_string(kMaxProfile) + " points, got " +
               std::to_string(profile.size());
    bool wide = false;
    for (const Vec2& p : profile) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || p.x < 0 || p.x > 1 || p.y < 0 || p.y > 1)
            return "lathe profile points within [0, 1] x [0, 1]";
        wide = wide || p.x > 0;
    }
    if (!wide) return "a lathe profile that leaves the axis somewhere";
    return "";
}

std::vector<Vec2> CylinderProfile() { return {{1, 0}, {1, 1}}; }

std::vector<Vec2> SphereProfile() {
    std::vector<Vec2> p;
    constexpr int kSteps = 12;
    for (int i = 0; i <= kSteps; ++i) {
        const float a = kPi * static_cast<float>(i) / kSteps;
        p.push_back({std::sin(a), (1 - std::cos(a)) * 0.5f});
    }
    p.front().x = 0, p.back().x = 0;
    return p;
}

ShapeMesh Lathe(const std::vector<Vec2>& profile, int segments) {
    ShapeMesh m;
    if (!CheckProfile(profile).empty() || segments < 3) return m;
    // Each piece of the outline, with its outward normal in the (radius, height) plane; the
    // radius is measured in object units (half the fraction).
    struct Piece {
        Vec2 a, b, n;
    };
    std::vector<Piece> pieces;
    for (std::size_t i = 0; i + 1 < profile.size(); ++i) {
        const Vec2 a = profile[i], b = profile[i + 1];
        const float dr = 0.5f * (b.x - a.x), dh = b.y - a.y;
        const float len = std::sqrt(dr * dr + dh * dh);
        if (len < 1e-6f) continue;
        pieces.push_back({a, b, {dh / len, -dr / len}});
    }
    // Neighbouring pieces meeting at a shallow angle share a normal (a smooth surface); a
    // sharper bend keeps its crease.
    const float smooth = std::cos(40.0f * kPi / 180.0f);
    auto blend = [&](std::size_t i, std::size_t j) {
        const Vec2 a = pieces[i].n, b = pieces[j].n;
        if (a.x * b.x + a.y * b.y < smooth) return a;
        const Vec2 s{a.x + b.x, a.y + b.y};
        const float l = std::sqrt(s.x * s.x + s.y * s.y);
        return l > 1e-6f ? Vec2{s.x / l, s.y / l} : a;
    };
    auto ringPoint = [](Vec2 p, int k, int segments) {
        const float t = 2 * kPi * static_cast<float>(k) / static_cast<float>(segments);
        return Vec3{0.5f * p.x * std::cos(t), p.y - 0.5f, 0.5f * p.x * std::sin(t)};
    };
    auto ringNormal = [](Vec2 n, int k, int segments) {
        const float t = 2 * kPi * static_cast<float>(k) / static_cast<float>(segments);
        return Vec3{n.x * std::cos(t), n.y, n.x * std::sin(t)};
    };
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Vec2 na = i > 0 ? blend(i, i - 1) : pieces[i].n;
        const Vec2 nb = i + 1 < pieces.size() ? blend(i, i + 1) : pieces[i].n;
        const auto base = static_cast<std::uint32_t>(m.vertices.size());
        for (int k = 0; k <= segments; ++k) {
            const float u = static_cast<float>(k) / static_cast<float>(segments);
            AddVertex(m, ringPoint(pieces[i].a, k, segments), ringNormal(na, k, segments), {u, 1 - pieces[i].a.y});
            AddVertex(m, ringPoint(pieces[i].b, k, segments), ringNormal(nb, k, segments), {u, 1 - pieces[i].b.y});
        }
        for (int k = 0; k < segments; ++k) {
            const std::uint32_t a0 = base + 2 * k, b0 = a0 + 1, a1 = a0 + 2, b1 = a0 + 3;
            AddQuad(m, a0, a1, b1, b0);
        }
    }
    // Flat discs close the ends that stand off the axis.
    auto cap = [&](Vec2 p, float ny) {
        if (p.x <= 0) return;
        const Vec3 n{0, ny, 0};
        const std::uint32_t centre = AddVertex(m, {0, p.y - 0.5f, 0}, n, {0.5f, 0.5f});
        const auto base = static_cast<std::uint32_t>(m.vertices.size());
        for (int k = 0; k <= segments; ++k) {
            const Vec3 q = ringPoint(p, k, segments);
            AddVertex(m, q, n, {0.5f + q.x, 0.5f - q.z * ny});
        }
        for (int k = 0; k < segments; ++k) AddTriangle(m, centre, base + k, base + k + 1, n);
    };
    // An outline that returns to its first point (a ring, a roll with its hole) is closed already.
    const bool loop = profile.front().x == profile.back().x && profile.front().y == profile.back().y;
    if (!loop) {
        cap(profile.front(), -1);
        cap(profile.back(), 1);
    }
    return m;
}

ShapeMesh RoundedBox(Vec3 size, float radius) {
    ShapeMesh m;
    const Vec3 h{std::abs(size.x) * 0.5f, std::abs(size.y) * 0.5f, std::abs(size.z) * 0.5f};
    const float r = std::clamp(radius, 0.0f, std::min({h.x, h.y, h.z}));
    const Vec3 inner{h.x - r, h.y - r, h.z - r};
    // Grid lines across a face: its flat middle, and two steps into each rounded band placed
    // so that the edge's quarter circle is cut into even angles.
    auto lines = [&](float half, float in) {
        if (r <= 1e-6f) return std::vector<float>{-half, half};
        const float t = std::tan(kPi / 8) * r;
        return std::vector<float>{-half, -in - t, -in, in, in + t, half};
    };
    struct Face {
        Vec3 n, right, up;
    };
    // The cube's faces, with the same picture orientation as the renderer's box.
    const Face faces[6] = {
        {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}}, {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
    };
    auto extent = [&](Vec3 axis) { return std::abs(axis.x) * h.x + std::abs(axis.y) * h.y + std::abs(axis.z) * h.z; };
    auto innerExtent = [&](Vec3 axis) {
        return std::abs(axis.x) * inner.x + std::abs(axis.y) * inner.y + std::abs(axis.z) * inner.z;
    };
    for (const Face& f : faces) {
        const float hu = extent(f.right), hv = extent(f.up), hn = extent(f.n);
        const std::vector<float> us = lines(hu, innerExtent(f.right)), vs = lines(hv, innerExtent(f.up));
        const auto base = static_cast<std::uint32_t>(m.vertices.size());
        for (float v : vs)
            for (float u : us) {
                const Vec3 p = f.n * hn + f.right * u + f.up * v;
                const Vec3 q{std::clamp(p.x, -inner.x, inner.x), std::clamp(p.y, -inner.y, inner.y),
                             std::clamp(p.z, -inner.z, inner.z)};
                const Vec3 d = p - q;
                const Vec3 n = Length(d) > 1e-7f ? Normalized(d) : f.n;
                AddVertex(m, q + n * r, n, {u / (2 * hu) + 0.5f, 0.5f - v / (2 * hv)});
            }
        const auto cols = static_cast<std::uint32_t>(us.size());
        for (std::uint32_t j = 0; j + 1 < vs.size(); ++j)
            for (std::uint32_t i = 0; i + 1 < cols; ++i) {
                const std::uint32_t a = base + j * cols + i;
                AddQuad(m, a, a + 1, a + cols + 1, a + cols);
            }
    }
    return m;
}

}  // namespace ShapeMeshes
