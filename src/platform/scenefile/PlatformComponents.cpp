// The engine's own component classes that scene files may name, with their fields.
#include <filesystem>
#include <map>
#include <memory>

#include "platform/audio/Synth.h"
#include "platform/objects/Animator.h"
#include "platform/objects/AudioSource.h"
#include "platform/objects/BoxCollider.h"
#include "platform/objects/BoxRenderer.h"
#include "platform/objects/Camera.h"
#include "platform/objects/CharacterController.h"
#include "platform/objects/QuadRenderer.h"
#include "platform/objects/ShapeMesh.h"
#include "platform/objects/TextMesh.h"
#include "platform/scenefile/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

template <>
struct FieldTraits<ViewportRect> {
    static void Parse(const Json& j, ViewportRect& r, LoadContext& ctx) {
        // Starts from the current rectangle, so a number that ParseFloats does not write keeps its
        // old value. The list's order is x, y, width, height.
        float f[4] = {r.x, r.y, r.width, r.height};
        ParseFloats(j, f, 4, ctx);
        r = {f[0], f[1], f[2], f[3]};
    }
};

namespace {
// The position in the list is the enumerator's number, since the functions below cast between the
// two: "MiddleCenter" is 4. The order must therefore follow TextAnchor, and a new name also needs
// the 9 in AnchorFromName and in the "alignment" field raised.
constexpr const char* kAnchors[] = {"UpperLeft",   "UpperCenter", "UpperRight",  "MiddleLeft", "MiddleCenter",
                                    "MiddleRight", "LowerLeft",   "LowerCenter", "LowerRight"};
std::string_view AnchorName(TextAnchor a) { return kAnchors[static_cast<int>(a)]; }
std::optional<TextAnchor> AnchorFromName(std::string_view n) {
    // The match is exact, including upper and lower case. No match gives nullopt, which
    // EnumFieldTraits turns into an error quoting the name.
    for (int i = 0; i < 9; ++i)
        if (n == kAnchors[i]) return static_cast<TextAnchor>(i);
    return std::nullopt;
}
// Indexed by the enumerator's number like kAnchors, so it must keep BoxShape's order. Its length
// is repeated as the 5 in ShapeFromName and in the "shape" field.
constexpr const char* kShapes[] = {"Box", "Rounded", "Cylinder", "Sphere", "Lathe"};
std::string_view ShapeName(BoxShape s) { return kShapes[static_cast<int>(s)]; }
std::optional<BoxShape> ShapeFromName(std::string_view n) {
    for (int i = 0; i < 5; ++i)
        if (n == kShapes[i]) return static_cast<BoxShape>(i);
    return std::nullopt;
}

// The clip names of assetsDir/sounds.json (shared with the sound backends, read again only
// when the file changes). Null when the assets have no sound definitions (as in small test
// set-ups): then any name is accepted.
std::shared_ptr<const SoundDefinitions> KnownSounds(const std::string& assetsDir) {
    return ReadSoundDefinitions((std::filesystem::path(assetsDir) / "sounds.json").string());
}

// A clip the definitions lack would be noticed only when it plays: it is a load error instead.
void ParseClip(AudioSource& a, const Json& j, LoadContext& ctx) {
    // A value that is not a text is reported here and leaves a.clip as it was; the checks below
    // then look at that earlier value.
    FieldTraits<std::string>::Parse(j, a.clip, ctx);
    // An empty name is accepted without looking at the definitions.
    if (a.clip.empty()) return;
    const auto known = KnownSounds(ctx.assetsDir());
    if (!known) return;
    // Unusable definitions are reported with their own reason, since saying that the clip is not
    // defined would send the reader to the wrong place. In both error cases the name stays in
    // a.clip.
    if (!known->error.empty())
        ctx.Error("a clip of sounds.json, but sounds.json cannot be used: " + known->error);
    else if (!known->clips.count(a.clip))
        ctx.Error("a clip defined in sounds.json, got '" + a.clip + "'");
}
}  // namespace

