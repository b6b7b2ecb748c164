#include "platform/gl/AmbientOcclusion.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr float kPi = 3.14159265358979f;
// Rays start this far off the surface, so that the surface they leave does not stop them.
constexpr float kLift = 1e-3f;
// The grid is indexed by cell; a box over more cells than this is kept in a list of its own.
constexpr std::size_t kMaxCellsPerBox = 512;
constexpr int kGridRange = 1 << 20;
// What rises less than this off a face (a rug, a wall a little thicker than the next) leaves
// it unshaded: so small a step hides almost no sky, and the grid would only show its seam.
constexpr float kMinRise = 0.03f;
// Grid lines along an occluder's outline stand this far outside it.
constexpr float kOutline = 0.005f;

void Mix(std::uint64_t& h, const void* data, std::size_t n) {
    const auto* p = static_cast<const unsigned char*>(data);
    std::size_t i = 0;
    for (; i + 4 <= n; i += 4) {
        std::uint32_t w;
        std::memcpy(&w, p + i, 4);
        h ^= w;
        h *= 1099511628211ull;
        h ^= h >> 29;
    }
    for (; i < n; ++i) {
        h ^= p[i];
        h *= 1099511628211ull;
    }
}

bool Finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

int CellIndex(float x, float cell) {
    const float c = std::floor(x / cell);
    return static_cast<int>(std::clamp(c, static_cast<float>(-kGridRange + 1), static_cast<float>(kGridRange - 1)));
}

std::uint64_t CellKey(int x, int y, int z) {
    return (static_cast<std::uint64_t>(x + kGridRange) << 42) | (static_cast<std::uint64_t>(y + kGridRange) << 21) |
           static_cast<std::uint64_t>(z + kGridRange);
}

// Where a ray (in the box's own space) enters the cube [-0.5, 0.5]^3: the distance along it,
// 0 when it starts inside, or a negative number when it misses. A ray that only grazes the cube
// (it starts on a side and leaves at once, as on the line where a floor meets a wall) misses.
float EnterCube(Vec3 o, Vec3 d, float far) {
    float t0 = 0, t1 = far;
    for (int a = 0; a < 3; ++a) {
        const float oa = o[a], da = d[a];
        if (std::abs(da) < 1e-12f) {
            if (oa < -0.5f || oa > 0.5f) return -1;
            continue;
        }
        float n = (-0.5f - oa) / da, f = (0.5f - oa) / da;
        if (n > f) std::swap(n, f);
        t0 = std::max(t0, n);
        t1 = std::min(t1, f);
        if (t0 > t1) return -1;
    }
    return t1 - t0 > 1e-5f ? t0 : -1;
}

// Two unit vectors completing n to a frame.
void Frame(Vec3 n, Vec3& a, Vec3& b) {
    const Vec3 helper = std::abs(n.y) < 0.9f ? Vec3{0, 1, 0} : Vec3{1, 0, 0};
    a = Normalized(Cross(helper, n));
    b = Cross(n, a);
}

}  // namespace

OcclusionField::OcclusionField(Settings settings) : settings_(settings) {
    settings_.rays = std::max(1, settings_.rays);
    settings_.radius = std::max(1e-3f, settings_.radius);
    // A spiral over the disc lifted onto the hemisphere: evenly spread, denser near the normal
    // as the cosine law weights it.
    const float golden = kPi * (3 - std::sqrt(5.0f));
    for (int i = 0; i < settings_.rays; ++i) {
        const float r = std::sqrt((static_cast<float>(i) + 0.5f) / static_cast<float>(settings_.rays));
        const float phi = golden * static_cast<float>(i);
        fan_.push_back({r * std::cos(phi), r * std::sin(phi), std::sqrt(std::max(0.0f, 1 - r * r))});
    }
    gridCell_ = std::max(1.0f, 2 * settings_.radius);
}

