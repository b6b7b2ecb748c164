#include "platform/gl/GlRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <functional>
#include <map>
#include <unordered_set>

#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/gl/GlApi.h"
#include "platform/input/EventSystem.h"
#include "platform/objects/BoxRenderer.h"
#include "platform/objects/Camera.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/QuadRenderer.h"
#include "platform/objects/TextMesh.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

using namespace gl;

// Every member is 4 bytes wide, so the item hashes as plain bytes.
struct GlRenderer::WorldItem {
    float model[16];
    float normal[9];
    float tint[4];
    float uvScale[2];
    std::uint32_t tex;
    std::uint32_t mesh;  // 0 cube, 1 quad, then the solids in shapeMeshes_
    float unlit;
    float coverage;  // the texture is one channel (text)
    float depth;     // distance from the camera, for back-to-front blending
    std::uint32_t transparent;
    std::uint32_t mirrored;  // negative scale: the faces wind the other way
};

namespace {

// World text is seen from afar and close up: rendered larger and mipmapped.
constexpr int kWorldTextPixels = 96;

// All the light a surface catches is worked out at its corners: a box's faces are flat, so the
// sun's share is the same all over each and the occlusion between corners is linear, which the
// interpolation keeps. A software rasteriser then shades a pixel with a texture fetch and two
// multiplies. The clamp stays per pixel (the light interpolated is not clamped); the colour is
// the object's own, the same at every corner, so it is not interpolated at all.
// The UI is drawn with the same programs, unlit, its quads in pixels: a software rasteriser
// builds its triangle set-up for each layout of a fragment shader's inputs, some milliseconds at
// the first frame that needs one, and every program is a few hundred kilobytes of driver state.
const char* kWorldVertex = R"(
in vec3 aPos;
in vec3 aNormal;
in vec2 aUv;
in vec4 aColor;
in float aVisibility;
uniform mat4 uMvp;
uniform mat3 uNormalMat;
uniform vec2 uUvScale;
uniform vec4 uTint;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform float uUnlit;
out vec2 vUv;
out vec3 vLight;
flat out vec4 vColor;
// Where baked occlusion hides the sky it takes most of the ambient light and a little of the
// direct (the light is a direction: a corner still catches some of it).
const float kHiddenAmbient = 0.8;
const float kHiddenDirect = 0.3;
void main() {
    gl_Position = uMvp * vec4(aPos, 1.0);
    vec3 normal = uNormalMat * aNormal;
    float n = length(normal);
    float direct = n > 0.5 ? max(dot(normal / n, -uLightDir), 0.0) : 0.0;
    float hidden = 1.0 - aVisibility;
    vLight = uUnlit < 0.5 && n > 0.5
                 ? uAmbient * (1.0 - kHiddenAmbient * hidden) + uLightColor * (direct * (1.0 - kHiddenDirect * hidden))
                 : vec3(1.0);
    vec4 c = aColor * uTint;
    vColor = vec4(c.rgb * c.a, c.a);
    vUv = aUv * uUvScale;
}
)";

// PLAIN: geometry without a picture (it would sample the white texel); COVERAGE: text, a
// texture of one channel; CUTOUT: see-through.
const char* kWorldFragment = R"(
in vec2 vUv;
in vec3 vLight;
flat in vec4 vColor;
uniform sampler2D uTex;
out vec4 fragColor;
void main() {
#if defined(PLAIN)
    vec4 p = vColor;
#elif defined(COVERAGE)
    vec4 p = texture(uTex, vUv).rrrr * vColor;
#else
    vec4 p = texture(uTex, vUv) * vColor;
#endif
#ifdef CUTOUT
    if (p.a < 0.004) discard;
#endif
    p.rgb *= min(vLight, vec3(1.15));
    fragColor = p;
}
)";

unsigned Compile(GLenum kind, const std::string& source, std::string& error) {
    const unsigned s = glCreateShader(kind);
    const char* src = source.c_str();
    glShaderSource(s, 1, &src, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        error = std::string("shader: ") + log;
        glDeleteShader(s);
        return 0;
    }
    return s;
}

unsigned Link(const std::string& prelude, const char* vs, const char* fs, const std::vector<const char*>& attributes,
              std::string& error) {
    const unsigned v = Compile(GL_VERTEX_SHADER, prelude + vs, error);
    if (!v) return 0;
    const unsigned f = Compile(GL_FRAGMENT_SHADER, prelude + fs, error);
    if (!f) return 0;
    const unsigned p = glCreateProgram();
    glAttachShader(p, v);
    glAttachShader(p, f);
    for (std::size_t i = 0; i < attributes.size(); ++i) glBindAttribLocation(p, static_cast<GLuint>(i), attributes[i]);
    glLinkProgram(p);
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(p, sizeof log, nullptr, log);
        error = std::string("shader link: ") + log;
        glDeleteProgram(p);
        return 0;
    }
    return p;
}

void HashBytes(std::uint64_t& h, const void* data, std::size_t n) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < n; ++i) {
        h ^= p[i];
        h *= 1099511628211ull;
    }
}
template <typename T>
void HashValue(std::uint64_t& h, const T& v) {
    HashBytes(h, &v, sizeof v);
}

// The upper 3x3 of the inverse transpose: normals stay perpendicular under uneven scale.
void NormalMatrix(const Mat4& m, float out[9]) {
    const Mat4 inv = m.Inverse();
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r) out[c * 3 + r] = inv.m[r * 4 + c];
}

float Determinant3(const Mat4& m) {
    return m.m[0] * (m.m[5] * m.m[10] - m.m[9] * m.m[6]) - m.m[4] * (m.m[1] * m.m[10] - m.m[9] * m.m[2]) +
           m.m[8] * (m.m[1] * m.m[6] - m.m[5] * m.m[2]);
}

struct Face {
    Vec3 n, right, up;
};
// Seen from outside, each face's picture stands upright (top faces have far edge up).
const Face kFaces[6] = {
    {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}}, {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
    {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
};

}  // namespace

struct GlRenderer::Geometry {
    // A world vertex as the buffers hold it, 32 bytes: the static parts of a whole apartment
    // live in the driver for the run. A normal's length is made whole again in the shader; the
    // colours come from 8-bit values.
    struct Vertex {
        float x, y, z, u, v;
        std::int16_t normal[3];
        std::uint16_t visibility;
        std::uint8_t color[4];
    };
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};
static_assert(sizeof(GlRenderer::Geometry::Vertex) == 32, "the vertex layout UploadMesh declares");

// A part of the static geometry: its renderers, one buffer holding a run of triangles per
// picture (opaque runs first), and the occlusion baked for it, kept between its rebuilds.
struct GlRenderer::Part {
    std::uint64_t cell = 0;
    std::vector<int> members;  // into staticRenderers_
    Bounds bounds;
    std::vector<int> near;        // occluders_ that can shade it
    std::uint64_t signature = 0;  // what its geometry is made from
    bool built = false;
    bool shown = false;  // in the last view drawn
    Mesh mesh;
    struct Run {
        unsigned tex;
        bool cutout;
        int first, count;      // indices
        std::uint32_t lo, hi;  // the vertices they use
    };
    std::vector<Run> runs;
    std::unique_ptr<OcclusionField> occlusion;
};

// Every opaque static box as the occlusion sees it, one per static renderer (empty bounds:
// none); see-through pictures are left out when a part is built.
struct GlRenderer::Occluder {
    Mat4 box;
    Bounds bounds;
    bool round = false;
    std::uint64_t hash = 0;  // the box and its picture
};

struct GlRenderer::PartGeometry {
    using Key = std::pair<std::uint64_t, bool>;  // the picture's key, cut-out
    std::map<Key, Geometry> groups;
    std::vector<Key> order;  // as first met
};

struct GlRenderer::StaticBake {
    struct Baked {
        std::uint64_t cell = 0, signature = 0;
        std::unique_ptr<OcclusionField> occlusion;
        PartGeometry geometry;                              // keyed by 1 + an index into pictures, 0 for none
        std::vector<std::string> pictures;                  // the pictures its runs show
        std::vector<std::pair<std::string, bool>> assumed;  // each picture's translucency, as baked
        bool taken = false;
    };
    std::vector<Baked> parts;
    std::size_t left = 0;  // not yet taken
};

namespace {

Vec3 Transform3(const float nm[9], Vec3 v) {
    return {nm[0] * v.x + nm[3] * v.y + nm[6] * v.z, nm[1] * v.x + nm[4] * v.y + nm[7] * v.z,
            nm[2] * v.x + nm[5] * v.y + nm[8] * v.z};
}

// A face of the unit cube (or the quad) placed by model, as the occlusion sees it.
OcclusionField::Face WorldFace(const Face& f, bool quad, const Mat4& model, const float nm[9]) {
    const Vec3 centre = quad ? Vec3{} : f.n * 0.5f;
    return {model.MultiplyPoint(centre - f.right * 0.5f - f.up * 0.5f), model.MultiplyVector(f.right),
            model.MultiplyVector(f.up), Normalized(Transform3(nm, f.n))};
}

// Appends a face transformed by model; zero normals mark unlit geometry. With a shade the face
// is cut into its rows and each vertex carries its visibility; without, it is two triangles in
// the open.
GlRenderer::Geometry::Vertex WorldVertex(Vec3 p, Vec3 n, float u, float v, Color c, float visibility) {
    auto snorm = [](float f) { return static_cast<std::int16_t>(std::lround(std::clamp(f, -1.0f, 1.0f) * 32767)); };
    auto unorm8 = [](float f) { return static_cast<std::uint8_t>(std::lround(std::clamp(f, 0.0f, 1.0f) * 255)); };
    return {p.x,
            p.y,
            p.z,
            u,
            v,
            {snorm(n.x), snorm(n.y), snorm(n.z)},
            static_cast<std::uint16_t>(std::lround(std::clamp(visibility, 0.0f, 1.0f) * 65535)),
            {unorm8(c.r), unorm8(c.g), unorm8(c.b), unorm8(c.a)}};
}

void AppendFace(GlRenderer::Geometry& out, const Face& f, bool quad, const Mat4& model, const float nm[9], Vec2 tiling,
                Color c, bool unlit, const OcclusionField::FaceShade* shade = nullptr) {
    static const OcclusionField::FaceShade kOpen{{0, 1}, {0, 2, 4}, {0, 1, 0, 1}, {1, 1, 1, 1}};
    const OcclusionField::FaceShade& g = shade && shade->t.size() >= 2 ? *shade : kOpen;
    const Vec3 n = unlit ? Vec3{} : Normalized(Transform3(nm, f.n));
    const Vec3 centre = quad ? Vec3{} : f.n * 0.5f;
    const bool mirrored = Determinant3(model) < 0;
    const auto base = static_cast<std::uint32_t>(out.vertices.size());
    for (std::size_t j = 0; j + 1 < g.row.size(); ++j)
        for (std::uint32_t k = g.row[j]; k < g.row[j + 1]; ++k) {
            const float u = g.s[k], w = g.t[j];
            const Vec3 p = model.MultiplyPoint(centre + f.right * (u - 0.5f) + f.up * (w - 0.5f));
            out.vertices.push_back(WorldVertex(p, n, u * tiling.x, (1 - w) * tiling.y, c, g.value[k]));
        }
    const std::vector<std::uint32_t> triangles = OcclusionField::Triangles(g);
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const std::uint32_t a = triangles[i], b = triangles[i + 1], d = triangles[i + 2];
        if (mirrored)
            out.indices.insert(out.indices.end(), {base + a, base + d, base + b});
        else
            out.indices.insert(out.indices.end(), {base + a, base + b, base + d});
    }
}