// "states": {"Lup": {"duration": 0.5, "position": [0, 0.2, 0], "rotation": [-80, 0, 0]}}
template <>
struct FieldTraits<std::map<std::string, AnimationState>> {
    // Must be declared before the first use of FieldTraits with this map type, because the general
    // template has no definition to fall back on.
    static void Parse(const Json& j, std::map<std::string, AnimationState>& out, LoadContext& ctx);
};

// Reads the states one by one and carries on after a fault, so one load reports the faults of all
// of them. The map is not cleared first: a state of the same name is replaced and others already
// in it stay.
void FieldTraits<std::map<std::string, AnimationState>>::Parse(const Json& j,
                                                               std::map<std::string, AnimationState>& out,
                                                               LoadContext& ctx) {
    if (!j.is_object()) return ctx.Error("an object of named states, got " + JsonTypeName(j));
    const std::string base = ctx.field;
    for (const auto& [name, s] : j.items()) {
        // Makes errors name the state, as in "Animator.states.Lup". The key inside the state is
        // not added, so a wrong duration is reported under the state's name too.
        ctx.field = base + "." + name;
        if (!s.is_object()) {
            ctx.Error("a state {duration, position, rotation}");
            // Nothing is stored for this name; the remaining states are still read.
            continue;
        }
        // A fresh state each time, so a key left out keeps AnimationState's own default rather
        // than the value of the state before.
        AnimationState st;
        for (const auto& [k, v] : s.items()) {
            if (k == "duration") {
                FieldTraits<float>::Parse(v, st.duration, ctx);
            } else if (k == "position") {
                // Read into a local Vec3, the type the parser fills, and assigned only when the
                // key is present.
                Vec3 p;
                FieldTraits<Vec3>::Parse(v, p, ctx);
                st.position = p;
            } else if (k == "rotation") {
                Vec3 r;
                FieldTraits<Vec3>::Parse(v, r, ctx);
                st.rotation = r;
            } else {
                // An unknown key, such as a misspelt one, is an error but does not drop the state:
                // its other keys are read and it is still stored.
                ctx.Error("only duration, position and rotation in a state, got '" + k + "'");
            }
        }
        out[name] = st;
    }
    // Puts back the location the caller set, or later errors would be filed under the last state.
    ctx.field = base;
}

