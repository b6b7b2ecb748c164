#pragma once
// The static geometry cut into parts with bounds, so that a view draws only the parts that reach
// it and a change rebuilds only the parts near it. A renderer goes in a cell of a loose grid
// whose cells double in size level by level: the smallest level whose cells are at least as large
// as the renderer, the cell its centre lies in. A part's bounds then stay within twice its cell,
// whatever the number of renderers. No GL here: the renderer and the tests share it.
#include <cstdint>
#include <vector>

#include "platform/objects/Math.h"
#include "platform/objects/Ref.h"

class Camera;
class Component;

// An axis-aligned box in world space; empty until something is added.
struct Bounds {
    Vec3 lo{1e30f, 1e30f, 1e30f}, hi{-1e30f, -1e30f, -1e30f};

    bool Empty() const { return lo.x > hi.x || lo.y > hi.y || lo.z > hi.z; }
    void Add(Vec3 p);
    void Add(const Bounds& b);
    Vec3 Centre() const { return (lo + hi) * 0.5f; }
    // Whether the two meet once this one is grown by margin on every side.
    bool Meets(const Bounds& b, float margin = 0) const;
    // How far p is from the nearest point of the box (0 inside it; huge when it is empty).
    float DistanceTo(Vec3 p) const;
};

// The unit cube [-0.5, 0.5]^3 under m, as the world sees it.
Bounds CubeBounds(const Mat4& m);
// What a static renderer draws (a box renderer's solid lies within its object's unit cube; a
// quad is the cube's middle slice); empty for anything else.
Bounds RendererBounds(const Component& c);

// The view and projection the world is drawn with: GL clip space (z forward into -1..1) for a
// viewport of this aspect.
Mat4 WorldViewProjection(const Camera& cam, float aspect);

// The six planes of a view-projection matrix, facing inwards.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProj);
    // False only when the box lies wholly outside one plane: never drops what shows, and may
    // keep a box that passes by a corner of the view.
    bool Reaches(const Bounds& b) const;
    // The same for a ball (the planes are of unit length, so a distance is a distance).
    bool ReachesBall(Vec3 centre, float radius) const;

private:
    float planes_[6][4];
};

struct StaticPart {
    std::uint64_t cell = 0;    // the grid cell (level included) it stands for
    std::vector<int> members;  // indices into the renderers it was planned from, in their order
    Bounds bounds;             // everything its members draw
};

// The parts of these renderers (a null or empty one goes nowhere), in the order of their first
// member; partOf[i] is renderer i's part, -1 for none.
std::vector<StaticPart> PlanStaticParts(const std::vector<Ref<Component>>& renderers, std::vector<int>& partOf,
                                        float cell = 1.0f);