// Appends a solid transformed by model, like AppendFace; visibility per vertex, if given.
void AppendShape(GlRenderer::Geometry& out, const ShapeMesh& s, const Mat4& model, const float nm[9], Vec2 tiling,
                 Color c, bool unlit, const std::vector<float>* visibility = nullptr) {
    const bool mirrored = Determinant3(model) < 0;
    const auto base = static_cast<std::uint32_t>(out.vertices.size());
    out.vertices.reserve(out.vertices.size() + s.vertices.size());
    for (std::size_t i = 0; i < s.vertices.size(); ++i) {
        const ShapeVertex& v = s.vertices[i];
        const Vec3 p = model.MultiplyPoint(v.position);
        const Vec3 n = unlit ? Vec3{} : Normalized(Transform3(nm, v.normal));
        const float seen = visibility && i < visibility->size() ? (*visibility)[i] : 1.0f;
        out.vertices.push_back(WorldVertex(p, n, v.uv.x * tiling.x, v.uv.y * tiling.y, c, seen));
    }
    for (std::size_t i = 0; i + 2 < s.indices.size(); i += 3) {
        const std::uint32_t a = s.indices[i], b = s.indices[i + 1], d = s.indices[i + 2];
        if (mirrored)
            out.indices.insert(out.indices.end(), {base + a, base + d, base + b});
        else
            out.indices.insert(out.indices.end(), {base + a, base + b, base + d});
    }
}

Mat4 Identity() { return Mat4{}; }

// The lengths of a matrix's axes: the world size of a unit cube it places.
Vec3 AxisLengths(const Mat4& m) {
    return {std::sqrt(m.m[0] * m.m[0] + m.m[1] * m.m[1] + m.m[2] * m.m[2]),
            std::sqrt(m.m[4] * m.m[4] + m.m[5] * m.m[5] + m.m[6] * m.m[6]),
            std::sqrt(m.m[8] * m.m[8] + m.m[9] * m.m[9] + m.m[10] * m.m[10])};
}

bool Intersect(std::int32_t a[4], const std::int32_t b[4]) {
    const int x0 = std::max(a[0], b[0]), y0 = std::max(a[1], b[1]);
    const int x1 = std::min(a[0] + a[2], b[0] + b[2]), y1 = std::min(a[1] + a[3], b[1] + b[3]);
    a[0] = x0, a[1] = y0, a[2] = std::max(0, x1 - x0), a[3] = std::max(0, y1 - y0);
    return a[2] > 0 && a[3] > 0;
}

// Whether a viewport (x, y, w, h) covers a whole frame of w x h.
bool FillsFrame(const std::int32_t viewport[4], int w, int h) {
    return viewport[0] <= 0 && viewport[1] <= 0 && viewport[0] + viewport[2] >= w && viewport[1] + viewport[3] >= h;
}

Color Mul(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

void Walk(GameObject& o, const std::function<void(GameObject&)>& f) {
    if (!o.activeSelf() || o.pendingDestroy()) return;
    f(o);
    for (std::size_t i = 0; i < o.children().size(); ++i) Walk(*o.children()[i], f);
}

}  // namespace

void GlRenderer::DeleteGlObjects() {
    for (auto& [k, t] : texts_)
        if (t.tex.id) glDeleteTextures(1, &t.tex.id);
    for (auto& [k, t] : pictureTextures_)
        if (t.id) glDeleteTextures(1, &t.id);
    for (Mesh* m : {&cube_, &quad_}) {
        if (m->vbo) glDeleteBuffers(1, &m->vbo);
        if (m->ebo) glDeleteBuffers(1, &m->ebo);
        if (m->vao) glDeleteVertexArrays(1, &m->vao);
    }
    DropShapes();
    for (Part& p : parts_) DropPart(p);
    if (uiVbo_) glDeleteBuffers(1, &uiVbo_);
    if (uiVao_) glDeleteVertexArrays(1, &uiVao_);
    if (white_) glDeleteTextures(1, &white_);
    if (frameFence_) glDeleteSync(frameFence_);
    for (auto& kind : world_)
        for (WorldProgram& p : kind)
            if (p.id) glDeleteProgram(p.id);
}

void GlRenderer::ContextLost() {
    texts_.clear();
    pictureTextures_.clear();
    pictureDrawnSizes_.clear();
    cube_ = {}, quad_ = {};
    for (Part& p : parts_) p.mesh = {}, p.built = false;  // their occlusion stays: it is no GL
    staticDirty_ = true;
    uiVao_ = uiVbo_ = white_ = 0;
    frameFence_ = nullptr;
    for (auto& kind : world_)
        for (WorldProgram& p : kind) p = {};
    lastHash_ = 0;
    ForgetCollected();  // they name textures that are gone
}

const GlTexture& GlRenderer::Picture(const std::string& path, bool minified, int drawnWidth, int drawnHeight) {
    // A picture in both the world and the UI has a texture for each.
    const std::string key = minified ? path : path + "\x1fui";
    auto it = pictureTextures_.find(key);
    if (it != pictureTextures_.end()) {
        if (minified) return it->second;
        auto& made = pictureDrawnSizes_[key];
        if (drawnWidth * 4 <= made.first * 5 && drawnHeight * 4 <= made.second * 5) return it->second;
        if (it->second.id) glDeleteTextures(1, &it->second.id);
        pictureTextures_.erase(it);
    }
    if (!minified) pictureDrawnSizes_[key] = {drawnWidth, drawnHeight};
    RgbaImage image;
    std::string error;
    GlTexture tex;
    if (!pictureSource_.Load(path, image, error, minified ? 0 : drawnWidth, minified ? 0 : drawnHeight) ||
        image.empty()) {
        Log::Error("PictureCache : cannot draw the picture " + path + ": " + (error.empty() ? "no pixels" : error));
    } else {
        // Premultiplied, so filtering does not darken edges (a worker may have done it).
        if (!image.premultiplied) PremultiplyAlpha(image.pixels.data(), image.pixels.size());
        tex = UploadTexture(image, true, minified);
    }
    return pictureTextures_.emplace(key, tex).first->second;
}