void OcclusionField::Begin(const std::vector<Mat4>& boxes, const std::vector<bool>& round) {
    ++rebuild_;
    boxes_.clear();
    large_.clear();
    grid_.clear();
    boxes_.resize(boxes.size());
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const Mat4& m = boxes[i];
        Box& b = boxes_[i];
        b.round = i < round.size() && round[i];
        b.centre = m.MultiplyPoint({});
        b.axes[0] = m.MultiplyVector({0.5f, 0, 0});
        b.axes[1] = m.MultiplyVector({0, 0.5f, 0});
        b.axes[2] = m.MultiplyVector({0, 0, 0.5f});
        const float volume = std::abs(Dot(Cross(b.axes[0], b.axes[1]), b.axes[2]));
        b.solid = Finite(b.centre) && Finite(b.axes[0]) && Finite(b.axes[1]) && Finite(b.axes[2]) && volume > 1e-12f;
        if (!b.solid) continue;
        b.inverse = m.Inverse();
        Vec3 half{};
        for (const Vec3& a : b.axes) half += Vec3{std::abs(a.x), std::abs(a.y), std::abs(a.z)};
        b.lo = b.centre - half, b.hi = b.centre + half;
        for (float sy : {1.0f, -1.0f})
            for (float sz : {1.0f, -1.0f})
                b.reach = std::max(b.reach, Length(b.axes[0] + b.axes[1] * sy + b.axes[2] * sz));
        const int x0 = CellIndex(b.lo.x, gridCell_), x1 = CellIndex(b.hi.x, gridCell_);
        const int y0 = CellIndex(b.lo.y, gridCell_), y1 = CellIndex(b.hi.y, gridCell_);
        const int z0 = CellIndex(b.lo.z, gridCell_), z1 = CellIndex(b.hi.z, gridCell_);
        const auto cells = static_cast<std::size_t>(x1 - x0 + 1) * static_cast<std::size_t>(y1 - y0 + 1) *
                           static_cast<std::size_t>(z1 - z0 + 1);
        if (cells > kMaxCellsPerBox) {
            large_.push_back(static_cast<int>(i));
            continue;
        }
        for (int x = x0; x <= x1; ++x)
            for (int y = y0; y <= y1; ++y)
                for (int z = z0; z <= z1; ++z) grid_[CellKey(x, y, z)].push_back(static_cast<int>(i));
    }
    stamp_.assign(boxes_.size(), 0);
    stampNow_ = 0;
    stats_.occluders = boxes_.size();
}

void OcclusionField::End() {
    for (auto it = cache_.begin(); it != cache_.end();) {
        if (it->second.used != rebuild_)
            it = cache_.erase(it);
        else
            ++it;
    }
    for (auto it = points_.begin(); it != points_.end();) {
        if (it->second.used != rebuild_)
            it = points_.erase(it);
        else
            ++it;
    }
}

void OcclusionField::Near(Vec3 lo, Vec3 hi, int self, std::vector<int>& out, bool skipRound) const {
    out.clear();
    if (++stampNow_ == 0) {
        std::fill(stamp_.begin(), stamp_.end(), 0);
        stampNow_ = 1;
    }
    auto take = [&](int i) {
        if (i == self || stamp_[static_cast<std::size_t>(i)] == stampNow_) return;
        stamp_[static_cast<std::size_t>(i)] = stampNow_;
        const Box& b = boxes_[static_cast<std::size_t>(i)];
        if (skipRound && b.round) return;
        if (b.lo.x > hi.x || b.hi.x < lo.x || b.lo.y > hi.y || b.hi.y < lo.y || b.lo.z > hi.z || b.hi.z < lo.z) return;
        out.push_back(i);
    };
    for (int i : large_) take(i);
    const int x0 = CellIndex(lo.x, gridCell_), x1 = CellIndex(hi.x, gridCell_);
    const int y0 = CellIndex(lo.y, gridCell_), y1 = CellIndex(hi.y, gridCell_);
    const int z0 = CellIndex(lo.z, gridCell_), z1 = CellIndex(hi.z, gridCell_);
    const auto cells = static_cast<std::size_t>(x1 - x0 + 1) * static_cast<std::size_t>(y1 - y0 + 1) *
                       static_cast<std::size_t>(z1 - z0 + 1);
    if (cells > grid_.size()) {
        // A query wider than the grid is filled: walk what is there instead of every cell.
        for (const auto& [key, list] : grid_)
            for (int i : list) take(i);
    } else {
        for (int x = x0; x <= x1; ++x)
            for (int y = y0; y <= y1; ++y)
                for (int z = z0; z <= z1; ++z)
                    if (auto it = grid_.find(CellKey(x, y, z)); it != grid_.end())
                        for (int i : it->second) take(i);
    }
    std::sort(out.begin(), out.end());
}

