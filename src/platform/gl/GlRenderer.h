#pragma once
// Draws a frame with OpenGL (3.3 core or GLES 3.0): the main camera's view of the world (boxes,
// quads, world texts; one directional light plus ambient), black outside its viewport, then
// every canvas in sorting order. Static objects are merged into parts of space (StaticParts.h),
// each one vertex buffer with a run of triangles per picture and its own baked ambient occlusion
// (AmbientOcclusion.h); a view draws the parts that reach it, nearest first. A change of the
// static set rebuilds only the parts it touches, each when it first comes into view or, a part a
// frame, before when it is near the camera; a part far from the camera and out of view lets go
// of its buffers and is built again when the camera comes back. Everything else is
// drawn one call per object. A frame identical to the last one drawn is skipped. Text and
// pictures come from the backend through a TextRasterizer and a PictureSource; only GLES 3.0 /
// WebGL 2 features are used, so the window and the browser draw with this same code.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/gl/AmbientOcclusion.h"
#include "platform/gl/GlTexture.h"
#include "platform/gl/PictureSource.h"
#include "platform/gl/StaticParts.h"
#include "platform/gl/TextRaster.h"
#include "platform/gl/UiQuads.h"
#include "platform/objects/Math.h"
#include "platform/objects/Ref.h"
#include "platform/objects/ShapeMesh.h"

class Engine;
class Scene;
class Canvas;
class GameObject;
class Component;
class BoxRenderer;

class GlRenderer {
public:
    GlRenderer(TextRasterizer& text, PictureSource& pictures);
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // After a context is current. gles selects the shader prelude. One program is linked here,
    // so that a driver that cannot make them fails the start with its reason; each other is
    // linked when a frame first draws with it (a software driver takes a millisecond or more for
    // each, and the first frame needs few of them), and the frame after the first links the rest,
    // so that no later view waits for one.
    bool Init(bool gles, std::string& error);
    // Links every program not linked yet; false with the first failure. A program that fails to
    // link draws nothing and is reported once (the log, and here).
    bool LinkRemainingPrograms(std::string& error);
    // Links one program not linked yet, those a frame most often draws with first; false when
    // there is none left. For time that would be spent waiting anyway.
    bool LinkNextProgram();
    // The first link that failed, or empty.
    const std::string& programError() const { return programError_; }
    // The context was lost with every GL object in it: forget them all without deleting; Init
    // on the new context and drawing carries on (textures are made again at first use).
    void ContextLost();

    // The static parts of a scene's first view, planned and baked from its objects before they
    // are the scene (any thread; nothing of them is changed), so that the first frame only
    // uploads them. translucent(path) says whether a picture has see-through texels; what it
    // answers is checked against the textures when a part is taken. The parts the first
    // camera sees in a screenWidth x screenHeight frame come first, nearest first; once stop is
    // set no further part is begun (the first frame makes what is missing itself). The rays
    // are shared out among the workers, if given.
    struct StaticBake;
    static std::shared_ptr<StaticBake> BakeStatic(const std::vector<std::unique_ptr<GameObject>>& roots,
                                                  const std::function<bool(const std::string&)>& translucent,
                                                  int screenWidth, int screenHeight,
                                                  const std::atomic<bool>* stop = nullptr,
                                                  BakeWorkers* workers = nullptr);
    // Each part planned from now on whose inputs (its renderers' looks and places, the boxes
    // near it, its pictures' translucency) are those the bake saw takes its geometry and
    // occlusion from it instead of making them; the rest are made as ever.
    // It is let go once every part is built, or when the scene changes.
    void OfferStaticBake(std::shared_ptr<StaticBake> bake);
    bool holdsStaticBake() const { return offered_ != nullptr; }