bool GlRenderer::Init(bool gles, std::string& error) {
    prelude_ = gles ? "#version 300 es\nprecision highp float;\n" : "#version 330 core\n";

    const unsigned char px[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    Geometry v;
    const float id[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    for (const Face& f : kFaces) AppendFace(v, f, false, Identity(), id, {1, 1}, {1, 1, 1, 1}, false);
    UploadMesh(cube_, v);
    v = {};
    AppendFace(v, kFaces[0], true, Identity(), id, {1, 1}, {1, 1, 1, 1}, false);
    UploadMesh(quad_, v);

    glGenVertexArrays(1, &uiVao_);
    glGenBuffers(1, &uiVbo_);
    glBindVertexArray(uiVao_);
    glBindBuffer(GL_ARRAY_BUFFER, uiVbo_);
    const GLsizei stride = sizeof(UiVertex);
    // The world programs' aPos (z 0), aUv and aColor; the normal and the visibility are left at
    // their default 0, which the unlit UI does not use.
    glEnableVertexAttribArray(kPosAttribute);
    glVertexAttribPointer(kPosAttribute, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(0));
    glEnableVertexAttribArray(kUvAttribute);
    glVertexAttribPointer(kUvAttribute, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(2 * sizeof(float)));
    glEnableVertexAttribArray(kColorAttribute);
    glVertexAttribPointer(kColorAttribute, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(4 * sizeof(float)));
    glBindVertexArray(0);
    if (glGetError() != GL_NO_ERROR) return error = "OpenGL error while setting up", false;
    drawnSinceInit_ = restLinked_ = false;
    stats_.programsLinked = 0;
    // The first link also starts the driver's compiler, which any first frame needs.
    LinkNextProgram();
    return programError_.empty() || (error = programError_, false);
}

GlRenderer::WorldProgram& GlRenderer::World(int cutout, int kind) {
    WorldProgram& p = world_[cutout][kind];
    if (p.id || p.failed) return p;
    std::string error;
    if (LinkWorld(p, prelude_, cutout, kind, error))
        ++stats_.programsLinked;
    else
        ProgramFailed(error), p.failed = true;
    return p;
}

void GlRenderer::ProgramFailed(const std::string& error) {
    if (!programError_.empty()) return;
    programError_ = error;
    Log::Error("OpenGL renderer: " + error + " (what it draws is left out)");
}

bool GlRenderer::LinkNextProgram() {
    // Pictures (rooms, buttons and, in the first frame, plain boxes), cut-outs, text: what a
    // scene with a room and buttons draws first.
    static const struct {
        int cutout, kind;
    } order[] = {{0, kPicture}, {1, kPicture}, {0, kCoverage}, {0, kPlain}, {1, kPlain}, {1, kCoverage}};
    for (const auto& o : order) {
        const WorldProgram& p = world_[o.cutout][o.kind];
        if (p.id || p.failed) continue;
        World(o.cutout, o.kind);
        return true;
    }
    return false;
}

bool GlRenderer::LinkRemainingPrograms(std::string& error) {
    for (int cutout = 0; cutout < 2; ++cutout)
        for (int kind = 0; kind < kTexelKinds; ++kind) World(cutout, kind);
    // Every program is made: the driver may let go of its compiler (megabytes of built-in
    // library in Mesa) and takes it up again should a lost context need the programs anew.
    glReleaseShaderCompiler();
    error = programError_;
    return error.empty();
}

int GlRenderer::KindFor(unsigned tex, bool coverage) const {
    // A software rasteriser builds a triangle set-up for each layout of a fragment shader's
    // inputs at the first draw that needs it, 4-7 ms each, and the plain programs read no
    // texture coordinate. The first frame, which the player waits for, draws plain geometry with
    // the picture programs over the white texel instead: the same colour to the bit, for one
    // set-up less. The frames after it skip the texture fetch.
    if (tex == white_ && drawnSinceInit_) return kPlain;
    return coverage ? kCoverage : kPicture;
}

const char* GlRenderer::KindDefine(int kind) {
    return kind == kPlain ? "#define PLAIN 1\n" : kind == kCoverage ? "#define COVERAGE 1\n" : "";
}

bool GlRenderer::LinkWorld(WorldProgram& p, const std::string& prelude, bool cutout, int kind, std::string& error) {
    p.id = Link(prelude + (cutout ? "#define CUTOUT 1\n" : "") + KindDefine(kind), kWorldVertex, kWorldFragment,
                {"aPos", "aNormal", "aUv", "aColor", "aVisibility"}, error);
    static_assert(kPosAttribute == 0 && kUvAttribute == 2 && kColorAttribute == 3, "the names' order above");
    if (!p.id) return false;
    auto wl = [&](const char* n) { return glGetUniformLocation(p.id, n); };
    p.mvp = wl("uMvp"), p.normalMat = wl("uNormalMat"), p.uvScale = wl("uUvScale");
    p.tint = wl("uTint"), p.lightDir = wl("uLightDir"), p.lightColor = wl("uLightColor"), p.ambient = wl("uAmbient");
    p.unlit = wl("uUnlit"), p.tex = wl("uTex");
    return true;
}

const ShapeMesh* GlRenderer::ShapeOf(const BoxRenderer& box, Mat4& model, std::uint64_t& key, ShapeCache& cache) {
    if (box.shape == BoxShape::Box || (box.shape == BoxShape::Rounded && !(box.bevel > 0))) return nullptr;
    key = 1469598103934665603ull;
    HashValue(key, box.shape);
    if (box.shape == BoxShape::Rounded) {
        const Vec3 size = AxisLengths(model);
        if (size.x <= 0 || size.y <= 0 || size.z <= 0) return nullptr;
        // Sizes to a tenth of a millimetre: a box that grows smoothly does not make a mesh a frame.
        const long q[4] = {std::lround(size.x * 1e4f), std::lround(size.y * 1e4f), std::lround(size.z * 1e4f),
                           std::lround(box.bevel * 1e4f)};
        HashValue(key, q);
        model = model * Mat4::TRS({}, {}, {1 / size.x, 1 / size.y, 1 / size.z});
        auto it = cache.find(key);
        if (it == cache.end())
            it = cache
                     .emplace(key, ShapeMeshes::RoundedBox(
                                       {static_cast<float>(q[0]) * 1e-4f, static_cast<float>(q[1]) * 1e-4f,
                                        static_cast<float>(q[2]) * 1e-4f},
                                       box.bevel))
                     .first;
        return &it->second;
    }
    if (box.shape == BoxShape::Lathe) HashBytes(key, box.profile.data(), box.profile.size() * sizeof(Vec2));
    auto it = cache.find(key);
    if (it == cache.end()) {
        const std::vector<Vec2> profile = box.shape == BoxShape::Cylinder ? ShapeMeshes::CylinderProfile()
                                          : box.shape == BoxShape::Sphere ? ShapeMeshes::SphereProfile()
                                                                          : box.profile;
        it = cache.emplace(key, ShapeMeshes::Lathe(profile)).first;
    }
    return it->second.indices.empty() ? nullptr : &it->second;
}

unsigned GlRenderer::ShapeMeshId(std::uint64_t key, const ShapeMesh& shape) {
    if (auto it = shapeIds_.find(key); it != shapeIds_.end()) return it->second;
    Geometry g;
    const float id[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    AppendShape(g, shape, Identity(), id, {1, 1}, {1, 1, 1, 1}, false);
    shapeMeshes_.emplace_back();
    UploadMesh(shapeMeshes_.back(), g);
    const auto n = static_cast<unsigned>(shapeMeshes_.size() + 1);
    shapeIds_[key] = n;
    return n;
}

void GlRenderer::DropShapes() {
    for (Mesh& m : shapeMeshes_) {
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ebo);
        glDeleteVertexArrays(1, &m.vao);
    }
    shapeMeshes_.clear();
    shapeIds_.clear();
    shapes_.clear();
}

void GlRenderer::UploadMesh(Mesh& mesh, const Geometry& g, std::size_t vertices, std::size_t indices) {
    if (!mesh.vao) glGenVertexArrays(1, &mesh.vao);
    if (!mesh.vbo) glGenBuffers(1, &mesh.vbo);
    if (!mesh.ebo) glGenBuffers(1, &mesh.ebo);
    // Room alone (no data) when the caller fills the buffers itself.
    const bool room = g.vertices.empty() && g.indices.empty();
    if (!room) vertices = g.vertices.size(), indices = g.indices.size();
    glBindVertexArray(mesh.vao);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices * sizeof(Geometry::Vertex)),
                 room ? nullptr : g.vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices * sizeof(std::uint32_t)),
                 room ? nullptr : g.indices.data(), GL_STATIC_DRAW);
    // Position, normal, uv, colour, visibility (the shader's attribute locations).
    using V = Geometry::Vertex;
    const struct {
        int size;
        GLenum type;
        std::size_t offset;
    } attributes[5] = {{3, GL_FLOAT, offsetof(V, x)},
                       {3, GL_SHORT, offsetof(V, normal)},
                       {2, GL_FLOAT, offsetof(V, u)},
                       {4, GL_UNSIGNED_BYTE, offsetof(V, color)},
                       {1, GL_UNSIGNED_SHORT, offsetof(V, visibility)}};
    for (GLuint i = 0; i < 5; ++i) {
        const auto& a = attributes[i];
        glEnableVertexAttribArray(i);
        glVertexAttribPointer(i, a.size, a.type, a.type == GL_FLOAT ? GL_FALSE : GL_TRUE, sizeof(V),
                              reinterpret_cast<void*>(a.offset));
    }
    glBindVertexArray(0);
    mesh.count = static_cast<int>(indices);
}

int GlRenderer::MeasureText(const std::string& text, int pixelSize) {
    return fonts_.MeasureWidth(text, pixelSize, false);
}

// A text's coverage: white glyphs, premultiplied, so every channel is the coverage and one is
// kept.
struct TextCoverage {
    int width = 0, height = 0;
    std::vector<unsigned char> coverage;
};

namespace {

// Whether a world renderer goes into the static batches: enabled, on a static object, a quad or
// an opaque box (see-through boxes are sorted and blended one by one). The start's bake asks
// the same of a scene's objects before the scene is loaded.
bool Batched(bool enabled, bool isStatic, bool quad, bool box, float alpha) {
    return enabled && isStatic && (quad || (box && alpha >= 0.999f));
}

// How a UI text is rasterised in a box w pixels wide on a canvas drawn at scale: the pixel
// size, the wrap width and the alignment (horizontal: 0 left, 1 centre, 2 right; vertical
// likewise). The start's texts job sizes them the same way.
struct UiTextSize {
    int px, wrap, hAlign, vAlign;
};
UiTextSize SizeOf(const Text& text, float scale, float w) {
    const int a = static_cast<int>(text.alignment);
    return {std::max(1, static_cast<int>(std::lround(text.fontSize * scale))),
            std::max(0, static_cast<int>(std::floor(w))), a % 3, a / 3};
}

TextCoverage RasterizeText(TextRasterizer& fonts, const std::string& text, int px, bool bold, int wrap, int align) {
    RgbaImage image = RenderTextBlock(fonts, text, px, bold, wrap, static_cast<TextAlign>(align));
    TextCoverage out;
    if (image.empty()) return out;
    out.width = image.width, out.height = image.height;
    out.coverage.resize(image.pixels.size() / 4);
    for (std::size_t i = 0; i < out.coverage.size(); ++i) out.coverage[i] = image.pixels[i * 4 + 3];
    return out;
}
}  // namespace

struct GlRenderer::FirstTexts {
    std::unordered_map<std::string, TextCoverage> byKey;  // by TextKey
};

std::string GlRenderer::TextKey(const std::string& text, int px, bool bold, int wrap, int align, bool world) {
    std::string key = text;
    key += '\x1f';
    key += std::to_string(px) + ":" + std::to_string(bold) + ":" + std::to_string(wrap) + ":" + std::to_string(align) +
           (world ? ":w" : "");
    return key;
}

GlRenderer::TextEntry& GlRenderer::TextTexture(const std::string& text, int px, bool bold, int wrap, int align,
                                               bool world) {
    std::string key = TextKey(text, px, bold, wrap, align, world);
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        TextEntry e;
        TextCoverage made;
        auto offered = offeredTexts_ ? offeredTexts_->byKey.find(key) : decltype(offeredTexts_->byKey)::iterator{};
        if (offeredTexts_ && offered != offeredTexts_->byKey.end()) {
            made = std::move(offered->second);
            offeredTexts_->byKey.erase(offered);
            ++stats_.textsTaken;
        } else {
            made = RasterizeText(fonts_, text, px, bold, wrap, align);
        }
        if (!made.coverage.empty()) e.tex = UploadCoverage(made.width, made.height, made.coverage, world);
        it = texts_.emplace(std::move(key), e).first;
    }
    it->second.lastUsed = frame_;
    return it->second;
}