// The quoted names are what scene files must write, so renaming one breaks the files that use it,
// while a member can be renamed freely. The two may differ: "size" of RectTransform fills
// sizeDelta. Field leaves the checking to the member's type; FieldWith is for fields that need a
// check of their own.
void RegisterPlatformComponents(ComponentRegistry& r) {
    r.Register<Camera>("Camera")
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("rect", &Camera::rect)
        .Field("backgroundColor", &Camera::backgroundColor);
    r.Register<BoxCollider>("BoxCollider")
        .Field("center", &BoxCollider::center)
        .Field("size", &BoxCollider::size)
        .Field("enabled", &BoxCollider::enabled);
    r.Register<BoxRenderer>("BoxRenderer")
        .Field("color", &BoxRenderer::color)
        .Field("texture", &BoxRenderer::texture)
        .Field("tiling", &BoxRenderer::tiling)
        .Field("unlit", &BoxRenderer::unlit)
        .FieldWith("shape",
                   [](BoxRenderer& b, const Json& j, LoadContext& ctx) {
                       // Takes 0..4 or a name, so 2 and "Cylinder" mean the same and 5 is an
                       // error.
                       EnumFieldTraits<BoxShape>::Parse(j, b.shape, ctx, 5, ShapeName, ShapeFromName, "shape");
                       // A lathe without an outline would draw nothing; known once every field is read.
                       ctx.Defer([&b](LoadContext& c) {
                           // Deferred because "shape" may be read before "profile". It runs only
                           // for boxes whose "shape" is given, and a profile emptied by the check
                           // below counts as absent, so a Lathe with a bad profile gets this error
                           // as well. The box is captured by reference and must stay in place
                           // until RunDeferred.
                           if (b.shape == BoxShape::Lathe && b.profile.empty())
                               c.Error("a profile for the Lathe shape");
                       });
                   })
        .FieldWith("bevel",
                   [](BoxRenderer& b, const Json& j, LoadContext& ctx) {
                       FieldTraits<float>::Parse(j, b.bevel, ctx);
                       // Written as a negated comparison so that a NaN would fail too. The value
                       // is already stored by then: -0.5 stays in b.bevel and is reported.
                       if (!(b.bevel >= 0)) ctx.Error("an edge radius of 0 or more, got " + j.dump());
                   })
        .FieldWith("profile", [](BoxRenderer& b, const Json& j, LoadContext& ctx) {
            // Parse returns nothing, so a grown error count is the only sign that it failed. The
            // outline is then not checked, as points that could not be read would only bring
            // misleading further errors.
            const std::size_t before = ctx.errors().size();
            FieldTraits<std::vector<Vec2>>::Parse(j, b.profile, ctx);
            if (ctx.errors().size() != before) return;
            // An empty text from CheckProfile means that the outline is usable; otherwise the text
            // is the error message. The refused points are dropped so that they are not kept for
            // drawing.
            if (const std::string why = ShapeMeshes::CheckProfile(b.profile); !why.empty()) {
                ctx.Error(why);
                b.profile.clear();
            }
        });
    r.Register<QuadRenderer>("QuadRenderer")
        .Field("color", &QuadRenderer::color)
        .Field("sprite", &QuadRenderer::sprite)
        .Field("unlit", &QuadRenderer::unlit);
    r.Register<TextMesh>("TextMesh")
        .Field("text", &TextMesh::text)
        .Field("color", &TextMesh::color)
        .Field("height", &TextMesh::height)
        .Field("bold", &TextMesh::bold);
    r.Register<RectTransform>("RectTransform")
        .Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("size", &RectTransform::sizeDelta);
    r.Register<Canvas>("Canvas")
        .Field("referenceResolution", &Canvas::referenceResolution)
        .Field("sortingOrder", &Canvas::sortingOrder);
    r.Register<Image>("Image")
        .Field("color", &Image::color)
        .Field("raycastTarget", &Image::raycastTarget)
        .Field("sprite", &Image::sprite)
        .Field("preserveAspect", &Image::preserveAspect);
    r.Register<Text>("Text")
        .Field("text", &Text::text)
        .Field("fontSize", &Text::fontSize)
        .Field("color", &Text::color)
        .Field("bold", &Text::bold)
        .Field("raycastTarget", &Text::raycastTarget)
        .FieldWith("alignment", [](Text& t, const Json& j, LoadContext& ctx) {
            // The 9 is the number of entries in kAnchors and limits the numbers accepted to 0..8.
            EnumFieldTraits<TextAnchor>::Parse(j, t.alignment, ctx, 9, AnchorName, AnchorFromName, "text alignment");
        });
    r.Register<Button>("Button").Field("interactable", &Button::interactable).Field("onClick", &Button::onClick);
    // "value" fills initialValue, not a member called value as it does for Scrollbar below.
    r.Register<Slider>("Slider")
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("value", &Slider::initialValue)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Field("interactable", &Slider::interactable)
        .Field("trackColor", &Slider::trackColor)
        .Field("fillColor", &Slider::fillColor)
        .Field("handleColor", &Slider::handleColor);
    r.Register<Scrollbar>("Scrollbar")
        .Field("value", &Scrollbar::value)
        .Field("size", &Scrollbar::size)
        .Field("trackColor", &Scrollbar::trackColor)
        .Field("handleColor", &Scrollbar::handleColor);
    r.Register<ScrollRect>("ScrollRect")
        .Field("content", &ScrollRect::content)
        .Field("verticalScrollbar", &ScrollRect::verticalScrollbar)
        .Field("scrollSensitivity", &ScrollRect::scrollSensitivity);
    // "clip" goes through ParseClip for the check against sounds.json, and "volume" fills
    // initialVolume.
    r.Register<AudioSource>("AudioSource")
        .FieldWith("clip", ParseClip)
        .Field("volume", &AudioSource::initialVolume)
        .Field("loop", &AudioSource::loop)
        .Field("playOnAwake", &AudioSource::playOnAwake);
    r.Register<Animator>("Animator").Field("states", &Animator::states);
    r.Register<CharacterController>("CharacterController")
        .Field("radius", &CharacterController::radius)
        .Field("height", &CharacterController::height)
        .Field("center", &CharacterController::center);
}