    // The UI texts a scene's first frame draws in a screenWidth x screenHeight frame, rasterised
    // from its objects before they are the scene (any thread, with a rasterizer nobody else
    // uses meanwhile), so that the first frame only uploads them.
    struct FirstTexts;
    static std::shared_ptr<FirstTexts> RasterizeFirstTexts(const std::vector<std::unique_ptr<GameObject>>& roots,
                                                           int screenWidth, int screenHeight, TextRasterizer& text);
    // The next frame takes each text it draws from these when they have it (at the same size,
    // wrap and alignment); the rest are let go after it.
    void OfferTexts(std::shared_ptr<FirstTexts> texts);

    // Draws into the current framebuffer of size w x h (pixels). Returns false, drawing
    // nothing, when the frame would equal the last one drawn (unless force).
    bool Draw(Engine& engine, int w, int h, bool force);

    struct Stats {
        int drawCalls = 0;
        int staticBatches = 0;  // runs of one picture, over every part
        int staticObjects = 0;
        int staticParts = 0;
        int staticPartsDrawn = 0;          // in the last frame drawn
        long long staticPartsBuilt = 0;    // geometry and occlusion made, over the renderer's life
        int staticPartsHeld = 0;           // built and kept, as of the last frame
        long long staticPartsDropped = 0;  // let go far from the camera, over the renderer's life
        long long staticPartsTaken = 0;    // of those, taken from an offered bake
        long long textsTaken = 0;          // UI texts taken from offered ones
        int dynamicObjects = 0;
        int uiQuads = 0;
        long long framesDrawn = 0;
        long long framesSkipped = 0;
        int programsLinked = 0;  // in this context
        long long staticRebuilds = 0;
    };
    const Stats& stats() const { return stats_; }

    // After a frame is shown: waits until the one before it is drawn. A software driver would
    // otherwise queue frame after frame, each holding all its binned drawing (tens of MB).
    void LimitFramesInFlight();

    // A picture's texture, made at first use; a picture that cannot be had is reported once and
    // drawn as its plain colour. Only pictures that are drawn minified (in the world) carry
    // mipmaps; the UI's are made at the size they are drawn (drawnWidth x drawnHeight), and made
    // again when that grows by more than a quarter.
    const GlTexture& Picture(const std::string& path, bool minified = true, int drawnWidth = 0, int drawnHeight = 0);
    std::size_t pictureCount() const { return pictureTextures_.size(); }
    // Lets go of the pictures the scene does not draw anywhere (Draw does it when the scene
    // changes); the picture source hears of each one made at its own size.
    void ReleasePicturesNotIn(const Scene& scene);

    // Width in pixels of a line of UI text at a pixel size (tests, layout checks).
    int MeasureText(const std::string& text, int pixelSize);

    struct Geometry;  // vertices and triangle indices being built

private:
    struct WorldItem;
    struct UiVertex {
        float x, y, u, v, r, g, b, a;
    };
    struct UiDraw {
        std::uint32_t tex;
        std::int32_t first, count;
        std::int32_t clip[4];    // x, y (GL, bottom-left), w, h; w < 0 means none
        std::uint32_t coverage;  // a one-channel texture (text)
        std::uint32_t hides;     // opaque all over: drawn without blending
    };
    struct Mesh {
        unsigned vao = 0, vbo = 0, ebo = 0;
        int count = 0;  // indices
        unsigned tex = 0;
        bool cutout = false;  // blended, two-sided (quads, pictures with transparent parts)
    };
    struct WorldProgram {
        unsigned id = 0;
        int mvp, normalMat, uvScale, tint, lightDir, lightColor, ambient, unlit, tex;
        bool failed = false;        // its link failed: it is not tried again
        long long lightFrame = -1;  // the frame it last took the light in
        long long staticPass = -1;  // the static pass it last took the view in (frame and kind)
        long long uiFrame = -1;     // the frame the UI last took it in
    };
    // What a fragment takes from its texture: the picture, nothing (geometry without one would
    // sample the white texel), or one channel of coverage (text).
    enum TexelKind { kPicture, kPlain, kCoverage, kTexelKinds };
    // Where the UI's vertices go among the world programs' attributes.
    static constexpr unsigned kPosAttribute = 0, kUvAttribute = 2, kColorAttribute = 3;
    int KindFor(unsigned tex, bool coverage) const;  // what a draw with the texture samples
    static const char* KindDefine(int kind);         // the shader variant's #define
    bool LinkWorld(WorldProgram& p, const std::string& prelude, bool cutout, int kind, std::string& error);
    // The program, linked at first use (id 0 if it cannot be).
    WorldProgram& World(int cutout, int kind);
    void ProgramFailed(const std::string& error);
    void UseWorld(const WorldProgram& p, Engine& engine);
    struct TextEntry {
        GlTexture tex;
        long long lastUsed = 0;
    };