void GlRenderer::EvictTexts() {
    // Texts that change (counters, messages) would otherwise pile up for the whole run.
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (frame_ - it->second.lastUsed > 600) {
            if (it->second.tex.id) glDeleteTextures(1, &it->second.tex.id);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
}

// What the world pass took from one renderer, kept between frames: its look, the pose it was
// placed with and the item it gave. An unchanged renderer costs a comparison of its look; its
// matrices are made again only when its transform or an ancestor's changed.
struct GlRenderer::WorldSource {
    enum Kind { Box, Quad, Text } kind = Box;
    Ref<Component> component;
    // The look.
    bool enabled = false, isStatic = false, unlit = false, bold = false;
    Color color{};
    Vec2 tiling{};
    std::string path;  // picture, or the text of a world text
    BoxShape shape = BoxShape::Box;
    float bevel = 0, height = 0;
    std::vector<Vec2> profile;
    bool seen = false;  // the look above has been taken at least once

    bool batched = false;              // part of the static batch
    unsigned long long stamp = ~0ull;  // the transforms' change count the pose was made at
    bool placed = false;               // model and item below are current
    Mat4 world, model;
    Vec3 position{};
    WorldItem item{};
    TextEntry* text = nullptr;  // the world text's texture, kept fresh while drawn

    // Takes the component's look; true when it differs from the one taken before.
    bool TakeLook(Component& c, bool objectStatic) {
        bool same = seen && enabled == c.enabled && isStatic == objectStatic;
        enabled = c.enabled, isStatic = objectStatic, seen = true;
        auto take = [&same](auto& mine, const auto& theirs) {
            if (!(mine == theirs)) mine = theirs, same = false;
        };
        if (kind == Box) {
            const auto& b = static_cast<const BoxRenderer&>(c);
            take(color, b.color), take(tiling, b.tiling), take(unlit, b.unlit), take(path, b.texture.path);
            take(shape, b.shape), take(bevel, b.bevel), take(profile, b.profile);
        } else if (kind == Quad) {
            const auto& q = static_cast<const QuadRenderer&>(c);
            take(color, q.color), take(unlit, q.unlit), take(path, q.sprite.path);
        } else {
            const auto& t = static_cast<const TextMesh&>(c);
            take(color, t.color), take(path, t.text), take(height, t.height), take(bold, t.bold);
        }
        return !same;
    }
};

// Here, where WorldSource is complete: clang builds the list's clean-up with them.
GlRenderer::GlRenderer(TextRasterizer& text, PictureSource& pictures) : fonts_(text), pictureSource_(pictures) {}

GlRenderer::~GlRenderer() { DeleteGlObjects(); }

void GlRenderer::ForgetCollected() {
    worldSources_.clear();
    sourcesStructure_ = ~0ull;
    ui_.structure = ~0ull;
}

void GlRenderer::CollectWorld(Engine& engine) {
    // Rounded boxes of many sizes (one that is animated in size) would fill the cache for ever.
    if (shapes_.size() > 512) {
        DropShapes();
        ForgetCollected();  // the items name meshes that are gone
    }
    const bool hadCamera = haveCamera_;
    haveCamera_ = false;
    auto noWorld = [&] {
        if (hadCamera || !items_.empty()) worldChanged_ = true;
        items_.clear();
    };
    Camera* cam = engine.MainCamera();
    if (!cam || !cam->gameObject()->activeInHierarchy()) return noWorld();
    float l, t, w, h;
    cam->PixelRect(engine.screenWidth(), engine.screenHeight(), l, t, w, h);
    const int sw = engine.screenWidth(), sh = engine.screenHeight();
    const int x0 = std::clamp(static_cast<int>(std::lround(l)), 0, sw);
    const int x1 = std::clamp(static_cast<int>(std::lround(l + w)), 0, sw);
    const int yTop = std::clamp(static_cast<int>(std::lround(t)), 0, sh);
    const int yBottom = std::clamp(static_cast<int>(std::lround(t + h)), 0, sh);
    viewport_[0] = x0, viewport_[1] = sh - yBottom, viewport_[2] = x1 - x0, viewport_[3] = yBottom - yTop;
    if (viewport_[2] <= 0 || viewport_[3] <= 0) return noWorld();
    haveCamera_ = true;
    static const Camera defaults;
    background_ =
        cam->backgroundColor == defaults.backgroundColor ? engine.settings().clearColor : cam->backgroundColor;

    const Vec3 camPos = cam->transform().position();
    const float aspect = static_cast<float>(viewport_[2]) / static_cast<float>(viewport_[3]);
    const Mat4 vp = WorldViewProjection(*cam, aspect);
    std::memcpy(viewProj_, vp.m, sizeof viewProj_);
    const bool cameraMoved =
        !hadCamera || std::memcmp(viewProj_, sourcesViewProj_, sizeof viewProj_) != 0 || !(camPos == sourcesCamPos_);
    std::memcpy(sourcesViewProj_, viewProj_, sizeof viewProj_);
    sourcesCamPos_ = camPos;

    // Objects wholly outside the view cost a draw call each on a software renderer, for nothing.
    const Frustum frustum(vp);
    auto visible = [&](const Mat4& model) {
        const Vec3 c{model.m[12], model.m[13], model.m[14]};
        const float r = 0.5f * std::sqrt(model.m[0] * model.m[0] + model.m[1] * model.m[1] + model.m[2] * model.m[2] +
                                         model.m[4] * model.m[4] + model.m[5] * model.m[5] + model.m[6] * model.m[6] +
                                         model.m[8] * model.m[8] + model.m[9] * model.m[9] + model.m[10] * model.m[10]);
        return frustum.ReachesBall(c, r);
    };

    // The renderers, in tree order, taken again only when the structure changed.
    const bool structure = sourcesStructure_ != engine.structureVersion();
    if (structure) {
        worldSources_.clear();
        auto visit = [&](GameObject& o) {
            if (o.GetComponent<RectTransform>()) return;  // UI lives on canvases
            for (const auto& comp : o.components()) {
                Component* c = comp.get();
                WorldSource s;
                if (dynamic_cast<BoxRenderer*>(c))
                    s.kind = WorldSource::Box;
                else if (dynamic_cast<QuadRenderer*>(c))
                    s.kind = WorldSource::Quad;
                else if (dynamic_cast<TextMesh*>(c))
                    s.kind = WorldSource::Text;
                else
                    continue;
                s.component = c;
                worldSources_.push_back(std::move(s));
            }
        };
        for (const auto& r : engine.Roots()) Walk(*r, visit);
        for (const auto& r : engine.PersistentRoots()) Walk(*r, visit);
        sourcesStructure_ = engine.structureVersion();
        worldChanged_ = true;
    }
    const bool moved = sourcesTransforms_ != Transform::ChangeCount();
    sourcesTransforms_ = Transform::ChangeCount();

    bool staticChanged = structure, changed = structure || cameraMoved;
    for (WorldSource& s : worldSources_) {
        Component* c = s.component.get();
        if (!c) {
            changed = changed || s.placed || s.batched;
            staticChanged = staticChanged || s.batched;
            s.placed = s.batched = false;
            continue;
        }
        GameObject& o = *c->gameObject();
        const bool wasBatched = s.batched;
        const bool lookChanged = s.TakeLook(*c, o.isStatic);
        // See-through boxes are sorted and blended one by one, never batched.
        s.batched = Batched(s.enabled, s.isStatic, s.kind == WorldSource::Quad, s.kind == WorldSource::Box, s.color.a);
        if (lookChanged && (wasBatched || s.batched)) staticChanged = true;
        if (!s.enabled || s.batched || (s.kind == WorldSource::Text && s.path.empty())) {
            changed = changed || s.placed;
            s.placed = false;
            s.text = nullptr;
            continue;
        }
        bool pose = lookChanged || !s.placed;
        if (moved || pose) {
            const unsigned long long stamp = o.transform().WorldStamp();
            if (stamp != s.stamp) s.stamp = stamp, pose = true;
        }
        if (s.kind == WorldSource::Text && s.text) s.text->lastUsed = frame_;
        if (!pose && !cameraMoved) continue;
        changed = true;
        if (pose) {
            // Made again from the transform and the look.
            s.world = o.transform().localToWorld();
            s.position = o.transform().position();
            s.placed = false;
            WorldItem& it = s.item;
            it = WorldItem{};
            const GlTexture* tex = nullptr;
            unsigned mesh = 1;
            bool unlit = s.unlit;
            Vec2 uv{1, 1};
            if (s.kind == WorldSource::Box) {
                auto& box = static_cast<BoxRenderer&>(*c);
                tex = box.texture.empty() ? nullptr : &Picture(box.texture.path);
                s.model = s.world;
                std::uint64_t key = 0;
                const ShapeMesh* shape = ShapeOf(box, s.model, key, shapes_);
                mesh = shape ? ShapeMeshId(key, *shape) : 0;
                uv = box.tiling;
            } else if (s.kind == WorldSource::Quad) {
                auto& quad = static_cast<QuadRenderer&>(*c);
                tex = quad.sprite.empty() ? nullptr : &Picture(quad.sprite.path);
                s.model = s.world;
            } else {
                auto& text = static_cast<TextMesh&>(*c);
                TextEntry& e = TextTexture(text.text, kWorldTextPixels, text.bold, 0, 1, true);
                s.text = &e;
                if (!e.tex.id) continue;
                tex = &e.tex;
                unlit = true;
                const float lineSkip = static_cast<float>(fonts_.LineSkip(kWorldTextPixels, text.bold));
                const float scale = text.height / std::max(1.0f, lineSkip);
                s.model = s.world * Mat4::TRS({}, {},
                                              {static_cast<float>(e.tex.width) * scale,
                                               static_cast<float>(e.tex.height) * scale, 1});
            }
            std::memcpy(it.model, s.model.m, sizeof it.model);
            NormalMatrix(s.model, it.normal);
            it.tint[0] = s.color.r, it.tint[1] = s.color.g, it.tint[2] = s.color.b, it.tint[3] = s.color.a;
            it.uvScale[0] = uv.x, it.uvScale[1] = uv.y;
            it.tex = tex && tex->id ? tex->id : white_;
            it.mesh = mesh;
            it.unlit = unlit ? 1.0f : 0.0f;
            it.coverage = tex && tex->coverage ? 1.0f : 0.0f;
            it.transparent = s.color.a < 0.999f || mesh == 1 || (tex && tex->translucent);
            it.mirrored = Determinant3(s.model) < 0;
            s.placed = true;
        }
        s.item.depth = Distance(s.position, camPos);
    }
    if (changed) {
        items_.clear();
        for (const WorldSource& s : worldSources_)
            // A box is culled by its own cube: a rounded one's model lacks the scale.
            if (s.placed && visible(s.kind == WorldSource::Box ? s.world : s.model)) items_.push_back(s.item);
        worldChanged_ = true;
    }
    if (staticChanged) {
        staticRenderers_.clear();
        for (const WorldSource& s : worldSources_)
            if (s.batched) staticRenderers_.push_back(s.component);
        ++staticSignature_;
        staticDirty_ = true;
    }
}

void GlRenderer::DropPart(Part& part) {
    if (part.mesh.vbo) glDeleteBuffers(1, &part.mesh.vbo);
    if (part.mesh.ebo) glDeleteBuffers(1, &part.mesh.ebo);
    if (part.mesh.vao) glDeleteVertexArrays(1, &part.mesh.vao);
    part.mesh = {};
    part.built = false;
}

void GlRenderer::PlanParts(const std::vector<Ref<Component>>& renderers, std::vector<Occluder>& occluders,
                           std::vector<Part>& parts, int& objects) {
    // Every opaque static box hides the sky from what is near it: its unit cube under its world
    // matrix; a round solid as the box of its own volume (a bush's cube would roof the pot it
    // stands in); see-through pictures hide nothing (known once their picture is).
    occluders.assign(renderers.size(), Occluder{});
    for (std::size_t i = 0; i < renderers.size(); ++i) {
        auto* box = dynamic_cast<BoxRenderer*>(renderers[i].get());
        if (!box) continue;
        Vec3 fill{1, 1, 1};
        if (box->shape == BoxShape::Sphere) {
            fill = {0.806f, 0.806f, 0.806f};  // the cube as big as the ball
        } else if (box->shape == BoxShape::Cylinder || box->shape == BoxShape::Lathe) {
            float widest = box->shape == BoxShape::Cylinder ? 1.0f : 0.0f;
            for (const Vec2& p : box->profile) widest = std::max(widest, p.x);
            fill = {0.886f * widest, 1, 0.886f * widest};  // the square as big as the disc
        }
        Occluder& o = occluders[i];
        o.box = box->transform().localToWorld() * Mat4::TRS({}, {}, fill);
        o.bounds = CubeBounds(o.box);
        o.round = box->shape != BoxShape::Box && box->shape != BoxShape::Rounded;
        o.hash = 1469598103934665603ull;
        HashValue(o.hash, o.box.m);
        HashValue(o.hash, o.round);
        HashBytes(o.hash, box->texture.path.data(), box->texture.path.size());
    }
    // Everything a renderer's geometry is made from.
    auto lookHash = [](std::uint64_t& h, const Component& c) {
        HashValue(h, &c);
        HashValue(h, c.transform().localToWorld().m);
        if (auto* b = dynamic_cast<const BoxRenderer*>(&c)) {
            HashValue(h, b->color), HashValue(h, b->tiling), HashValue(h, b->unlit), HashValue(h, b->shape);
            HashValue(h, b->bevel);
            HashBytes(h, b->texture.path.data(), b->texture.path.size());
            HashBytes(h, b->profile.data(), b->profile.size() * sizeof(Vec2));
        } else if (auto* q = dynamic_cast<const QuadRenderer*>(&c)) {
            HashValue(h, q->color), HashValue(h, q->unlit);
            HashBytes(h, q->sprite.path.data(), q->sprite.path.size());
        }
    };
    std::vector<int> partOf;
    std::vector<StaticPart> plan = PlanStaticParts(renderers, partOf);
    // A face is shaded by the boxes within twice the radius along its normal.
    const float reach = 2 * OcclusionField::Settings{}.radius + 0.05f;
    parts.clear();
    parts.resize(plan.size());
    for (std::size_t k = 0; k < plan.size(); ++k) {
        Part& p = parts[k];
        p.cell = plan[k].cell;
        p.members = std::move(plan[k].members);
        p.bounds = plan[k].bounds;
        for (std::size_t j = 0; j < occluders.size(); ++j)
            if (p.bounds.Meets(occluders[j].bounds, reach)) p.near.push_back(static_cast<int>(j));
        p.signature = 1469598103934665603ull;
        for (int i : p.members) lookHash(p.signature, *renderers[static_cast<std::size_t>(i)].get());
        for (int j : p.near) HashValue(p.signature, occluders[static_cast<std::size_t>(j)].hash);
    }
    objects = 0;
    for (const int k : partOf) objects += k >= 0;
}

void GlRenderer::PlanStatic() {
    staticDirty_ = false;
    ++stats_.staticRebuilds;
    std::vector<Part> next;
    int objects = 0;
    PlanParts(staticRenderers_, occluders_, next, objects);
    std::unordered_map<std::uint64_t, std::size_t> before;
    for (std::size_t k = 0; k < parts_.size(); ++k) before[parts_[k].cell] = k;
    for (Part& p : next) {
        if (auto it = before.find(p.cell); it != before.end()) {
            // The same cell keeps its buffers and its occlusion; its geometry only if nothing changed.
            Part& old = parts_[it->second];
            p.occlusion = std::move(old.occlusion);
            p.mesh = old.mesh;
            p.runs = std::move(old.runs);
            p.built = old.built && old.signature == p.signature;
            old.mesh = {};
            old.built = false;
        }
        if (!p.occlusion) p.occlusion = std::make_unique<OcclusionField>();
    }
    for (Part& old : parts_) DropPart(old);
    parts_ = std::move(next);
    stats_.staticObjects = objects;
    stats_.staticParts = static_cast<int>(parts_.size());
}

void GlRenderer::BakePart(const std::vector<Ref<Component>>& renderers, const std::vector<Occluder>& occluders,
                          const Part& part, OcclusionField& occlusion, ShapeCache& shapes, BakeWorkers* workers,
                          const std::function<std::uint64_t(const std::string&)>& pictureKey,
                          const std::function<bool(const std::string&)>& translucent, PartGeometry& out) {
    // One run per picture and kind: opaque boxes, or cut-outs (quads, see-through pictures).
    auto target = [&](const std::string& picture, bool cutout) -> Geometry& {
        const PartGeometry::Key key{pictureKey(picture), cutout};
        if (!out.groups.count(key)) out.order.push_back(key);
        return out.groups[key];
    };
    std::vector<Mat4> boxes;
    std::vector<bool> round;
    std::unordered_map<int, int> local;  // occluders index -> this bake's
    for (int j : part.near) {
        auto* box = dynamic_cast<BoxRenderer*>(renderers[static_cast<std::size_t>(j)].get());
        if (!box) continue;
        if (!box->texture.empty() && translucent(box->texture.path)) continue;
        local[j] = static_cast<int>(boxes.size());
        boxes.push_back(occluders[static_cast<std::size_t>(j)].box);
        round.push_back(occluders[static_cast<std::size_t>(j)].round);
    }
    auto self = [&](int i) {
        auto it = local.find(i);
        return it == local.end() ? -1 : it->second;
    };
    occlusion.Begin(boxes, round);
    // What every member asks of the occlusion, baked at once (shared out among the workers);
    // then the geometry, each member taking its answers in the same order.
    struct Member {
        Component* c;
        Mat4 model;
        float nm[9];
        const ShapeMesh* shape = nullptr;
        int first = -1;  // its first request
    };
    std::vector<Member> asked;
    asked.reserve(part.members.size());
    for (int i : part.members) {
        Component* c = renderers[static_cast<std::size_t>(i)].get();
        if (!c) continue;
        Member& m = asked.emplace_back(Member{c, c->transform().localToWorld(), {}});
        if (auto* box = dynamic_cast<BoxRenderer*>(c)) {
            std::uint64_t key = 0;
            m.shape = ShapeOf(*box, m.model, key, shapes);
            NormalMatrix(m.model, m.nm);
            if (box->unlit) continue;
            if (m.shape) {
                std::vector<Vec3> points, normals;
                points.reserve(m.shape->vertices.size()), normals.reserve(m.shape->vertices.size());
                for (const ShapeVertex& v : m.shape->vertices) {
                    points.push_back(m.model.MultiplyPoint(v.position));
                    normals.push_back(Normalized(Transform3(m.nm, v.normal)));
                }
                const bool isRound = box->shape != BoxShape::Rounded;
                m.first = occlusion.QueuePoints(std::move(points), std::move(normals), self(i), isRound);
            } else {
                for (const Face& f : kFaces) {
                    const int r = occlusion.Queue(WorldFace(f, false, m.model, m.nm), self(i));
                    if (m.first < 0) m.first = r;
                }
            }
        } else if (auto* quad = dynamic_cast<QuadRenderer*>(c)) {
            NormalMatrix(m.model, m.nm);
            if (!quad->unlit) m.first = occlusion.Queue(WorldFace(kFaces[0], true, m.model, m.nm), -1);
        }
    }
    occlusion.Bake(workers);
    for (Member& m : asked) {
        if (auto* box = dynamic_cast<BoxRenderer*>(m.c)) {
            const std::string& picture = box->texture.empty() ? std::string() : box->texture.path;
            Geometry& g = target(picture, !picture.empty() && translucent(picture));
            if (m.shape) {
                AppendShape(g, *m.shape, m.model, m.nm, box->tiling, box->color, box->unlit,
                            m.first < 0 ? nullptr : &occlusion.PointsOf(m.first));
            } else {
                for (int f = 0; f < 6; ++f)
                    AppendFace(g, kFaces[f], false, m.model, m.nm, box->tiling, box->color, box->unlit,
                               m.first < 0 ? nullptr : &occlusion.ShadeOf(m.first + f));
            }
        } else if (auto* quad = dynamic_cast<QuadRenderer*>(m.c)) {
            const std::string& picture = quad->sprite.empty() ? std::string() : quad->sprite.path;
            AppendFace(target(picture, true), kFaces[0], true, m.model, m.nm, {1, 1}, quad->color, quad->unlit,
                       m.first < 0 ? nullptr : &occlusion.ShadeOf(m.first));
        }
    }
    occlusion.End();
    // Opaque runs first: they are drawn before everything blended.
    std::stable_sort(out.order.begin(), out.order.end(),
                     [](const auto& a, const auto& b) { return a.second < b.second; });
}

void GlRenderer::BuildPart(Part& part) {
    ++stats_.staticPartsBuilt;
    if (TakeBaked(part)) return;
    // A run's key is its texture (the white texel for none, or for a picture that cannot be had).
    auto pictureKey = [&](const std::string& path) -> std::uint64_t {
        if (path.empty()) return white_;
        const GlTexture& t = Picture(path);
        return t.id ? t.id : white_;
    };
    auto translucent = [&](const std::string& path) { return Picture(path).translucent; };
    if (!bakeWorkers_) bakeWorkers_ = std::make_unique<BakeWorkers>(BakeWorkers::DefaultCount());
    PartGeometry geometry;
    BakePart(staticRenderers_, occluders_, part, *part.occlusion, shapes_, bakeWorkers_.get(), pictureKey, translucent,
             geometry);
    UploadPart(part, geometry);
}

bool GlRenderer::TakeBaked(Part& part) {
    if (!offered_) return false;
    StaticBake::Baked* baked = nullptr;
    for (StaticBake::Baked& b : offered_->parts)
        if (!b.taken && b.cell == part.cell && b.signature == part.signature) baked = &b;
    if (!baked) return false;
    // A picture that turned out otherwise than the bake took it would shade and sort its runs
    // otherwise.
    for (const auto& [path, see] : baked->assumed)
        if (Picture(path).translucent != see) return false;
    PartGeometry geometry;
    for (const PartGeometry::Key& key : baked->geometry.order) {
        std::uint64_t tex = white_;
        if (key.first > 0) {
            const GlTexture& t = Picture(baked->pictures[static_cast<std::size_t>(key.first - 1)]);
            tex = t.id ? t.id : white_;
        }
        const PartGeometry::Key resolved{tex, key.second};
        // Two runs in one texture (a picture that cannot be had beside plain boxes) would have
        // been one run, its members in their order.
        if (geometry.groups.count(resolved)) return false;
        geometry.order.push_back(resolved);
        geometry.groups[resolved] = std::move(baked->geometry.groups[key]);
    }
    baked->taken = true;
    part.occlusion = std::move(baked->occlusion);
    ++stats_.staticPartsTaken;
    UploadPart(part, geometry);
    if (--offered_->left == 0) offered_.reset();
    return true;
}

void GlRenderer::UploadPart(Part& part, PartGeometry& geometry) {
    // Each run goes into the part's buffers on its own and is freed there: the part is never
    // held whole beside the driver's copy of it.
    std::size_t vertices = 0, indices = 0;
    for (const auto& key : geometry.order) {
        const Geometry& g = geometry.groups[key];
        if (!g.vertices.empty() && !g.indices.empty()) vertices += g.vertices.size(), indices += g.indices.size();
    }
    UploadMesh(part.mesh, Geometry{}, vertices, indices);
    glBindVertexArray(part.mesh.vao);  // its index buffer is bound with it
    glBindBuffer(GL_ARRAY_BUFFER, part.mesh.vbo);
    part.runs.clear();
    std::uint32_t base = 0;
    std::size_t first = 0;
    for (const auto& key : geometry.order) {
        Geometry& g = geometry.groups[key];
        const auto count = static_cast<std::uint32_t>(g.vertices.size());
        if (!count || g.indices.empty()) continue;
        part.runs.push_back({static_cast<unsigned>(key.first), key.second, static_cast<int>(first),
                             static_cast<int>(g.indices.size()), base, base + count - 1});
        for (std::uint32_t& i : g.indices) i += base;
        glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(std::size_t{base} * sizeof(Geometry::Vertex)),
                        static_cast<GLsizeiptr>(g.vertices.size() * sizeof(Geometry::Vertex)), g.vertices.data());
        glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLintptr>(first * sizeof(std::uint32_t)),
                        static_cast<GLsizeiptr>(g.indices.size() * sizeof(std::uint32_t)), g.indices.data());
        base += count;
        first += g.indices.size();
        g = {};
    }
    glBindVertexArray(0);
    part.built = true;
}