void OcclusionField::Reaching(Vec3 o, Vec3 normal, const std::vector<int>& candidates, std::vector<int>& out) const {
    const float r = settings_.radius;
    out.clear();
    for (int i : candidates) {
        const Box& b = boxes_[static_cast<std::size_t>(i)];
        const float dx = std::max({b.lo.x - o.x, 0.0f, o.x - b.hi.x});
        const float dy = std::max({b.lo.y - o.y, 0.0f, o.y - b.hi.y});
        const float dz = std::max({b.lo.z - o.z, 0.0f, o.z - b.hi.z});
        if (dx * dx + dy * dy + dz * dz > r * r) continue;
        // Every ray leaves the surface upwards, so a box wholly below its plane stops none.
        const float above = Dot(b.centre - o, normal) + std::abs(Dot(b.axes[0], normal)) +
                            std::abs(Dot(b.axes[1], normal)) + std::abs(Dot(b.axes[2], normal));
        if (above < -1e-5f) continue;
        out.push_back(i);
    }
}

float OcclusionField::Cast(Vec3 o, Vec3 normal, const std::vector<int>& near) const {
    const float r = settings_.radius;
    Vec3 a, c;
    Frame(normal, a, c);
    // In a box's own space a ray is a sum of the frame's three vectors; most rays pass by the
    // box's bounding sphere and are not tested against the box at all.
    std::vector<Local>& local = locals_;
    local.clear();
    for (int k : near) {
        const Box& b = boxes_[static_cast<std::size_t>(k)];
        const Vec3 w = b.centre - o;
        local.push_back({b.inverse.MultiplyPoint(o), b.inverse.MultiplyVector(a), b.inverse.MultiplyVector(c),
                         b.inverse.MultiplyVector(normal), w, Dot(w, w), b.reach * 1.001f + 1e-4f});
    }
    float hidden = 0;
    for (const Vec3& f : fan_) {
        const Vec3 d = a * f.x + c * f.y + normal * f.z;
        float nearest = r;
        for (const Local& l : local) {
            const float along = Dot(l.w, d);
            if (along + l.reach < 0 || along - l.reach > nearest || l.ww - along * along > l.reach * l.reach) continue;
            const float t = EnterCube(l.o, l.a * f.x + l.c * f.y + l.n * f.z, nearest);
            if (t >= 0 && t < nearest) nearest = t;
            if (nearest <= 0) break;
        }
        hidden += 1 - nearest / r;
    }
    return std::clamp(1 - hidden / static_cast<float>(fan_.size()), 0.0f, 1.0f);
}

float OcclusionField::Visibility(Vec3 point, Vec3 normal, const std::vector<int>& candidates) const {
    const Vec3 o = point + normal * kLift;
    Reaching(o, normal, candidates, scratch_);
    return scratch_.empty() ? 1.0f : Cast(o, normal, scratch_);
}