    // Both keep what they collected and look again only at what may have changed.
    void CollectWorld(Engine& engine);
    void CollectUi(Engine& engine, int w, int h);
    void CollectCanvas(Engine& engine, Canvas* canvas, int w, int h);
    void ForgetCollected();
    enum class UiPart { Rect, Canvas, Button, Image, Text, Slider, Scrollbar, Other };
    struct UiWatch {
        Ref<GameObject> object;
        std::vector<std::pair<UiPart, Ref<Component>>> parts;
    };
    void WatchUi(GameObject& o);
    void PutUiLook(std::string& out, const UiWatch& w) const;
    bool UiUnchanged(Engine& engine, int w, int h);
    struct Part;
    struct Occluder;
    struct PartGeometry;
    using ShapeCache = std::unordered_map<std::uint64_t, ShapeMesh>;
    void PlanStatic();
    // Occluders and parts (planned, not built) of a list of static renderers.
    static void PlanParts(const std::vector<Ref<Component>>& renderers, std::vector<Occluder>& occluders,
                          std::vector<Part>& parts, int& objects);
    // A part's occlusion and geometry, without GL: runs keyed by pictureKey(path) ("" for
    // none) and whether they are cut-outs, in the order first met.
    static void BakePart(const std::vector<Ref<Component>>& renderers, const std::vector<Occluder>& occluders,
                         const Part& part, OcclusionField& occlusion, ShapeCache& shapes, BakeWorkers* workers,
                         const std::function<std::uint64_t(const std::string&)>& pictureKey,
                         const std::function<bool(const std::string&)>& translucent, PartGeometry& out);
    void BuildPart(Part& part);
    // Builds the part from the offered bake when it has it unchanged; false otherwise.
    bool TakeBaked(Part& part);
    void UploadPart(Part& part, PartGeometry& geometry);
    void LetGoOfBuiltBake();
    // Builds the parts in view that are not yet built and, when those were all ready, one more.
    void PrepareStatic();
    // Background upkeep, a part a frame: builds the nearest part not yet built within
    // kNearReach of the camera (any, in order, without a camera), so that turning around in a
    // room finds its parts made; else lets go of one built part out of view farther than
    // kFarReach, so that the whole apartment is never held at once.
    void BuildPendingPart();
    static constexpr float kNearReach = 9.0f, kFarReach = 13.0f;  // metres
    void CountHeldParts();
    void DropPart(Part& part);
    void DrawWorld(Engine& engine, int w, int h);
    void DrawUi(int w, int h);
    void AddUiQuad(const UiQuad& q, Color c, unsigned tex, const std::int32_t clip[4], bool coverage, bool hides);
    void AddUiRect(float x, float y, float w, float h, Color c, const std::int32_t clip[4]) {
        AddUiQuad({x, y, w, h, 0, 0, 1, 1}, c, white_, clip, false, UiQuadHides(c, false));
    }
    // A texture over the rectangle, cut down to where it is not transparent.
    void AddUiPicture(float x, float y, float w, float h, Color c, const GlTexture& tex, bool repeat,
                      const std::int32_t clip[4]);
    TextEntry& TextTexture(const std::string& text, int px, bool bold, int wrap, int align, bool world = false);
    static std::string TextKey(const std::string& text, int px, bool bold, int wrap, int align, bool world);
    // Uploads the geometry; an empty one with counts only makes room for that many vertices and
    // indices (the caller fills it).
    void UploadMesh(Mesh& mesh, const Geometry& geometry, std::size_t vertices = 0, std::size_t indices = 0);
    // The solid a box renderer draws (null: the plain cube) and the matrix that places it;
    // a rounded box is built at its world size, so its model loses the scale.
    static const ShapeMesh* ShapeOf(const BoxRenderer& box, Mat4& model, std::uint64_t& key, ShapeCache& shapes);
    // The GPU copy of a solid, as a mesh number for a world item (2 onwards).
    unsigned ShapeMeshId(std::uint64_t key, const ShapeMesh& shape);
    void DropShapes();
    void EvictTexts();
    void DeleteGlObjects();