std::shared_ptr<GlRenderer::StaticBake> GlRenderer::BakeStatic(
    const std::vector<std::unique_ptr<GameObject>>& roots, const std::function<bool(const std::string&)>& translucent,
    int screenWidth, int screenHeight, const std::atomic<bool>* stop, BakeWorkers* workers) {
    // The renderers CollectWorld batches, in its order: opaque or quad, enabled, on static objects.
    std::vector<Ref<Component>> renderers;
    const Camera* camera = nullptr;  // the scene's main camera, as it will be
    auto visit = [&](GameObject& o) {
        if (auto* c = o.GetComponent<Camera>(); c && c->enabled && !camera) camera = c;
        if (o.GetComponent<RectTransform>() || !o.isStatic) return;
        for (const auto& comp : o.components()) {
            Component* c = comp.get();
            auto* box = dynamic_cast<BoxRenderer*>(c);
            if (Batched(c->enabled, o.isStatic, dynamic_cast<QuadRenderer*>(c) != nullptr, box != nullptr,
                        box ? box->color.a : 1.0f))
                renderers.emplace_back(c);
        }
    };
    for (const auto& r : roots) Walk(*r, visit);
    std::vector<Occluder> occluders;
    std::vector<Part> parts;
    int objects = 0;
    PlanParts(renderers, occluders, parts, objects);
    // What the first frame draws first: the parts in view, nearest first, then the others.
    std::vector<std::pair<float, std::size_t>> order;
    float l = 0, t = 0, w = 0, h = 0;
    if (camera) camera->PixelRect(screenWidth, screenHeight, l, t, w, h);
    const Mat4 vp = camera ? WorldViewProjection(*camera, w > 0 && h > 0 ? w / h : 1.0f) : Mat4{};
    const Frustum frustum(vp);
    const Vec3 eye = camera ? camera->transform().position() : Vec3{};
    for (std::size_t k = 0; k < parts.size(); ++k) {
        const bool seen = camera && frustum.Reaches(parts[k].bounds);
        order.emplace_back((seen ? 0.0f : 1e9f) + Distance(parts[k].bounds.Centre(), eye), k);
    }
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    auto bake = std::make_shared<StaticBake>();
    ShapeCache shapes;
    std::unordered_map<std::string, bool> seen;  // one answer per picture for every part
    for (const auto& [distance, k] : order) {
        if (stop && stop->load()) break;
        const Part& p = parts[k];
        StaticBake::Baked& b = bake->parts.emplace_back();
        b.cell = p.cell;
        b.signature = p.signature;
        b.occlusion = std::make_unique<OcclusionField>();
        auto pictureKey = [&b](const std::string& path) -> std::uint64_t {
            if (path.empty()) return 0;
            auto it = std::find(b.pictures.begin(), b.pictures.end(), path);
            if (it == b.pictures.end()) it = b.pictures.insert(it, path);
            return static_cast<std::uint64_t>(it - b.pictures.begin()) + 1;
        };
        auto see = [&](const std::string& path) {
            auto it = seen.find(path);
            if (it == seen.end()) it = seen.emplace(path, translucent(path)).first;
            const std::pair<std::string, bool> answer{it->first, it->second};
            if (std::find(b.assumed.begin(), b.assumed.end(), answer) == b.assumed.end()) b.assumed.push_back(answer);
            return it->second;
        };
        BakePart(renderers, occluders, p, *b.occlusion, shapes, workers, pictureKey, see, b.geometry);
    }
    bake->left = bake->parts.size();
    return bake;
}