float OcclusionField::Remembered(Vec3 point, Vec3 normal, const std::vector<int>& candidates) {
    const Vec3 o = point + normal * kLift;
    Reaching(o, normal, candidates, scratch_);
    if (scratch_.empty()) return 1;
    std::uint64_t h = 0x84222325cbf29ce4ull;
    Mix(h, &o, sizeof o);
    Mix(h, &normal, sizeof normal);
    h = KeyOf(h, scratch_);
    PointEntry& e = points_[h];
    if (e.used == 0) {
        e.value = Cast(o, normal, scratch_);
        ++stats_.points;
    }
    e.used = rebuild_;
    return e.value;
}

float OcclusionField::At(Vec3 point, Vec3 normal, int self) const {
    const Vec3 n = Normalized(normal);
    if (Length(n) < 0.5f) return 1;
    const Vec3 reach{settings_.radius + kLift, settings_.radius + kLift, settings_.radius + kLift};
    std::vector<int> candidates;
    Near(point - reach, point + reach, self, candidates);
    return Visibility(point, n, candidates);
}

std::uint64_t OcclusionField::KeyOf(std::uint64_t seed, const std::vector<int>& candidates) const {
    std::uint64_t h = seed;
    for (int i : candidates) {
        const Box& b = boxes_[static_cast<std::size_t>(i)];
        Mix(h, &b.centre, sizeof b.centre);
        Mix(h, b.axes, sizeof b.axes);
    }
    return h;
}

std::vector<float> OcclusionField::Lines(float length, const std::vector<float>& from, const std::vector<float>& to,
                                         const std::vector<float>& plain) const {
    const float r = settings_.radius;
    std::vector<float> lines{0, length};
    auto add = [&](float x) {
        if (x > 0 && x < length) lines.push_back(x);
    };
    for (float x : plain) add(x);
    for (std::size_t k = 0; k < from.size(); ++k) {
        const float a = from[k], b = to[k];
        // Just outside the occluder's outline (on it a point would only graze it), and steps
        // away from it for the fall-off, steepest at the foot.
        add(a - kOutline), add(b + kOutline);
        for (float step : {0.1f, 0.3f, 0.6f, 1.0f}) add(a - r * step), add(b + r * step);
    }
    std::sort(lines.begin(), lines.end());
    // No denser on average than one line per `spacing`, and never more than maxLines.
    const int limit =
        std::clamp(static_cast<int>(std::ceil(length / settings_.spacing)) + 1, 2, std::max(2, settings_.maxLines));
    std::vector<float> kept;
    for (float step = settings_.minStep;; step *= 1.5f) {
        kept.assign(1, 0.0f);
        for (std::size_t i = 1; i + 1 < lines.size(); ++i)
            if (lines[i] - kept.back() >= step && length - lines[i] >= step) kept.push_back(lines[i]);
        kept.push_back(length);
        if (static_cast<int>(kept.size()) <= limit) break;
    }
    for (float& x : kept) x = length > 0 ? x / length : 0;
    return kept;
}

