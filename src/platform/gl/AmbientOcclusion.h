#pragma once
// Baked ambient occlusion for the static geometry: how much of the sky over a surface point the
// static boxes around it hide. Every box is its object's unit cube under its world matrix. Each
// point casts a fixed fan of rays over its hemisphere (denser towards the normal, so the average
// is weighted like diffuse light); a ray blocked at distance t counts 1 - t / radius, so only
// things within the radius darken. Big faces are cut into a grid whose lines gather where an
// occluder stands near the face (at its outline and in steps around it), so that corners and feet
// get shading while a bare wall stays two triangles. Results are kept between rebuilds keyed by
// everything they depend on (the face and the boxes near it), so a rebuild after a door opens
// or an item is taken casts rays only where something near changed. No GL here: the renderer
// feeds it matrices and takes numbers. The rays of a bake may be shared out among a few
// threads (BakeWorkers); every point's value is worked out alone, so the result is the same
// whatever their number.
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/objects/Math.h"

// A few threads that share out a run of independent jobs; the thread asking works too. With a
// count of 1 there are no threads and every job runs inline.
class BakeWorkers {
public:
    // count: the threads taking part, the caller included.
    explicit BakeWorkers(int count);
    ~BakeWorkers();
    BakeWorkers(const BakeWorkers&) = delete;
    BakeWorkers& operator=(const BakeWorkers&) = delete;

    int count() const { return count_; }
    // Runs job(begin, end, worker) over [0, n) in slices and returns once every slice is done;
    // worker (0 .. count - 1) names the thread, for scratch of its own. Not reentrant.
    void Run(std::size_t n, const std::function<void(std::size_t, std::size_t, int)>& job);
    // One fewer than the cores (the main thread keeps one), at most 4, at least 1; 1 where
    // there are no threads.
    static int DefaultCount();

private:
    void Work(int worker);
    void Share(int worker);

    int count_ = 1;
    std::vector<std::thread> threads_;
    std::mutex mutex_;
    std::condition_variable wake_, done_;
    const std::function<void(std::size_t, std::size_t, int)>* job_ = nullptr;
    std::size_t size_ = 0, next_ = 0, finished_ = 0, slice_ = 1;
    unsigned long long round_ = 0;
    bool quit_ = false;
};

class OcclusionField {
public:
    struct Settings {
        float radius = 0.5f;      // occluders farther than this (metres) hide nothing
        float cell = 0.25f;       // largest step of a face's grid near an occluder
        float minStep = 0.04f;    // grid lines closer than this merge
        float spacing = 0.1f;     // a face's grid has at most one line per this on average
        int maxLines = 40;        // and at most this many per direction; denser grids merge more
        float tolerance = 0.04f;  // points where the shade runs straight within this are dropped
        int rays = 24;
    };
    // A parallelogram: a corner, its two edges (world units) and its outward unit normal.
    struct Face {
        Vec3 origin, u, v, normal;
    };
    // The face as rows across v; each row holds its own points along u, so that detail near one
    // thing stays near it. Neighbouring rows are joined by triangles between all their points.
    struct FaceShade {
        std::vector<float> t;            // the rows as fractions of v, 0 and 1 included
        std::vector<std::uint32_t> row;  // row j's points are [row[j], row[j + 1])
        std::vector<float> s;            // each point's place as a fraction of u (0 and 1 in every row)
        std::vector<float> value;        // each point's visibility: 1 open, 0 enclosed
    };
    struct Stats {
        long long points = 0;        // points whose rays were cast, over the field's life
        long long computed = 0;      // faces and meshes worked out
        long long reused = 0;        // taken from an earlier rebuild
        std::size_t occluders = 0;   // boxes of the current rebuild
        std::size_t remembered = 0;  // points kept for the next rebuild, as of the last End
    };

    OcclusionField() : OcclusionField(Settings{}) {}
    explicit OcclusionField(Settings settings);

    // Starts a rebuild against these boxes. Boxes that are flat in some direction or not finite
    // hide nothing. A box marked round stands for a round solid: it shades faces but not the
    // points of other round solids (a bush's balls and its pot would darken each other in
    // blotches where their boxes overlap and their surfaces do not).
    void Begin(const std::vector<Mat4>& boxes, const std::vector<bool>& round = {});
    // The grid and visibility of a face; self is the box the face belongs to (it casts nothing on
    // its own faces), -1 for none. The reference holds until End.
    const FaceShade& Shade(const Face& face, int self);
    // Visibility at each point of a mesh with its outward unit normal (zero normals: 1); a round
    // mesh is not shaded by round boxes.
    const std::vector<float>& ShadePoints(const std::vector<Vec3>& points, const std::vector<Vec3>& normals, int self,
                                          bool round = false);
    // Ends the rebuild: results nobody asked for since Begin are dropped, and so are the boxes.
    void End();

    // Many faces and meshes at once: queue them (each gets a number), Bake them (on the
    // workers, if given), then read each by its number until End. Shade and ShadePoints are
    // one request baked alone. Requests with the same inputs share one result.
    int Queue(const Face& face, int self);
    int QueuePoints(std::vector<Vec3> points, std::vector<Vec3> normals, int self, bool round = false);
    void Bake(BakeWorkers* workers = nullptr);
    const FaceShade& ShadeOf(int request) const;
    const std::vector<float>& PointsOf(int request) const;

    // The triangles joining a shade's points, as indices into its points, counter-clockwise in
    // (s, t): each pair of rows is zipped, every step along either row making a triangle with
    // the other row's current point.
    static std::vector<std::uint32_t> Triangles(const FaceShade& shade);