std::shared_ptr<GlRenderer::FirstTexts> GlRenderer::RasterizeFirstTexts(
    const std::vector<std::unique_ptr<GameObject>>& roots, int screenWidth, int screenHeight, TextRasterizer& text) {
    auto out = std::make_shared<FirstTexts>();
    if (screenWidth <= 0 || screenHeight <= 0) return out;
    // The canvases the UI pass draws (UiLayout::Canvases): nothing is in a scene yet, so
    // activity is read from the objects' own flags.
    std::vector<Canvas*> canvases;
    auto active = [](const GameObject* o) {
        for (; o; o = o->parent())
            if (!o->activeSelf()) return false;
        return true;
    };
    auto collect = [&](const auto& self, GameObject& o) -> void {
        auto* canvas = o.GetComponent<Canvas>();
        if (canvas && canvas->enabled && active(&o) && !UiLayout::CanvasOf(o.parent())) canvases.push_back(canvas);
        for (const auto& child : o.children()) self(self, *child);
    };
    for (const auto& root : roots) collect(collect, *root);
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    for (Canvas* canvas : canvases) {
        const float scale = canvas->ScaleFactor(screenWidth, screenHeight);
        UiLayout::VisitDrawOrder(canvas, [&](GameObject& o) {
            float l, t, w, h;
            if (!UiLayout::ScreenRectOf(&o, screenWidth, screenHeight, l, t, w, h)) return;
            for (const auto& comp : o.components()) {
                auto* label = dynamic_cast<Text*>(comp.get());
                if (!label || !label->enabled || label->text.empty()) continue;
                // The size, wrap and alignment CollectCanvas asks for.
                const UiTextSize z = SizeOf(*label, scale, w);
                std::string key = TextKey(label->text, z.px, label->bold, z.wrap, z.hAlign, false);
                if (!out->byKey.count(key))
                    out->byKey.emplace(std::move(key),
                                       RasterizeText(text, label->text, z.px, label->bold, z.wrap, z.hAlign));
            }
        });
    }
    return out;
}

void GlRenderer::OfferTexts(std::shared_ptr<FirstTexts> texts) { offeredTexts_ = std::move(texts); }

void GlRenderer::LetGoOfBuiltBake() {
    // What is left of a bake once every part is built would never be taken.
    if (offered_ && std::all_of(parts_.begin(), parts_.end(), [](const Part& p) { return p.built; })) offered_.reset();
}

void GlRenderer::OfferStaticBake(std::shared_ptr<StaticBake> bake) {
    offered_ = bake && bake->left > 0 ? std::move(bake) : nullptr;
}

void GlRenderer::PrepareStatic() {
    visibleParts_.clear();
    if (haveCamera_) {
        Mat4 vp;
        std::memcpy(vp.m, viewProj_, sizeof vp.m);
        const Frustum frustum(vp);
        for (std::size_t k = 0; k < parts_.size(); ++k)
            if (frustum.Reaches(parts_[k].bounds)) visibleParts_.push_back(static_cast<int>(k));
        // Nearest first, so that what stands behind fails the depth test before it is shaded.
        std::vector<float> distance(parts_.size());
        for (int k : visibleParts_)
            distance[static_cast<std::size_t>(k)] =
                Distance(parts_[static_cast<std::size_t>(k)].bounds.Centre(), sourcesCamPos_);
        std::stable_sort(visibleParts_.begin(), visibleParts_.end(), [&](int a, int b) {
            return distance[static_cast<std::size_t>(a)] < distance[static_cast<std::size_t>(b)];
        });
    }
    for (Part& p : parts_) p.shown = false;
    bool building = false;
    for (int k : visibleParts_) {
        Part& p = parts_[static_cast<std::size_t>(k)];
        p.shown = true;
        if (!p.built) BuildPart(p), building = true;
    }
    if (!building) BuildPendingPart();
    int batches = 0;
    for (const Part& p : parts_) batches += static_cast<int>(p.runs.size());
    stats_.staticBatches = batches;
    stats_.staticPartsDrawn = static_cast<int>(visibleParts_.size());
    CountHeldParts();
}

void GlRenderer::BuildPendingPart() {
    Part* nearest = nullptr;
    Part* far = nullptr;
    float nearestDistance = kNearReach;
    if (!haveCamera_) {
        // Without a view nothing is near or far: the next in order.
        const auto next = std::find_if(parts_.begin(), parts_.end(), [](const Part& p) { return !p.built; });
        if (next != parts_.end()) BuildPart(*next);
        return CountHeldParts();
    }
    for (Part& p : parts_) {
        const float d = p.bounds.DistanceTo(sourcesCamPos_);
        if (!p.built && d <= nearestDistance) nearest = &p, nearestDistance = d;
        if (p.built && !p.shown && d > kFarReach && !far) far = &p;
    }
    if (nearest) {
        BuildPart(*nearest);
    } else if (far) {
        // Its occlusion stays (no GL, and small beside the buffers): made again, it casts no
        // rays, so coming back costs the geometry only.
        DropPart(*far);
        ++stats_.staticPartsDropped;
    }
    CountHeldParts();
}

void GlRenderer::CountHeldParts() {
    int held = 0;
    for (const Part& p : parts_) held += p.built;
    stats_.staticPartsHeld = held;
}

void GlRenderer::AddUiQuad(const UiQuad& q, Color c, unsigned tex, const std::int32_t clip[4], bool coverage,
                           bool hides) {
    if (q.w <= 0 || q.h <= 0 || c.a <= 0) return;
    const auto first = static_cast<std::int32_t>(uiVertices_.size());
    const float x = q.x, y = q.y, w = q.w, h = q.h;
    const UiVertex a{x, y, q.u0, q.v0, c.r, c.g, c.b, c.a}, b{x + w, y, q.u1, q.v0, c.r, c.g, c.b, c.a},
        d{x + w, y + h, q.u1, q.v1, c.r, c.g, c.b, c.a}, e{x, y + h, q.u0, q.v1, c.r, c.g, c.b, c.a};
    uiVertices_.insert(uiVertices_.end(), {a, b, d, a, d, e});
    const UiDraw draw{tex, first, 6, {clip[0], clip[1], clip[2], clip[3]}, coverage ? 1u : 0u, hides ? 1u : 0u};
    if (!uiDraws_.empty()) {
        UiDraw& last = uiDraws_.back();
        if (last.tex == tex && std::memcmp(last.clip, clip, sizeof last.clip) == 0 && last.coverage == draw.coverage &&
            last.hides == draw.hides && last.first + last.count == first) {
            last.count += 6;
            return;
        }
    }
    uiDraws_.push_back(draw);
}

void GlRenderer::AddUiPicture(float x, float y, float w, float h, Color c, const GlTexture& tex, bool repeat,
                              const std::int32_t clip[4]) {
    UiQuad q{x, y, w, h, 0, 0, 1, 1};
    if (tex.translucent && !TrimToVisible(q, tex.width, tex.height, tex.visible, repeat)) return;
    AddUiQuad(q, c, tex.id, clip, tex.coverage, UiQuadHides(c, tex.translucent));
}

namespace {
template <typename T>
void Put(std::string& out, const T& v) {
    out.append(reinterpret_cast<const char*>(&v), sizeof v);
}
void PutText(std::string& out, const std::string& s) {
    Put(out, s.size());
    out += s;
}
}  // namespace

// Everything of an object that its UI quads are made from, but its transform (compared by
// change count): drawn again only when some of it differs.
void GlRenderer::PutUiLook(std::string& out, const UiWatch& w) const {
    for (const auto& [kind, ref] : w.parts) {
        const Component* c = ref.get();
        Put(out, c != nullptr);
        if (!c) continue;
        Put(out, c->enabled);
        switch (kind) {
            case UiPart::Rect: {
                const auto& r = static_cast<const RectTransform&>(*c);
                Put(out, r.anchorMin), Put(out, r.anchorMax), Put(out, r.pivot), Put(out, r.sizeDelta);
                break;
            }
            case UiPart::Canvas: {
                const auto& cv = static_cast<const Canvas&>(*c);
                Put(out, cv.referenceResolution), Put(out, cv.sortingOrder);
                break;
            }
            case UiPart::Button: {
                const auto& b = static_cast<const Button&>(*c);
                Put(out, b.IsInteractable()), Put(out, b.pressed()), Put(out, b.disabledTint), Put(out, b.pressedTint);
                break;
            }
            case UiPart::Image: {
                const auto& i = static_cast<const Image&>(*c);
                Put(out, i.color), Put(out, i.preserveAspect), PutText(out, i.sprite.path);
                break;
            }
            case UiPart::Text: {
                const auto& t = static_cast<const Text&>(*c);
                Put(out, t.color), Put(out, t.fontSize), Put(out, t.alignment), Put(out, t.bold), PutText(out, t.text);
                break;
            }
            case UiPart::Slider: {
                const auto& s = static_cast<const Slider&>(*c);
                Put(out, s.IsInteractable()), Put(out, s.normalizedValue()), Put(out, s.trackColor);
                Put(out, s.fillColor), Put(out, s.handleColor);
                break;
            }
            case UiPart::Scrollbar: {
                const auto& b = static_cast<const Scrollbar&>(*c);
                Put(out, b.value), Put(out, b.size), Put(out, b.trackColor), Put(out, b.handleColor);
                break;
            }
            case UiPart::Other:
                break;
        }
    }
}