const OcclusionField::FaceShade& OcclusionField::Shade(const Face& face, int self) {
    const float r = settings_.radius;
    const float lu = Length(face.u), lv = Length(face.v);
    const Vec3 n = Normalized(face.normal);
    // The face's corners and the room above it within reach.
    Vec3 lo = face.origin, hi = face.origin;
    for (const Vec3& p : {face.origin + face.u, face.origin + face.v, face.origin + face.u + face.v,
                          face.origin + n * r, face.origin + face.u + face.v + n * r}) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    const Vec3 reach{r, r, r};
    std::vector<int> candidates;
    const bool usable = lu > 0 && lv > 0 && Length(n) > 0.5f && Finite(face.origin) && Finite(face.u) && Finite(face.v);
    if (usable) Near(lo - reach, hi + reach, self, candidates);

    // Keep the boxes that reach over the face within the radius, with their extent along it.
    const Vec3 du = usable ? face.u / lu : Vec3{}, dv = usable ? face.v / lv : Vec3{};
    std::vector<float> ua, ub, va, vb, fill;
    std::vector<int> kept;
    for (int i : candidates) {
        const Box& b = boxes_[static_cast<std::size_t>(i)];
        auto project = [&](Vec3 axis, float& a, float& c) {
            const float m = Dot(b.centre - face.origin, axis);
            const float e =
                std::abs(Dot(b.axes[0], axis)) + std::abs(Dot(b.axes[1], axis)) + std::abs(Dot(b.axes[2], axis));
            a = m - e, c = m + e;
        };
        float a0, a1, b0, b1, n0, n1;
        project(du, a0, a1);
        project(dv, b0, b1);
        project(n, n0, n1);
        if (n1 <= kMinRise || n0 >= r || a1 < -r || a0 > lu + r || b1 < -r || b0 > lv + r) continue;
        kept.push_back(i);
        ua.push_back(a0), ub.push_back(a1), va.push_back(b0), vb.push_back(b1);
    }
    // Under a box that overhangs the face the shading is not linear between its outlines:
    // lines at the grid's cell size there.
    std::vector<float> uFill, vFill;
    for (std::size_t k = 0; k < kept.size(); ++k) {
        const bool over = ua[k] < lu && ub[k] > 0 && va[k] < lv && vb[k] > 0;
        if (!over) continue;
        // Steps in from the outline as outside it, for the shade rising towards the edge.
        auto fill = [&](float a, float b, float length, std::vector<float>& out) {
            for (float step : {kOutline, 0.1f * r, 0.3f * r}) out.push_back(a + step), out.push_back(b - step);
            for (float x = std::max(0.0f, a) + settings_.cell; x < std::min(length, b); x += settings_.cell)
                out.push_back(x);
        };
        fill(ua[k], ub[k], lu, uFill);
        fill(va[k], vb[k], lv, vFill);
    }

    std::uint64_t seed = 1469598103934665603ull;
    Mix(seed, &face, sizeof face);
    const std::uint64_t key = KeyOf(seed, kept);
    Entry& e = cache_[key];
    if (e.used != 0 && !e.face.t.empty()) {
        e.used = rebuild_;
        ++stats_.reused;
        return e.face;
    }
    e.used = rebuild_;
    ++stats_.computed;
    // A face no longer than two cells either way (a book, a drawer front) is shaded at its
    // corners.
    const bool small = std::max(lu, lv) <= 2 * settings_.cell;
    const std::vector<float> ss = usable && !small ? Lines(lu, ua, ub, uFill) : std::vector<float>{0, 1};
    const std::vector<float> ts = usable && !small ? Lines(lv, va, vb, vFill) : std::vector<float>{0, 1};
    std::vector<float> grid(ss.size() * ts.size(), 1.0f);
    if (usable && !kept.empty())
        for (std::size_t j = 0; j < ts.size(); ++j)
            for (std::size_t i = 0; i < ss.size(); ++i) {
                const Vec3 p = face.origin + face.u * ss[i] + face.v * ts[j];
                grid[j * ss.size() + i] = Remembered(p, n, kept);
            }
    Thin(ss, ts, grid, e.face);
    return e.face;
}

namespace {

// Which of a run of lines to keep so that the shade between the kept ones runs straight within
// tol: at(k, r) is the shade at line k in row r of `rows`.
template <typename At>
std::vector<std::size_t> Straighten(const std::vector<float>& lines, std::size_t rows, float tol, const At& at) {
    std::vector<std::size_t> keep{0};
    for (std::size_t end = 2; end < lines.size(); ++end) {
        const std::size_t a = keep.back();
        bool straight = true;
        for (std::size_t k = a + 1; k < end && straight; ++k) {
            const float w = (lines[k] - lines[a]) / (lines[end] - lines[a]);
            for (std::size_t r = 0; r < rows && straight; ++r)
                straight = std::abs(at(k, r) - (at(a, r) + (at(end, r) - at(a, r)) * w)) <= tol;
        }
        if (!straight) keep.push_back(end - 1);
    }
    if (lines.size() > 1) keep.push_back(lines.size() - 1);
    return keep;
}

}  // namespace

