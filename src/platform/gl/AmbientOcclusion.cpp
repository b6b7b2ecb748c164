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
// Fewer points than this are cast by the thread asking: waking the others would cost more.
constexpr std::size_t kJobsWorthSharing = 48;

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

// Empties a container and gives back its memory (assigning {} to a vector keeps it).
template <typename C>
void Release(C& c) {
    C().swap(c);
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

// A ray that runs through a box for less than this only grazes it.
constexpr float kGraze = 1e-5f;

// Two unit vectors completing n to a frame.
void Frame(Vec3 n, Vec3& a, Vec3& b) {
    const Vec3 helper = std::abs(n.y) < 0.9f ? Vec3{0, 1, 0} : Vec3{1, 0, 0};
    a = Normalized(Cross(helper, n));
    b = Cross(n, a);
}

}  // namespace

BakeWorkers::BakeWorkers(int count) : count_(std::max(1, count)) {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    count_ = 1;  // no threads in this build
#endif
    for (int w = 1; w < count_; ++w) threads_.emplace_back([this, w] { Work(w); });
}

BakeWorkers::~BakeWorkers() {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        quit_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : threads_) t.join();
}

int BakeWorkers::DefaultCount() {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    return 1;
#else
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(cores - 1, 1, 4);
#endif
}

void BakeWorkers::Run(std::size_t n, const std::function<void(std::size_t, std::size_t, int)>& job) {
    if (n == 0) return;
    if (threads_.empty()) return job(0, n, 0);
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        job_ = &job;
        size_ = n;
        next_ = finished_ = 0;
        // Slices small enough that a thread slowed by the machine does not hold up the rest.
        slice_ = std::max<std::size_t>(1, n / (static_cast<std::size_t>(count_) * 8));
        ++round_;
    }
    wake_.notify_all();
    Share(0);
    // Done when every slice is: a thread that wakes late finds nothing left and is not waited
    // for (on a busy machine it may not run for a while).
    std::unique_lock<std::mutex> lock(mutex_);
    done_.wait(lock, [this] { return finished_ == size_; });
    job_ = nullptr;
    size_ = next_ = finished_ = 0;
}

void BakeWorkers::Share(int worker) {
    std::unique_lock<std::mutex> lock(mutex_);
    while (next_ < size_) {
        const std::size_t begin = next_, end = next_ = std::min(size_, next_ + slice_);
        const std::function<void(std::size_t, std::size_t, int)>* job = job_;
        lock.unlock();
        (*job)(begin, end, worker);
        lock.lock();
        finished_ += end - begin;
        if (finished_ == size_) done_.notify_all();
    }
}

void BakeWorkers::Work(int worker) {
    unsigned long long seen = 0;
    for (;;) {
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [&] { return quit_ || round_ != seen; });
            if (quit_) return;
            seen = round_;
        }
        Share(worker);
    }
}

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
        fanX_.push_back(fan_.back().x), fanY_.push_back(fan_.back().y), fanZ_.push_back(fan_.back().z);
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
        // How far inside its own cube a point must lie for every ray from it to start inside:
        // a unit step in the world moves it at most a row's length along that axis.
        for (int a = 0; a < 3; ++a)
            b.inside[a] =
                0.5f - 2 * kGraze *
                           std::sqrt(b.inverse.m[a] * b.inverse.m[a] + b.inverse.m[4 + a] * b.inverse.m[4 + a] +
                                     b.inverse.m[8 + a] * b.inverse.m[8 + a]);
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
    // A box's key is its place: what every ray against it depends on.
    boxKeys_.assign(boxes_.size(), 0);
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        std::uint64_t h = 0xcbf29ce484222325ull;
        Mix(h, &boxes_[i].centre, sizeof boxes_[i].centre);
        Mix(h, boxes_[i].axes, sizeof boxes_[i].axes);
        boxKeys_[i] = h;
    }
    requests_.clear();
    baked_ = 0;
    stamp_.assign(boxes_.size(), 0);
    stampNow_ = 0;
    stats_.occluders = boxes_.size();
}