bool GlRenderer::UiUnchanged(Engine& engine, int w, int h) {
    if (ui_.structure != engine.structureVersion() || ui_.w != w || ui_.h != h || ui_.screenW != engine.screenWidth() ||
        ui_.screenH != engine.screenHeight() || ui_.selected != engine.eventSystem().selected())
        return false;
    if (ui_.transforms != Transform::ChangeCount()) {
        for (const UiWatch& watch : ui_.watches) {
            const GameObject* o = watch.object.get();
            if (!o || o->transform().WorldStamp() > ui_.transforms) return false;
        }
        ui_.transforms = Transform::ChangeCount();
    }
    uiLookScratch_.clear();
    for (const UiWatch& watch : ui_.watches) PutUiLook(uiLookScratch_, watch);
    if (uiLookScratch_ != ui_.look) return false;
    for (TextEntry* e : ui_.texts) e->lastUsed = frame_;
    return true;
}

void GlRenderer::CollectUi(Engine& engine, int w, int h) {
    if (UiUnchanged(engine, w, h)) return;
    uiChanged_ = true;
    uiVertices_.clear();
    uiDraws_.clear();
    ui_.watches.clear();
    ui_.texts.clear();
    for (Component* c : engine.scene().ComponentsOf<Canvas>()) {
        // Every canvas, drawn or not: turning one on is a change of its look.
        UiWatch watch;
        watch.object = c->gameObject();
        watch.parts.emplace_back(UiPart::Canvas, c);
        ui_.watches.push_back(std::move(watch));
    }
    for (Canvas* c : UiLayout::Canvases()) CollectCanvas(engine, c, w, h);
    ui_.structure = engine.structureVersion();
    ui_.transforms = Transform::ChangeCount();
    ui_.w = w, ui_.h = h, ui_.screenW = engine.screenWidth(), ui_.screenH = engine.screenHeight();
    ui_.selected = engine.eventSystem().selected();
    ui_.look.clear();
    for (const UiWatch& watch : ui_.watches) PutUiLook(ui_.look, watch);
}

void GlRenderer::WatchUi(GameObject& o) {
    UiWatch watch;
    watch.object = &o;
    for (const auto& comp : o.components()) {
        Component* c = comp.get();
        UiPart kind = UiPart::Other;
        if (dynamic_cast<RectTransform*>(c))
            kind = UiPart::Rect;
        else if (dynamic_cast<Canvas*>(c))
            kind = UiPart::Canvas;
        else if (dynamic_cast<Button*>(c))
            kind = UiPart::Button;
        else if (dynamic_cast<Image*>(c))
            kind = UiPart::Image;
        else if (dynamic_cast<Text*>(c))
            kind = UiPart::Text;
        else if (dynamic_cast<Slider*>(c))
            kind = UiPart::Slider;
        else if (dynamic_cast<Scrollbar*>(c))
            kind = UiPart::Scrollbar;
        else if (!dynamic_cast<ScrollRect*>(c))
            continue;  // draws nothing and clips nothing
        watch.parts.emplace_back(kind, c);
    }
    ui_.watches.push_back(std::move(watch));
}

void GlRenderer::CollectCanvas(Engine& engine, Canvas* canvas, int sw, int sh) {
    const float scale = canvas->ScaleFactor(sw, sh);
    GameObject* selected = engine.eventSystem().selected();
    UiLayout::VisitDrawOrder(canvas, [&](GameObject& o) {
        WatchUi(o);
        float l, t, w, h;
        if (!UiLayout::ScreenRectOf(&o, l, t, w, h)) return;
        // Scroll views clip their content (not themselves).
        std::int32_t clip[4] = {0, 0, -1, -1};
        for (GameObject* p = o.parent(); p; p = p->parent()) {
            auto* sr = p->GetComponent<ScrollRect>();
            if (!sr || !sr->enabled) continue;
            float pl, pt, pw, ph;
            if (!UiLayout::ScreenRectOf(p, pl, pt, pw, ph)) continue;
            std::int32_t r[4] = {static_cast<std::int32_t>(std::floor(pl)),
                                 static_cast<std::int32_t>(std::floor(sh - (pt + ph))),
                                 static_cast<std::int32_t>(std::ceil(pw)), static_cast<std::int32_t>(std::ceil(ph))};
            if (clip[2] < 0) {
                std::memcpy(clip, r, sizeof clip);
            } else if (!Intersect(clip, r)) {
                return;  // scrolled out of sight
            }
            if (clip[2] <= 0 || clip[3] <= 0) return;
        }
        if (clip[2] >= 0) {
            // Entirely outside its viewport: nothing to draw.
            if (l > clip[0] + clip[2] || l + w < clip[0] || sh - t < clip[1] || sh - (t + h) > clip[1] + clip[3])
                return;
        }
        auto* button = o.GetComponent<Button>();
        Color tint{1, 1, 1, 1};
        if (button && button->enabled) {
            if (!button->IsInteractable())
                tint = button->disabledTint;
            else if (button->pressed())
                tint = button->pressedTint;
        }
        for (const auto& comp : o.components()) {
            Component* c = comp.get();
            if (!c->enabled) continue;
            if (auto* img = dynamic_cast<Image*>(c)) {
                const Color col = Mul(img->color, tint);
                if (img->sprite.empty()) {
                    AddUiRect(l, t, w, h, col, clip);
                    continue;
                }
                const GlTexture& tex = Picture(img->sprite.path, false, static_cast<int>(std::lround(w)),
                                               static_cast<int>(std::lround(h)));
                if (!tex.id) {
                    AddUiRect(l, t, w, h, col, clip);
                    continue;
                }
                float x = l, y = t, iw = w, ih = h;
                if (img->preserveAspect && tex.width > 0 && tex.height > 0) {
                    const float s = std::min(w / static_cast<float>(tex.width), h / static_cast<float>(tex.height));
                    iw = static_cast<float>(tex.width) * s, ih = static_cast<float>(tex.height) * s;
                    x = l + (w - iw) * 0.5f, y = t + (h - ih) * 0.5f;
                }
                AddUiPicture(x, y, iw, ih, col, tex, true, clip);  // pictures repeat (Picture)
            } else if (auto* text = dynamic_cast<Text*>(c)) {
                if (text->text.empty()) continue;
                const auto [px, wrap, hAlign, vAlign] = SizeOf(*text, scale, w);
                TextEntry& e = TextTexture(text->text, px, text->bold, wrap, hAlign);
                ui_.texts.push_back(&e);
                if (!e.tex.id) continue;
                const float tw = static_cast<float>(e.tex.width), th = static_cast<float>(e.tex.height);
                const float fx = hAlign == 0 ? 0.0f : hAlign == 1 ? 0.5f : 1.0f;
                const float fy = vAlign == 0 ? 0.0f : vAlign == 1 ? 0.5f : 1.0f;
                const float x = std::round(l + (w - tw) * fx), y = std::round(t + (h - th) * fy);
                AddUiPicture(x, y, tw, th, Mul(text->color, tint), e.tex, false, clip);
            } else if (auto* slider = dynamic_cast<Slider*>(c)) {
                const float dim = slider->IsInteractable() ? 1.0f : 0.5f;
                // A slim track with the filled part, and an upright knob on a soft shadow.
                const float trackH = std::max(4.0f, std::round(h * 0.22f));
                const float ty = std::round(t + (h - trackH) * 0.5f);
                const float knobW = std::max(8.0f, std::round(h * 0.42f)), knobH = std::round(h * 0.86f);
                const float cx = l + knobW * 0.5f + slider->normalizedValue() * std::max(0.0f, w - knobW);
                Color track = slider->trackColor, fill = slider->fillColor, knob = slider->handleColor;
                track.a *= dim, fill.a *= dim, knob.a *= dim;
                AddUiRect(l, ty, w, trackH, track, clip);
                AddUiRect(l, ty, cx - l, trackH, fill, clip);
                const float kx = std::round(cx - knobW * 0.5f), ky = std::round(t + (h - knobH) * 0.5f);
                AddUiRect(kx + 2, ky + 3, knobW, knobH, Color{0, 0, 0, 0.3f * dim}, clip);
                AddUiRect(kx, ky, knobW, knobH, knob, clip);
                AddUiRect(kx + knobW * 0.3f, ky + knobH * 0.2f, std::max(1.0f, knobW * 0.12f), knobH * 0.6f,
                          Color{fill.r * 0.8f, fill.g * 0.8f, fill.b * 0.8f, 0.7f * dim}, clip);
                AddUiRect(kx + knobW * 0.58f, ky + knobH * 0.2f, std::max(1.0f, knobW * 0.12f), knobH * 0.6f,
                          Color{fill.r * 0.8f, fill.g * 0.8f, fill.b * 0.8f, 0.7f * dim}, clip);
            } else if (auto* bar = dynamic_cast<Scrollbar*>(c)) {
                AddUiRect(l, t, w, h, bar->trackColor, clip);
                const float hh = std::max(std::min(h, 24.0f), std::clamp(bar->size, 0.0f, 1.0f) * h);
                const float hy = t + (1.0f - std::clamp(bar->value, 0.0f, 1.0f)) * (h - hh);
                AddUiRect(l, hy, w, hh, bar->handleColor, clip);
            }
        }
        if (selected == &o) {
            // A thin warm outline: visible on light and dark panels alike.
            const float b = std::max(2.0f, std::round(4 * scale));
            const Color hl{1.0f, 0.78f, 0.3f, 0.85f};
            AddUiRect(l - b, t - b, w + 2 * b, b, hl, clip);
            AddUiRect(l - b, t + h, w + 2 * b, b, hl, clip);
            AddUiRect(l - b, t, b, h, hl, clip);
            AddUiRect(l + w, t, b, h, hl, clip);
        }
    });
}