void OcclusionField::Thin(const std::vector<float>& ss, const std::vector<float>& ts, const std::vector<float>& grid,
                          FaceShade& out) const {
    // Rows across which the shade runs straight are dropped first; then each row keeps only the
    // points where the shade bends, so a line drawn for a table's leg does not run the length of
    // the wall.
    const float tol = settings_.tolerance;
    const std::size_t cols = ss.size();
    const std::vector<std::size_t> js =
        Straighten(ts, cols, tol, [&](std::size_t j, std::size_t i) { return grid[j * cols + i]; });
    // A point where one row bends goes into the rows either side too: a pair of rows then
    // shares every bend of both, and the triangles between them cannot fan one row's dark point
    // out across the other's long bare stretch.
    std::vector<std::vector<std::size_t>> own;
    for (std::size_t j : js)
        own.push_back(Straighten(ss, 1, tol, [&](std::size_t i, std::size_t) { return grid[j * cols + i]; }));
    out = {};
    for (std::size_t r = 0; r < js.size(); ++r) {
        std::vector<std::size_t> is = own[r];
        if (r > 0) is.insert(is.end(), own[r - 1].begin(), own[r - 1].end());
        if (r + 1 < js.size()) is.insert(is.end(), own[r + 1].begin(), own[r + 1].end());
        std::sort(is.begin(), is.end());
        is.erase(std::unique(is.begin(), is.end()), is.end());
        out.t.push_back(ts[js[r]]);
        out.row.push_back(static_cast<std::uint32_t>(out.s.size()));
        for (std::size_t i : is) out.s.push_back(ss[i]), out.value.push_back(grid[js[r] * cols + i]);
    }
    out.row.push_back(static_cast<std::uint32_t>(out.s.size()));
}

const std::vector<float>& OcclusionField::ShadePoints(const std::vector<Vec3>& points, const std::vector<Vec3>& normals,
                                                      int self, bool round) {
    const float r = settings_.radius;
    Vec3 lo{1e30f, 1e30f, 1e30f}, hi{-1e30f, -1e30f, -1e30f};
    for (const Vec3& p : points) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    std::vector<int> candidates;
    if (!points.empty() && Finite(lo) && Finite(hi))
        Near(lo - Vec3{r, r, r}, hi + Vec3{r, r, r}, self, candidates, round);
    std::uint64_t seed = 1469598103934665603ull ^ 0x9e3779b97f4a7c15ull;
    Mix(seed, points.data(), points.size() * sizeof(Vec3));
    Mix(seed, normals.data(), normals.size() * sizeof(Vec3));
    const std::uint64_t key = KeyOf(seed, candidates);
    Entry& e = cache_[key];
    if (e.used != 0 && e.values.size() == points.size()) {
        e.used = rebuild_;
        ++stats_.reused;
        return e.values;
    }
    e.used = rebuild_;
    ++stats_.computed;
    e.values.assign(points.size(), 1.0f);
    if (candidates.empty()) return e.values;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec3 n = i < normals.size() ? Normalized(normals[i]) : Vec3{};
        if (Length(n) < 0.5f) continue;
        e.values[i] = Remembered(points[i], n, candidates);
    }
    return e.values;
}

std::vector<std::uint32_t> OcclusionField::Triangles(const FaceShade& g) {
    std::vector<std::uint32_t> out;
    for (std::size_t j = 0; j + 2 < g.row.size(); ++j) {
        std::uint32_t a = g.row[j], b = g.row[j + 1];
        const std::uint32_t aEnd = g.row[j + 1] - 1, bEnd = g.row[j + 2] - 1;
        while (a < aEnd || b < bEnd) {
            if (a < aEnd && (b == bEnd || g.s[a + 1] <= g.s[b + 1])) {
                out.insert(out.end(), {a, a + 1, b});
                ++a;
            } else {
                out.insert(out.end(), {a, b + 1, b});
                ++b;
            }
        }
    }
    return out;
}