void OcclusionField::End() {
    // Between rebuilds a field holds only its results: the boxes are given again at Begin.
    Release(requests_);
    baked_ = 0;
    Release(boxes_), Release(boxKeys_), Release(large_), Release(grid_), Release(stamp_);
    for (auto it = cache_.begin(); it != cache_.end();) {
        if (it->second.used != rebuild_)
            it = cache_.erase(it);
        else
            ++it;
    }
    points_.DropUnused();
    stats_.remembered = points_.size();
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

void OcclusionField::Reaching(Vec3 o, Vec3 normal, const int* from, const int* to, std::vector<int>& out) const {
    const float r = settings_.radius;
    out.clear();
    for (const int* c = from; c != to; ++c) {
        const int i = *c;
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

float OcclusionField::Cast(Vec3 o, Vec3 normal, const std::vector<int>& near, Scratch& scratch) const {
    const float r = settings_.radius;
    Vec3 a, c;
    Frame(normal, a, c);
    // Box by box, every ray at once (the compiler runs several rays a step): each ray keeps the
    // nearest box it met so far, and meets the boxes in the order given, so the result is what
    // one ray after another would give. In a box's own space a ray is a sum of the frame's
    // three vectors; rays that pass by the box's bounding sphere, or meet it beyond what they
    // met already, miss it.
    const std::size_t rays = fan_.size();
    scratch.rays.resize(rays * 5);
    float* __restrict dx = scratch.rays.data();
    float* __restrict dy = dx + rays;
    float* __restrict dz = dy + rays;
    float* __restrict nearest = dz + rays;
    float* __restrict passes = nearest + rays;
    const float* __restrict fx = fanX_.data();
    const float* __restrict fy = fanY_.data();
    const float* __restrict fz = fanZ_.data();
    for (std::size_t i = 0; i < rays; ++i) {
        const Vec3 d = a * fx[i] + c * fy[i] + normal * fz[i];
        dx[i] = d.x, dy[i] = d.y, dz[i] = d.z, nearest[i] = r;
    }
    for (int k : near) {
        const Box& b = boxes_[static_cast<std::size_t>(k)];
        const Vec3 w = b.centre - o;
        const Vec3 p = b.inverse.MultiplyPoint(o);
        // A point well inside a box sees nothing at all (under a crate, inside a wall).
        if (std::abs(p.x) < b.inside[0] && std::abs(p.y) < b.inside[1] && std::abs(p.z) < b.inside[2]) return 0;
        const Vec3 la = b.inverse.MultiplyVector(a), lc = b.inverse.MultiplyVector(c),
                   ln = b.inverse.MultiplyVector(normal);
        const float ww = Dot(w, w), reach = b.reach * 1.001f + 1e-4f;
        // First which rays come near the box at all: often none do.
        int coming = 0;
        for (std::size_t i = 0; i < rays; ++i) {
            const float along = w.x * dx[i] + w.y * dy[i] + w.z * dz[i];
            const bool by = (along + reach < 0) | (along - reach > nearest[i]) | (ww - along * along > reach * reach);
            passes[i] = by ? 0.0f : 1.0f;
            coming += !by;
        }
        if (coming == 0) continue;
        for (std::size_t i = 0; i < rays; ++i) {
            const float far = nearest[i];
            const bool by = passes[i] == 0;
            // Where the ray enters the cube [-0.5, 0.5]^3 within far: a slab per axis. A ray
            // along a slab misses if it starts outside it; one that only grazes the cube (it
            // starts on a side and leaves at once, as where a floor meets a wall) misses.
            float t0 = 0, t1 = far;
            bool miss = by;
            auto slab = [&](float oa, float da) {
                const bool flat = std::abs(da) < 1e-12f;
                miss |= flat & ((oa < -0.5f) | (oa > 0.5f));
                const float n = (-0.5f - oa) / da, f = (0.5f - oa) / da;
                const float lo = n > f ? f : n, hi = n > f ? n : f;
                t0 = flat ? t0 : (t0 < lo ? lo : t0);
                t1 = flat ? t1 : (hi < t1 ? hi : t1);
            };
            slab(p.x, la.x * fx[i] + lc.x * fy[i] + ln.x * fz[i]);
            slab(p.y, la.y * fx[i] + lc.y * fy[i] + ln.y * fz[i]);
            slab(p.z, la.z * fx[i] + lc.z * fy[i] + ln.z * fz[i]);
            const bool hit = !miss & (t1 - t0 > kGraze) & (t0 < far);
            nearest[i] = hit ? t0 : far;
        }
    }
    float hidden = 0;
    for (std::size_t i = 0; i < rays; ++i) hidden += 1 - nearest[i] / r;
    return std::clamp(1 - hidden / static_cast<float>(rays), 0.0f, 1.0f);
}

float OcclusionField::Visibility(Vec3 point, Vec3 normal, const std::vector<int>& candidates, Scratch& scratch) const {
    const Vec3 o = point + normal * kLift;
    Reaching(o, normal, candidates.data(), candidates.data() + candidates.size(), scratch.reaching);
    return scratch.reaching.empty() ? 1.0f : Cast(o, normal, scratch.reaching, scratch);
}

void OcclusionField::Look(Job& job, Scratch& scratch, int worker) const {
    if (job.request < 0) return;
    const auto first = scratch.lists.size();
    const int* from = lists_.data() + job.from;
    Reaching(job.o, job.normal, from, from + job.candidates, scratch.reaching);
    if (scratch.reaching.empty()) return;
    std::uint64_t h = 0x84222325cbf29ce4ull;
    Mix(h, &job.o, sizeof job.o);
    Mix(h, &job.normal, sizeof job.normal);
    job.key = KeyOf(h, scratch.reaching);
    if (const float* v = points_.Find(job.key)) {
        job.value = *v;
        return;
    }
    job.cast = true;
    job.worker = worker;
    job.list = static_cast<std::uint32_t>(first);
    job.count = static_cast<std::uint32_t>(scratch.reaching.size());
    scratch.lists.insert(scratch.lists.end(), scratch.reaching.begin(), scratch.reaching.end());
}

float OcclusionField::At(Vec3 point, Vec3 normal, int self) const {
    const Vec3 n = Normalized(normal);
    if (Length(n) < 0.5f) return 1;
    const Vec3 reach{settings_.radius + kLift, settings_.radius + kLift, settings_.radius + kLift};
    std::vector<int> candidates;
    Near(point - reach, point + reach, self, candidates);
    Scratch scratch;
    return Visibility(point, n, candidates, scratch);
}

std::uint64_t OcclusionField::KeyOf(std::uint64_t seed, const std::vector<int>& candidates) const {
    std::uint64_t h = seed;
    for (int i : candidates) Mix(h, &boxKeys_[static_cast<std::size_t>(i)], sizeof(std::uint64_t));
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

void OcclusionField::PrepareFace(Request& q, int index) {
    const Face& face = q.shape;
    const int self = q.self;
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
    q.entry = &e;
    if ((e.used == rebuild_ && e.pending >= 0) || (e.used != 0 && !e.face.t.empty())) {
        e.used = rebuild_;
        ++stats_.reused;
        return;
    }
    e.used = rebuild_;
    e.pending = index;
    q.fresh = true;
    ++stats_.computed;
    // A face no longer than two cells either way (a book, a drawer front) is shaded at its
    // corners.
    const bool small = std::max(lu, lv) <= 2 * settings_.cell;
    q.ss = usable && !small ? Lines(lu, ua, ub, uFill) : std::vector<float>{0, 1};
    q.ts = usable && !small ? Lines(lv, va, vb, vFill) : std::vector<float>{0, 1};
    q.firstJob = jobs_.size();
    if (usable && !kept.empty()) {
        // Each row's points look only at the boxes within reach of the row (a little more, for
        // rounding): the same boxes reach each point, found sooner.
        const float slack = r + 1e-3f;
        for (const float t : q.ts) {
            const Vec3 a = face.origin + face.v * t + n * kLift, b = a + face.u;
            const Vec3 lo = {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
            const Vec3 hi = {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
            const auto from = static_cast<std::uint32_t>(lists_.size());
            for (const int i : kept) {
                const Box& box = boxes_[static_cast<std::size_t>(i)];
                const float dx = std::max({box.lo.x - hi.x, 0.0f, lo.x - box.hi.x});
                const float dy = std::max({box.lo.y - hi.y, 0.0f, lo.y - box.hi.y});
                const float dz = std::max({box.lo.z - hi.z, 0.0f, lo.z - box.hi.z});
                if (dx * dx + dy * dy + dz * dz <= slack * slack) lists_.push_back(i);
            }
            const auto count = static_cast<std::uint32_t>(lists_.size()) - from;
            for (const float s : q.ss) {
                jobs_.push_back({face.origin + face.u * s + face.v * t + n * kLift, n, index});
                jobs_.back().from = from, jobs_.back().candidates = count;
            }
        }
        q.jobs = jobs_.size() - q.firstJob;
    }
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

void OcclusionField::PreparePoints(Request& q, int index) {
    const float r = settings_.radius;
    const std::vector<Vec3>& points = q.points;
    const std::vector<Vec3>& normals = q.normals;
    Vec3 lo{1e30f, 1e30f, 1e30f}, hi{-1e30f, -1e30f, -1e30f};
    for (const Vec3& p : points) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    std::vector<int> candidates;
    if (!points.empty() && Finite(lo) && Finite(hi))
        Near(lo - Vec3{r, r, r}, hi + Vec3{r, r, r}, q.self, candidates, q.round);
    std::uint64_t seed = 1469598103934665603ull ^ 0x9e3779b97f4a7c15ull;
    Mix(seed, points.data(), points.size() * sizeof(Vec3));
    Mix(seed, normals.data(), normals.size() * sizeof(Vec3));
    const std::uint64_t key = KeyOf(seed, candidates);
    Entry& e = cache_[key];
    q.entry = &e;
    if ((e.used == rebuild_ && e.pending >= 0) || (e.used != 0 && e.values.size() == points.size())) {
        e.used = rebuild_;
        ++stats_.reused;
        return;
    }
    e.used = rebuild_;
    e.pending = index;
    q.fresh = true;
    ++stats_.computed;
    e.values.assign(points.size(), 1.0f);
    if (candidates.empty()) return;
    q.firstJob = jobs_.size();
    const auto from = static_cast<std::uint32_t>(lists_.size());
    lists_.insert(lists_.end(), candidates.begin(), candidates.end());
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec3 n = i < normals.size() ? Normalized(normals[i]) : Vec3{};
        // No normal, no shading: the job does nothing and stays open.
        const bool shaded = Length(n) >= 0.5f;
        jobs_.push_back({points[i] + n * kLift, n, shaded ? index : -1});
        jobs_.back().from = from, jobs_.back().candidates = static_cast<std::uint32_t>(candidates.size());
    }
    q.jobs = points.size();
}

int OcclusionField::Queue(const Face& face, int self) {
    Request q;
    q.face = true;
    q.shape = face;
    q.self = self;
    requests_.push_back(std::move(q));
    return static_cast<int>(requests_.size() - 1);
}

int OcclusionField::QueuePoints(std::vector<Vec3> points, std::vector<Vec3> normals, int self, bool round) {
    Request q;
    q.points = std::move(points);
    q.normals = std::move(normals);
    q.self = self;
    q.round = round;
    requests_.push_back(std::move(q));
    return static_cast<int>(requests_.size() - 1);
}

void OcclusionField::Bake(BakeWorkers* workers) {
    jobs_.clear();
    lists_.clear();
    const std::size_t first = baked_;
    for (std::size_t k = first; k < requests_.size(); ++k) {
        Request& q = requests_[k];
        if (q.face)
            PrepareFace(q, static_cast<int>(k));
        else
            PreparePoints(q, static_cast<int>(k));
    }
    baked_ = requests_.size();
    // Each job reads what is shared and writes only itself (and its thread's scratch): any
    // split gives the same values. First every point finds the boxes that reach it and looks
    // in the memory; of the points not there, each distinct one is cast once; then all of it
    // is remembered in order.
    const int threads = workers && jobs_.size() >= kJobsWorthSharing ? workers->count() : 1;
    if (scratch_.size() < static_cast<std::size_t>(threads)) scratch_.resize(static_cast<std::size_t>(threads));
    for (Scratch& s : scratch_) s.lists.clear();
    auto share = [&](std::size_t n, auto&& each) {
        if (threads > 1)
            workers->Run(n, [&](std::size_t begin, std::size_t end, int worker) {
                for (std::size_t k = begin; k < end; ++k) each(k, worker);
            });
        else
            for (std::size_t k = 0; k < n; ++k) each(k, 0);
    };
    share(jobs_.size(),
          [this](std::size_t k, int worker) { Look(jobs_[k], scratch_[static_cast<std::size_t>(worker)], worker); });
    // Equal points (a solid's seam, a corner two requests share) are cast once, by the first.
    casts_.clear();
    for (std::size_t k = 0; k < jobs_.size(); ++k)
        if (jobs_[k].cast) casts_.push_back({jobs_[k].key, static_cast<std::uint32_t>(k)});
    std::sort(casts_.begin(), casts_.end());
    std::size_t distinct = 0;
    for (std::size_t i = 0; i < casts_.size(); ++i) {
        if (i > 0 && casts_[i].first == casts_[i - 1].first) {
            jobs_[casts_[i].second].same = casts_[distinct - 1].second;
            jobs_[casts_[i].second].cast = false;
        } else {
            casts_[distinct++] = casts_[i];
        }
    }
    casts_.resize(distinct);
    share(casts_.size(), [this](std::size_t i, int worker) {
        Job& job = jobs_[casts_[i].second];
        const std::vector<int>& lists = scratch_[static_cast<std::size_t>(job.worker)].lists;
        Scratch& own = scratch_[static_cast<std::size_t>(worker)];
        own.reaching.assign(lists.begin() + job.list, lists.begin() + job.list + job.count);
        job.value = Cast(job.o, job.normal, own.reaching, own);
    });
    for (Job& job : jobs_) {
        if (job.key == 0) continue;
        if (job.same != kNone) job.value = jobs_[job.same].value;
        if (points_.File(job.key, job.value)) ++stats_.points;
    }
    for (std::size_t k = first; k < requests_.size(); ++k) {
        Request& q = requests_[k];
        if (!q.fresh) continue;
        Entry& e = *q.entry;
        if (q.face) {
            std::vector<float> grid(q.ss.size() * q.ts.size(), 1.0f);
            for (std::size_t i = 0; i < q.jobs; ++i) grid[i] = jobs_[q.firstJob + i].value;
            Thin(q.ss, q.ts, grid, e.face);
        } else {
            for (std::size_t i = 0; i < q.jobs; ++i) e.values[i] = jobs_[q.firstJob + i].value;
        }
        e.pending = -1;
        Release(q.points), Release(q.normals), Release(q.ss), Release(q.ts);
    }
    // A field is kept per part between rebuilds: what a bake needed only while it ran goes.
    Release(jobs_), Release(casts_), Release(scratch_), Release(lists_);
}

std::size_t OcclusionField::PointMemory::Slot(std::uint64_t key) const {
    const std::size_t mask = keys_.size() - 1;
    std::size_t i = static_cast<std::size_t>(key ^ (key >> 29)) & mask;
    while (keys_[i] != 0 && keys_[i] != key) i = (i + 1) & mask;
    return i;
}

const float* OcclusionField::PointMemory::Find(std::uint64_t key) const {
    if (key == 0 || keys_.empty()) return nullptr;
    const std::size_t i = Slot(key);
    return keys_[i] == key ? &values_[i] : nullptr;
}

bool OcclusionField::PointMemory::File(std::uint64_t key, float value) {
    if (key == 0) return false;
    // At most three quarters full, so that a probe stays short.
    if (4 * (count_ + 1) > 3 * keys_.size()) Grow(std::max<std::size_t>(64, 2 * keys_.size()));
    const std::size_t i = Slot(key);
    used_[i] = 1;
    if (keys_[i] == key) return false;
    keys_[i] = key;
    values_[i] = value;
    ++count_;
    return true;
}

void OcclusionField::PointMemory::Grow(std::size_t capacity) {
    std::vector<std::uint64_t> keys(capacity, 0);
    std::vector<float> values(capacity);
    std::vector<unsigned char> used(capacity, 0);
    keys.swap(keys_), values.swap(values_), used.swap(used_);
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (keys[i] != 0) {
            const std::size_t j = Slot(keys[i]);
            keys_[j] = keys[i], values_[j] = values[i], used_[j] = used[i];
        }
}

void OcclusionField::PointMemory::DropUnused() {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < keys_.size(); ++i) kept += keys_[i] != 0 && used_[i];
    std::vector<std::uint64_t> keys;
    std::vector<float> values;
    std::vector<unsigned char> used;
    keys.swap(keys_), values.swap(values_), used.swap(used_);
    count_ = 0;
    if (kept == 0) return;
    // Sized for what is kept, so that the memory shrinks with it.
    std::size_t capacity = 64;
    while (4 * kept > 3 * capacity) capacity *= 2;
    keys_.assign(capacity, 0), values_.assign(capacity, 0), used_.assign(capacity, 0);
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (keys[i] != 0 && used[i]) {
            const std::size_t j = Slot(keys[i]);
            keys_[j] = keys[i], values_[j] = values[i];
            ++count_;
        }
}

const OcclusionField::FaceShade& OcclusionField::ShadeOf(int request) const {
    static const FaceShade kNone{};
    const auto k = static_cast<std::size_t>(request);
    return request >= 0 && k < baked_ && requests_[k].entry ? requests_[k].entry->face : kNone;
}

const std::vector<float>& OcclusionField::PointsOf(int request) const {
    static const std::vector<float> kNone;
    const auto k = static_cast<std::size_t>(request);
    return request >= 0 && k < baked_ && requests_[k].entry ? requests_[k].entry->values : kNone;
}

const OcclusionField::FaceShade& OcclusionField::Shade(const Face& face, int self) {
    const int request = Queue(face, self);
    Bake();
    return ShadeOf(request);
}

const std::vector<float>& OcclusionField::ShadePoints(const std::vector<Vec3>& points, const std::vector<Vec3>& normals,
                                                      int self, bool round) {
    const int request = QueuePoints(points, normals, self, round);
    Bake();
    return PointsOf(request);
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