    // Visibility of one point, every box but self considered (tests and probes; between Begin
    // and End).
    float At(Vec3 point, Vec3 normal, int self) const;

    const Stats& stats() const { return stats_; }
    const Settings& settings() const { return settings_; }

private:
    struct Box {
        Mat4 inverse;
        Vec3 centre, axes[3];  // half extents as world vectors
        Vec3 lo, hi;           // world bounds
        float reach = 0;       // distance from the centre to the farthest corner
        float inside[3]{};     // a point nearer the centre than this on every axis is well inside
        bool solid = false;
        bool round = false;
    };
    struct Entry {
        FaceShade face;
        std::vector<float> values;
        long long used = 0;
        int pending = -1;  // the request of this bake working it out
    };
    // What one thread needs while it casts, and the boxes reaching each point it looked at.
    struct Scratch {
        std::vector<int> reaching;
        std::vector<float> rays;  // the rays' directions and how far each got
        std::vector<int> lists;
    };
    struct Request {
        bool face = false;
        Face shape{};
        std::vector<Vec3> points, normals;
        int self = -1;
        bool round = false;
        Entry* entry = nullptr;
        bool fresh = false;                  // worked out in this bake (else taken from the entry)
        std::vector<float> ss, ts;           // a face's grid
        std::size_t firstJob = 0, jobs = 0;  // its points among the jobs
        std::vector<int> candidates;         // the boxes its points may see
    };
    // One point of a bake: where it is, which request's candidates it looks at, and what it got.
    static constexpr std::uint32_t kNone = ~0u;
    struct Job {
        Vec3 o, normal;
        int request = -1;  // -1: nothing to do, it stays open
        float value = 1;
        std::uint64_t key = 0;       // 0: nothing reaches it
        bool cast = false;           // not remembered: its rays are cast
        std::uint32_t same = kNone;  // an earlier job of the same point, whose value it takes
        int worker = 0;              // whose scratch lists the boxes reaching it
        std::uint32_t list = 0, count = 0;
        std::uint32_t from = 0, candidates = 0;  // the boxes it may see, in lists_
    };

    // Boxes whose bounds meet [lo, hi], self left out, sorted.
    void Near(Vec3 lo, Vec3 hi, int self, std::vector<int>& out, bool skipRound = false) const;
    // The candidates that can stop a ray from the point (lifted off the surface) within the
    // radius: close enough and not wholly behind its surface.
    void Reaching(Vec3 o, Vec3 normal, const int* from, const int* to, std::vector<int>& out) const;
    float Cast(Vec3 o, Vec3 normal, const std::vector<int>& near, Scratch& scratch) const;
    float Visibility(Vec3 point, Vec3 normal, const std::vector<int>& candidates, Scratch& scratch) const;
    // A job's value is remembered between rebuilds per point, keyed by the point and the boxes
    // that reach it, so that a face cut anew because something moved at one end casts rays only
    // near it. Finds the job's key and boxes and looks it up; reads the memory only.
    void Look(Job& job, Scratch& scratch, int worker) const;
    // A request's entry in the memory; when it is new, its grid and its points among the jobs.
    void PrepareFace(Request& q, int index);
    void PreparePoints(Request& q, int index);
    void Thin(const std::vector<float>& s, const std::vector<float>& t, const std::vector<float>& grid,
              FaceShade& out) const;
    std::uint64_t KeyOf(std::uint64_t seed, const std::vector<int>& candidates) const;
    // Grid lines over [0, length] (as fractions) for occluders spanning [from, to] along it, and
    // the plain lines given.
    std::vector<float> Lines(float length, const std::vector<float>& from, const std::vector<float>& to,
                             const std::vector<float>& plain) const;

    Settings settings_;
    std::vector<Vec3> fan_;                  // ray directions about +z
    std::vector<float> fanX_, fanY_, fanZ_;  // the same by component
    std::vector<Box> boxes_;
    std::vector<int> large_;  // boxes too big for the grid, always looked at
    std::unordered_map<std::uint64_t, std::vector<int>> grid_;
    float gridCell_ = 1.0f;
    std::vector<std::uint64_t> boxKeys_;  // each box's place, for the memory's keys
    std::vector<Request> requests_;       // since Begin; their results hold until End
    std::size_t baked_ = 0;               // requests_ before this are baked
    std::vector<Job> jobs_;
    std::vector<int> lists_;                                      // the jobs' candidates, a run each
    std::vector<std::pair<std::uint64_t, std::uint32_t>> casts_;  // key, job
    std::vector<Scratch> scratch_;
    mutable std::vector<unsigned> stamp_;
    mutable unsigned stampNow_ = 0;
    std::unordered_map<std::uint64_t, Entry> cache_;
    // Each point's visibility by its key, kept flat (a key, a value and a mark a point): there
    // are tens of thousands of them between rebuilds.
    class PointMemory {
    public:
        // The value remembered for key, or null. Safe from many threads while nothing is filed.
        const float* Find(std::uint64_t key) const;
        // Marks key as used in this rebuild, filing value unless it is there; true if it was not.
        bool File(std::uint64_t key, float value);
        // Forgets what was not used since the last time, and starts counting anew.
        void DropUnused();
        std::size_t size() const { return count_; }

    private:
        std::size_t Slot(std::uint64_t key) const;
        void Grow(std::size_t capacity);

        std::vector<std::uint64_t> keys_;  // 0: an empty slot
        std::vector<float> values_;
        std::vector<unsigned char> used_;
        std::size_t count_ = 0;
    };
    PointMemory points_;
    long long rebuild_ = 0;
    Stats stats_;
};