    TextRasterizer& fonts_;
    PictureSource& pictureSource_;
    std::unordered_map<std::string, GlTexture> pictureTextures_;
    std::unordered_map<std::string, std::pair<int, int>> pictureDrawnSizes_;  // UI pictures: the size made for
    std::optional<std::string> picturesScene_;  // the scene the pictures were last let go for
    // Opaque geometry must not discard, so that a software rasteriser can reject hidden
    // fragments before shading them; cut-outs and blended geometry use their own programs. The UI
    // draws with the opaque ones (blended, no depth): it has no use for discarding.
    WorldProgram world_[2][kTexelKinds];  // [opaque, cut-out][TexelKind]
    bool drawnSinceInit_ = false;         // a frame was drawn in this context: the rest may be linked
    bool restLinked_ = false;             // every program of this context is linked
    std::string prelude_;                 // the shaders' first lines, for the context's kind
    std::string programError_;            // the first program that failed to link
    Mesh cube_, quad_;
    ShapeCache shapes_;
    std::unordered_map<std::uint64_t, unsigned> shapeIds_;
    std::vector<Mesh> shapeMeshes_;
    unsigned uiVao_ = 0, uiVbo_ = 0;
    unsigned white_ = 0;
    struct __GLsync* frameFence_ = nullptr;  // the last frame shown

    // Static geometry merged per part of space.
    std::vector<Part> parts_;
    std::vector<Ref<Component>> staticRenderers_;
    std::vector<Occluder> occluders_;
    std::shared_ptr<StaticBake> offered_;       // parts baked ahead, until all are taken
    std::shared_ptr<FirstTexts> offeredTexts_;  // for the next frame
    std::vector<int> visibleParts_;             // this frame's, nearest first
    std::unique_ptr<BakeWorkers> bakeWorkers_;  // made at the first bake
    std::uint64_t staticSignature_ = 0;         // counts changes of the static set
    bool staticDirty_ = true;

    struct WorldSource;
    std::vector<WorldSource> worldSources_;
    unsigned long long sourcesStructure_ = ~0ull, sourcesTransforms_ = ~0ull;
    float sourcesViewProj_[16]{};
    Vec3 sourcesCamPos_{};
    // What the UI was collected from.
    struct {
        unsigned long long structure = ~0ull, transforms = 0;
        int w = 0, h = 0, screenW = 0, screenH = 0;
        const GameObject* selected = nullptr;
        std::vector<UiWatch> watches;
        std::string look;
        std::vector<TextEntry*> texts;
    } ui_;
    std::string uiLookScratch_;
    bool worldChanged_ = true, uiChanged_ = true;
    std::uint64_t listHash_ = 0;

    std::vector<WorldItem> items_;
    std::vector<UiVertex> uiVertices_;
    std::vector<UiDraw> uiDraws_;
    bool haveCamera_ = false;
    float viewProj_[16]{};
    std::int32_t viewport_[4]{};
    Color background_{};

    std::unordered_map<std::string, TextEntry> texts_;
    long long frame_ = 0;
    std::uint64_t lastHash_ = 0;
    Stats stats_;
};
