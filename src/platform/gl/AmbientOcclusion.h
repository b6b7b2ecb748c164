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
// feeds it matrices and takes numbers.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/objects/Math.h"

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
        long long points = 0;       // points whose rays were cast, over the field's life
        long long computed = 0;     // faces and meshes worked out
        long long reused = 0;       // taken from an earlier rebuild
        std::size_t occluders = 0;  // boxes of the current rebuild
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
    // Ends the rebuild: results nobody asked for since Begin are dropped.
    void End();

    // The triangles joining a shade's points, as indices into its points, counter-clockwise in
    // (s, t): each pair of rows is zipped, every step along either row making a triangle with
    // the other row's current point.
    static std::vector<std::uint32_t> Triangles(const FaceShade& shade);

    // Visibility of one point, every box but self considered (tests and probes).
    float At(Vec3 point, Vec3 normal, int self) const;

    const Stats& stats() const { return stats_; }
    const Settings& settings() const { return settings_; }

private:
    struct Box {
        Mat4 inverse;
        Vec3 centre, axes[3];  // half extents as world vectors
        Vec3 lo, hi;           // world bounds
        float reach = 0;       // distance from the centre to the farthest corner
        bool solid = false;
        bool round = false;
    };
    struct Entry {
        FaceShade face;
        std::vector<float> values;
        long long used = 0;
    };

    // Boxes whose bounds meet [lo, hi], self left out, sorted.
    void Near(Vec3 lo, Vec3 hi, int self, std::vector<int>& out, bool skipRound = false) const;
    // The candidates that can stop a ray from the point (lifted off the surface) within the
    // radius: close enough and not wholly behind its surface.
    void Reaching(Vec3 o, Vec3 normal, const std::vector<int>& candidates, std::vector<int>& out) const;
    float Cast(Vec3 o, Vec3 normal, const std::vector<int>& near) const;
    float Visibility(Vec3 point, Vec3 normal, const std::vector<int>& candidates) const;
    // Visibility kept between rebuilds per point, keyed by the point and the boxes that reach it,
    // so that a face cut anew because something moved at one end casts rays only near it.
    float Remembered(Vec3 point, Vec3 normal, const std::vector<int>& candidates);
    void Thin(const std::vector<float>& s, const std::vector<float>& t, const std::vector<float>& grid,
              FaceShade& out) const;
    std::uint64_t KeyOf(std::uint64_t seed, const std::vector<int>& candidates) const;
    // Grid lines over [0, length] (as fractions) for occluders spanning [from, to] along it, and
    // the plain lines given.
    std::vector<float> Lines(float length, const std::vector<float>& from, const std::vector<float>& to,
                             const std::vector<float>& plain) const;

    Settings settings_;
    std::vector<Vec3> fan_;  // ray directions about +z
    std::vector<Box> boxes_;
    std::vector<int> large_;  // boxes too big for the grid, always looked at
    std::unordered_map<std::uint64_t, std::vector<int>> grid_;
    float gridCell_ = 1.0f;
    mutable std::vector<int> scratch_;
    // A candidate as one point sees it: the point and its frame in the box's own space, and
    // where the box's bounding sphere lies from the point.
    struct Local {
        Vec3 o, a, c, n, w;
        float ww, reach;
    };
    mutable std::vector<Local> locals_;
    mutable std::vector<unsigned> stamp_;
    mutable unsigned stampNow_ = 0;
    std::unordered_map<std::uint64_t, Entry> cache_;
    struct PointEntry {
        float value = 1;
        long long used = 0;
    };
    std::unordered_map<std::uint64_t, PointEntry> points_;
    long long rebuild_ = 0;
    Stats stats_;
};