void GlRenderer::DrawWorld(Engine& engine, int w, int h) {
    if (!haveCamera_) return;
    glViewport(viewport_[0], viewport_[1], viewport_[2], viewport_[3]);
    glEnable(GL_SCISSOR_TEST);
    glScissor(viewport_[0], viewport_[1], viewport_[2], viewport_[3]);
    // Draw cleared the whole frame, depth included, just before: in the camera's colour when
    // its view is the whole frame, else in black, and then the view takes the camera's colour.
    if (!FillsFrame(viewport_, w, h)) {
        glClearColor(background_.r, background_.g, background_.b, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);

    // A program takes the light the first time a frame draws with it; a draw binds the one it
    // needs.
    const WorldProgram* current = nullptr;
    auto use = [&](bool cutout, unsigned tex, bool coverage = false) -> const WorldProgram& {
        WorldProgram& p = World(cutout ? 1 : 0, KindFor(tex, coverage));
        if (current != &p) {
            if (p.lightFrame != frame_) UseWorld(p, engine), p.lightFrame = frame_;
            glUseProgram(p.id), current = &p;
        }
        return p;
    };
    const float nid[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    auto drawStatic = [&](bool cutout) {
        // A program's first static run in the pass sets the view; the parts are in world space.
        const long long pass = frame_ * 2 + (cutout ? 1 : 0);
        auto useStatic = [&](unsigned tex) {
            WorldProgram& p = World(cutout ? 1 : 0, KindFor(tex, false));
            use(cutout, tex);
            if (p.staticPass == pass) return;
            p.staticPass = pass;
            glUniformMatrix4fv(p.mvp, 1, GL_FALSE, viewProj_);
            glUniformMatrix3fv(p.normalMat, 1, GL_FALSE, nid);
            glUniform2f(p.uvScale, 1, 1);
            glUniform4f(p.tint, 1, 1, 1, 1);
            glUniform1f(p.unlit, 0);
        };
        // Opaque parts nearest first; blended ones farthest first.
        for (std::size_t n = 0; n < visibleParts_.size(); ++n) {
            const Part& part =
                parts_[static_cast<std::size_t>(visibleParts_[cutout ? visibleParts_.size() - 1 - n : n])];
            if (!part.built) continue;
            bool bound = false;
            for (const Part::Run& r : part.runs) {
                if (r.cutout != cutout) continue;
                if (!bound) glBindVertexArray(part.mesh.vao), bound = true;
                useStatic(r.tex);
                glBindTexture(GL_TEXTURE_2D, r.tex);
                glDrawRangeElements(GL_TRIANGLES, r.lo, r.hi, r.count, GL_UNSIGNED_INT,
                                    reinterpret_cast<void*>(static_cast<std::size_t>(r.first) * sizeof(std::uint32_t)));
                ++stats_.drawCalls;
            }
        }
    };
    auto drawItem = [&](bool cutout, const WorldItem& it) {
        const WorldProgram& p = use(cutout, it.tex, it.coverage > 0.5f);
        Mat4 model, viewProj;
        std::memcpy(model.m, it.model, sizeof model.m);
        std::memcpy(viewProj.m, viewProj_, sizeof viewProj.m);
        const Mat4 mvp = viewProj * model;
        glUniformMatrix4fv(p.mvp, 1, GL_FALSE, mvp.m);
        glUniformMatrix3fv(p.normalMat, 1, GL_FALSE, it.normal);
        glUniform2f(p.uvScale, it.uvScale[0], it.uvScale[1]);
        glUniform4f(p.tint, it.tint[0], it.tint[1], it.tint[2], it.tint[3]);
        glUniform1f(p.unlit, it.unlit);
        glBindTexture(GL_TEXTURE_2D, it.tex);
        const Mesh& m = it.mesh == 0 ? cube_ : it.mesh == 1 ? quad_ : shapeMeshes_[it.mesh - 2];
        if (it.mirrored) glFrontFace(GL_CW);
        glBindVertexArray(m.vao);
        glDrawElements(GL_TRIANGLES, m.count, GL_UNSIGNED_INT, nullptr);
        if (it.mirrored) glFrontFace(GL_CCW);
        ++stats_.drawCalls;
    };

    // Opaque: no blending, back faces culled (boxes are closed), no discard.
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    drawStatic(false);
    for (const WorldItem& it : items_)
        if (!it.transparent) drawItem(false, it);

    // Blended, two-sided, far to near.
    glEnable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    drawStatic(true);
    std::vector<const WorldItem*> order;
    for (const WorldItem& it : items_)
        if (it.transparent) order.push_back(&it);
    std::stable_sort(order.begin(), order.end(),
                     [](const WorldItem* a, const WorldItem* b) { return a->depth > b->depth; });
    for (const WorldItem* it : order) drawItem(true, *it);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_SCISSOR_TEST);
}

void GlRenderer::UseWorld(const WorldProgram& p, Engine& engine) {
    glUseProgram(p.id);
    const auto& s = engine.settings();
    const Vec3 light = Normalized(s.lightDirection);
    glUniform3f(p.lightDir, light.x, light.y, light.z);
    glUniform3f(p.lightColor, s.lightColor.r, s.lightColor.g, s.lightColor.b);
    glUniform3f(p.ambient, s.ambient.r, s.ambient.g, s.ambient.b);
    glUniform1i(p.tex, 0);
    glActiveTexture(GL_TEXTURE0);
}

void GlRenderer::DrawUi(int w, int h) {
    if (uiVertices_.empty()) return;
    glViewport(0, 0, w, h);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(uiVao_);
    glBindBuffer(GL_ARRAY_BUFFER, uiVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(uiVertices_.size() * sizeof(UiVertex)), uiVertices_.data(),
                 GL_STREAM_DRAW);
    int kind = -1;  // none bound yet
    bool blend = true;
    for (const UiDraw& d : uiDraws_) {
        if (d.clip[2] >= 0) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(d.clip[0], d.clip[1], d.clip[2], d.clip[3]);
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        const int k = KindFor(d.tex, d.coverage);
        if (k != kind) {
            WorldProgram& p = World(0, k);
            glUseProgram(p.id);
            kind = k;
            // A program takes the screen the first time the UI draws with it in a frame; the
            // world's draws set their own matrices again in the next.
            if (p.uiFrame != frame_) {
                // Pixels, from the top left, to clip space.
                const float sx = 2.0f / static_cast<float>(w), sy = -2.0f / static_cast<float>(h);
                const float toClip[16] = {sx, 0, 0, 0, 0, sy, 0, 0, 0, 0, 1, 0, -1, 1, 0, 1};
                const float id[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
                glUniformMatrix4fv(p.mvp, 1, GL_FALSE, toClip);
                glUniformMatrix3fv(p.normalMat, 1, GL_FALSE, id);
                glUniform2f(p.uvScale, 1, 1);
                glUniform4f(p.tint, 1, 1, 1, 1);
                glUniform1f(p.unlit, 1);
                glUniform1i(p.tex, 0);
                p.uiFrame = frame_;
            }
        }
        if (blend != !d.hides) (blend = !d.hides) ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
        if (k != kPlain) glBindTexture(GL_TEXTURE_2D, d.tex);
        glDrawArrays(GL_TRIANGLES, d.first, d.count);
        ++stats_.drawCalls;
    }
    glEnable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
}

void GlRenderer::LimitFramesInFlight() {
    if (frameFence_) {
        glClientWaitSync(frameFence_, GL_SYNC_FLUSH_COMMANDS_BIT, 1000000000ull);  // a second at most
        glDeleteSync(frameFence_);
    }
    frameFence_ = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
}

void GlRenderer::ReleasePicturesNotIn(const Scene& scene) {
    // What the scene can draw, active or not: a panel shown later must not wait for its picture.
    std::unordered_set<std::string> used;
    for (Component* c : scene.ComponentsOf<BoxRenderer>())
        if (auto* b = static_cast<BoxRenderer*>(c); !b->texture.empty()) used.insert(b->texture.path);
    for (Component* c : scene.ComponentsOf<QuadRenderer>())
        if (auto* q = static_cast<QuadRenderer*>(c); !q->sprite.empty()) used.insert(q->sprite.path);
    for (Component* c : scene.ComponentsOf<Image>())
        if (auto* i = static_cast<Image*>(c); !i->sprite.empty()) used.insert(i->sprite.path + "\x1fui");
    bool released = false;
    for (auto it = pictureTextures_.begin(); it != pictureTextures_.end();) {
        if (used.count(it->first)) {
            ++it;
            continue;
        }
        if (it->second.id) glDeleteTextures(1, &it->second.id);
        pictureDrawnSizes_.erase(it->first);
        if (it->first.find('\x1f') == std::string::npos) pictureSource_.Released(it->first);
        it = pictureTextures_.erase(it);
        released = true;
    }
    if (released) ForgetCollected(), lastHash_ = 0;  // they may name textures that are gone
}

bool GlRenderer::Draw(Engine& engine, int w, int h, bool force) {
    ++frame_;
    if (drawnSinceInit_ && !restLinked_) {
        // What the first frame did not draw with; a failure is in the log.
        restLinked_ = true;
        std::string error;
        LinkRemainingPrograms(error);
    }
    if (!picturesScene_ || *picturesScene_ != engine.ActiveSceneName()) {
        // A scene's pictures go with it; those it shares with the next one stay.
        if (picturesScene_) ReleasePicturesNotIn(engine.scene()), offered_.reset();
        picturesScene_ = engine.ActiveSceneName();
    }
    if (frame_ % 120 == 0) EvictTexts();
    CollectWorld(engine);
    CollectUi(engine, w, h);
    offeredTexts_.reset();  // what the frame did not draw

    // The collected lists are hashed only when collecting found a change.
    if (worldChanged_ || uiChanged_) {
        listHash_ = 1469598103934665603ull;
        HashBytes(listHash_, items_.data(), items_.size() * sizeof(WorldItem));
        HashBytes(listHash_, uiVertices_.data(), uiVertices_.size() * sizeof(UiVertex));
        HashBytes(listHash_, uiDraws_.data(), uiDraws_.size() * sizeof(UiDraw));
        worldChanged_ = uiChanged_ = false;
    }
    std::uint64_t hash = 1469598103934665603ull;
    HashValue(hash, w);
    HashValue(hash, h);
    HashValue(hash, haveCamera_);
    HashValue(hash, staticSignature_);
    if (haveCamera_) {
        HashValue(hash, viewProj_);
        HashValue(hash, viewport_);
        HashValue(hash, background_);
        HashValue(hash, engine.settings());
    }
    HashValue(hash, listHash_);
    const bool replanned = staticDirty_;
    if (staticDirty_) PlanStatic();
    if (!force && hash == lastHash_ && !replanned) {
        BuildPendingPart();
        LetGoOfBuiltBake();
        ++stats_.framesSkipped;
        return false;
    }
    lastHash_ = hash;
    PrepareStatic();
    LetGoOfBuiltBake();

    stats_.drawCalls = 0;
    stats_.dynamicObjects = static_cast<int>(items_.size());
    stats_.uiQuads = static_cast<int>(uiVertices_.size() / 6);
    ++stats_.framesDrawn;

    glViewport(0, 0, w, h);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    // Letterbox bars and everything outside the camera stay black.
    if (haveCamera_ && FillsFrame(viewport_, w, h))
        glClearColor(background_.r, background_.g, background_.b, 1);
    else
        glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_BLEND);
    // Premultiplied alpha throughout; the destination alpha stays opaque for screenshots.
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    DrawWorld(engine, w, h);
    DrawUi(w, h);
    glBindVertexArray(0);
    drawnSinceInit_ = true;
    return true;
}
