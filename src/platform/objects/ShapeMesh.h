#pragma once
// Triangle meshes of the solids a BoxRenderer can draw, built on the CPU so that the renderer
// can batch them with the static geometry. Every solid fits the cube [-0.5, 0.5]^3 of its
// object's space, except the rounded box, which is built at its final size (its edge radius
// must not stretch with the scale). Triangles wind like the renderer's cube: counter-clockwise
// seen from outside in the engine's left-handed space.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/objects/BoxRenderer.h"
#include "platform/objects/Math.h"

struct ShapeVertex {
    Vec3 position;
    Vec3 normal;  // unit length
    Vec2 uv;
};

struct ShapeMesh {
    std::vector<ShapeVertex> vertices;
    std::vector<std::uint32_t> indices;
};

namespace ShapeMeshes {

// Round solids are divided into this many slices about their axis.
constexpr int kSegments = 20;
// A lathe profile may hold at most this many points.
constexpr std::size_t kMaxProfile = 48;

// Checks a lathe outline; "" when usable, otherwise what a usable one would be.
std::string CheckProfile(const std::vector<Vec2>& profile);

// The cylinder's outline: straight sides with both ends closed.
std::vector<Vec2> CylinderProfile();
// A half circle from the bottom pole to the top pole.
std::vector<Vec2> SphereProfile();

// The outline turned about y; ends with a radius above zero are closed with a flat disc, unless
// the outline ends where it began (a ring).
// An unusable profile gives an empty mesh.
ShapeMesh Lathe(const std::vector<Vec2>& profile, int segments = kSegments);

// A box of `size` centred on the origin whose edges and corners are rounded with `radius`
// (clamped to half the smallest side).
ShapeMesh RoundedBox(Vec3 size, float radius);

}  // namespace ShapeMeshes
