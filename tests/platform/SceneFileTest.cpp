// Scene files: what a good file builds, and that every kind of bad data is reported with the
// file, object path and field, without a crash and without touching the scene in place.
#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "platform/objects/BoxCollider.h"
#include "platform/objects/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

using namespace enginetest;

namespace {

// Holds one field of every kind the loader knows, plus a method for click events.
class Holder : public Component {
public:
    bool flag = false;
    int count = 0;
    float amount = 0;
    std::string word;
    // Starts with a value so that a null in the file can be seen to clear it; an empty default
    // would look the same whether or not the field was read.
    std::optional<std::string> maybe = "unset";
    Vec3 where{};
    Color tint{};
    Ref<GameObject> target;
    // The file gives the path of an object, and the reference resolves to the Holder on it. An
    // object without a Holder is therefore an error, although the path itself is good.
    Ref<Holder> peer;
    std::vector<Ref<GameObject>> list;
    std::vector<int> numbers;
    TextAnchor anchor = TextAnchor::UpperLeft;
    int calls = 0;
    // Starts at -1, which no event in these scenes passes, so a call that never came can be told
    // from one that did.
    int lastArg = -1;
    void Poke() { ++calls; }
    // Takes an int where Poke takes nothing, so that click events can be tried with an argument
    // that fits, one of the wrong type, and one that the method does not take.
    void PokeWith(int v) { lastArg = v; }
};

// The table is indexed by the enum's number, so its order has to follow the enumerators, and a
// value outside 0..8 would read past its end.
std::string_view AnchorName(TextAnchor a) {
    static const char* names[] = {"UpperLeft",   "UpperCenter", "UpperRight",  "MiddleLeft", "MiddleCenter",
                                  "MiddleRight", "LowerLeft",   "LowerCenter", "LowerRight"};
    return names[static_cast<int>(a)];
}
// Looks through the same table as AnchorName, so the two directions cannot disagree. The match is
// exact, and a partial name such as "Middle" gives nullopt.
std::optional<TextAnchor> AnchorFromName(std::string_view n) {
    for (int i = 0; i < 9; ++i)
        if (AnchorName(static_cast<TextAnchor>(i)) == n) return static_cast<TextAnchor>(i);
    return std::nullopt;
}

void RegisterHolder(ComponentRegistry& r) {
    // The text names given here are the keys used in scene files and also what error messages
    // show, as in Holder.count. The anchor needs its own parser because an enum has to be given
    // its number of values, 9, and its two name functions; it then takes either a name or a number
    // from 0 to 8.
    r.Register<Holder>("Holder")
        .Field("flag", &Holder::flag)
        .Field("count", &Holder::count)
        .Field("amount", &Holder::amount)
        .Field("word", &Holder::word)
        .Field("maybe", &Holder::maybe)
        .Field("where", &Holder::where)
        .Field("tint", &Holder::tint)
        .Field("target", &Holder::target)
        .Field("peer", &Holder::peer)
        .Field("list", &Holder::list)
        .Field("numbers", &Holder::numbers)
        .FieldWith("anchor",
                   [](Holder& h, const Json& j, LoadContext& c) {
                       EnumFieldTraits<TextAnchor>::Parse(j, h.anchor, c, 9, AnchorName, AnchorFromName, "anchor");
                   })
        .Method("Poke", &Holder::Poke)
        .Method("PokeWith", &Holder::PokeWith);
}

class SceneFile : public QuietEngineTest {
protected:
    // The types have to be registered before a load, because a component type that the registry
    // lacks is itself a load error.
    SceneFile() : engine(Options()) {
        RegisterProbes(engine.registry());
        RegisterHolder(engine.registry());
    }
    // A missing path gives null instead of a crash, so a test can assert on the result before
    // using it.
    Holder* HolderAt(const std::string& path) {
        GameObject* o = engine.Find(path);
        return o ? o->GetComponent<Holder>() : nullptr;
    }
    Engine engine;
};

// Gives each field of Holder a value different from its default, so that a field the loader skips
// is noticed. The paths point to a child, to a later root and back to an earlier object, which
// needs references to be resolved after the objects are built.
TEST_F(SceneFile, GoodFileBuildsObjectsFieldsAndResolvedReferences) {
    const char* scene = R"({
      "note": "a fixture",
      "settings": {"ambient": [0.1, 0.2, 0.3], "clearColor": "#ff000080"},
      "objects": [
        {"name": "Root", "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2], "static": true,
         "components": [{"type": "Holder", "flag": true, "count": 7, "amount": 2.5, "word": "hi", "maybe": null,
                         "where": [4, 5, 6], "tint": "#00ff00", "target": "/Root/Kid", "peer": "/Other",
                         "list": ["/Other", "/Root/Kid"], "numbers": [3, 1, 2], "anchor": "LowerRight"}],
         "children": [{"name": "Kid", "active": false, "note": "hidden"}]},
        {"name": "Other", "components": [{"type": "Holder", "anchor": 4},
                                         {"type": "Button", "onClick": [
                                            {"target": "/Root", "method": "Poke"},
                                            {"target": "/Other", "method": "PokeWith", "arg": 9}]}]}
      ]})";
    ASSERT_TRUE(engine.LoadSceneFromText("Good", scene, "good.json")) << Joined(engine.LoadErrors());
    // A load that succeeds must also leave no errors from itself or from an earlier load.
    EXPECT_TRUE(engine.LoadErrors().empty());
    Holder* h = HolderAt("/Root");
    ASSERT_NE(h, nullptr);
    EXPECT_TRUE(h->flag);
    EXPECT_EQ(h->count, 7);
    EXPECT_FLOAT_EQ(h->amount, 2.5f);
    EXPECT_EQ(h->word, "hi");
    // An explicit null empties the optional, replacing the "unset" it began with.
    EXPECT_FALSE(h->maybe.has_value());
    EXPECT_EQ(h->where, (Vec3{4, 5, 6}));
    // A colour of six hex digits has no alpha part and comes out fully opaque.
    EXPECT_EQ(h->tint, (Color{0, 1, 0, 1}));
    EXPECT_EQ(h->target.get(), engine.Find("/Root/Kid"));
    EXPECT_EQ(h->peer.get(), HolderAt("/Other"));
    ASSERT_EQ(h->list.size(), 2u);
    EXPECT_EQ(h->list[0].get(), engine.Find("/Other"));
    EXPECT_EQ(h->list[1].get(), engine.Find("/Root/Kid"));
    EXPECT_EQ(h->numbers, (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(h->anchor, TextAnchor::LowerRight);
    // This anchor is given as the number 4 in the file, which is the fifth name in the table,
    // MiddleCenter.
    EXPECT_EQ(HolderAt("/Other")->anchor, TextAnchor::MiddleCenter);

    GameObject* root = engine.Find("/Root");
    EXPECT_TRUE(root->isStatic);
    EXPECT_EQ(root->transform().localPosition(), (Vec3{1, 2, 3}));
    EXPECT_EQ(root->transform().localScale(), (Vec3{2, 2, 2}));
    // A turn of 90 degrees about y carries the forward direction from +z to +x. The trigonometry
    // leaves small rounding errors, hence the tolerance.
    const Vec3 fwd = root->transform().forward();
    EXPECT_NEAR(fwd.x, 1, 1e-5);
    EXPECT_NEAR(fwd.z, 0, 1e-5);
    EXPECT_FALSE(engine.Find("/Root/Kid")->activeSelf());
    EXPECT_FLOAT_EQ(engine.settings().ambient.b, 0.3f);
    // The last two digits of #ff000080 are the alpha: hex 80 is 128, and 128 / 255 is about 0.502.
    EXPECT_NEAR(engine.settings().clearColor.a, 128.0f / 255, 1e-6);

    auto* button = engine.Find("/Other")->GetComponent<Button>();
    // One Invoke has to reach both entries of the list: Poke without an argument on the Holder of
    // Root, and PokeWith with 9 on that of Other.
    button->onClick.Invoke();
    EXPECT_EQ(h->calls, 1);
    EXPECT_EQ(HolderAt("/Other")->lastArg, 9);
}

// Reads its fields from Awake, as game components do.
class AwakeReader : public Component {
public:
    int count = 0;
    Ref<GameObject> target;
    // This -1 and the null below stand for an Awake that did not run; the file gives a count of 3
    // and a target that exists.
    int countInAwake = -1;
    GameObject* targetInAwake = nullptr;
    void Awake() override {
        countInAwake = count;
        // Stores what the reference gives at this moment. Looking at target later would not show
        // whether it was already resolved when Awake ran.
        targetInAwake = target.get();
    }
};

// Pins the order inside a load: build all objects, resolve the references, and only then wake the
// components. Waking each object as soon as it is built would leave the target null here.
TEST_F(SceneFile, AwakeSeesItsFieldsAndResolvedReferences) {
    engine.registry()
        .Register<AwakeReader>("AwakeReader")
        .Field("count", &AwakeReader::count)
        .Field("target", &AwakeReader::target);
    // The reference points forward in the file, to an object built after the reader.
    ASSERT_TRUE(engine.LoadSceneFromText(
        "S",
        R"({"objects": [{"name": "R", "components": [{"type": "AwakeReader", "count": 3, "target": "/Later/Leaf"}]},
                             {"name": "Later", "children": [{"name": "Leaf"}]}]})",
        "s.json"))
        << Joined(engine.LoadErrors());
    auto* r = engine.Find("/R")->GetComponent<AwakeReader>();
    EXPECT_EQ(r->countInAwake, 3);
    EXPECT_EQ(r->targetInAwake, engine.Find("/Later/Leaf"));
}

struct BadCase {
    const char* name;
    const char* objects;                // the text of the file
    // The parts are looked for in one and the same error line; finding them spread over several
    // lines does not count.
    std::vector<const char*> mustName;  // each must appear in one error line
    // Makes gtest show the case name in its messages and not the bytes of the struct.
    friend void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }
};

class SceneFileErrors : public SceneFile, public ::testing::WithParamInterface<BadCase> {};

// A good scene is in place; the bad file must report and leave it alone.
TEST_P(SceneFileErrors, ReportsWhereAndWhatAndKeepsThePreviousScene) {
    const BadCase& c = GetParam();
    ASSERT_TRUE(engine.LoadSceneFromText(
        "Before", R"({"objects": [{"name": "Keep", "components": [{"type": "Probe", "label": "keep"}]}]})",
        "before.json"));
    // Lets the good scene run its first frame now, so that its start-up events come before the log
    // is cleared.
    engine.Frame(1.0f / 60);
    // Held through a Ref, not a raw pointer, so that it can be asked later whether the object has
    // been destroyed.
    Ref<GameObject> keep(engine.Find("/Keep"));
    // Log and events are emptied after the good scene has settled, so whatever they hold further
    // down was caused by the bad load or by the frame after it.
    Log::Clear();
    Events().clear();

    EXPECT_FALSE(engine.LoadSceneFromText("Bad", c.objects, "bad.json"));
    ASSERT_FALSE(engine.LoadErrors().empty());
    bool found = false;
    for (const auto& e : engine.LoadErrors()) {
        // The error must start with the name given for the file, and each part then narrows the
        // match; one missing part rules the line out.
        bool all = e.rfind("bad.json:", 0) == 0;
        for (const char* part : c.mustName) all = all && e.find(part) != std::string::npos;
        found = found || all;
    }
    EXPECT_TRUE(found) << "no error names the file and " << ::testing::PrintToString(c.mustName) << "; got:\n"
                       << Joined(engine.LoadErrors());
    // Each error is in the log as well, under the loader's name.
    for (const auto& e : engine.LoadErrors()) EXPECT_TRUE(Log::Contains("SceneLoader : " + e)) << e;
    // Equal counts mean that the log holds no further error beyond the loader's own and none of
    // them twice.
    EXPECT_EQ(ErrorCount(), static_cast<int>(engine.LoadErrors().size()));

    // Nothing of the bad file was created or awoken; the old scene still runs.
    EXPECT_EQ(engine.ActiveSceneName(), "Before");
    EXPECT_TRUE(keep);
    // A root object of the bad file that slipped into the scene would raise this count.
    EXPECT_EQ(engine.Roots().size(), 1u);
    engine.Frame(1.0f / 60);
    // Just one Update from the old Probe: an Awake from the bad file, or a second start of the old
    // scene, would add further entries.
    EXPECT_EQ(Joined(Events()), "Update:keep");
}

// The number cases sit just outside what their types hold. 4294967297 is 2^32 + 1 and would become
// 1 if cut to 32 bits; 1e40 and -1e39 fit a double but not a float, whose limit is about 3.4e38;
// 1e400 is beyond a double too, so it is refused as JSON and not as a field. The cases with
// children placed before the name or before a bad key matter because the error must still carry
// the full path, such as /A/B, even if the name of A is read last.
INSTANTIATE_TEST_SUITE_P(
    Scene, SceneFileErrors,
    ::testing::Values(
        BadCase{"InvalidJson", R"({"objects": [ {"name": "A", } ]})", {"valid JSON"}},
        BadCase{"NotAnObject", R"([1, 2])", {"JSON object"}},
        BadCase{"MissingObjects", R"({"settings": {}})", {"objects"}},
        BadCase{"UnknownTopLevelKey", R"({"objects": [], "objets": []})", {"objets", "top level"}},
        BadCase{"UnknownSetting", R"({"settings": {"fog": 1}, "objects": []})", {"settings.fog"}},
        BadCase{"ObjectWithoutName", R"({"objects": [{"name": "A", "children": [{"active": true}]}]})", {"/A", "name"}},
        BadCase{"UnknownObjectKey",
                R"({"objects": [{"name": "A", "children": [{"name": "B", "colour": 1}]}]})",
                {"/A/B", "colour"}},
        BadCase{"UnknownComponent",
                R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})",
                {"/A", "components[0].type", "Nope"}},
        BadCase{"ComponentWithoutType",
                R"({"objects": [{"name": "A", "components": [{"count": 1}]}]})",
                {"/A", "components[0]"}},
        BadCase{
            "UnknownField",
            R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Holder", "cuont": 1}]}]}]})",
            {"/A/B", "Holder.cuont", "count"}},
        BadCase{"WrongTypeBool",
                R"({"objects": [{"name": "A", "components": [{"type": "Holder", "flag": 1}]}]})",
                {"/A", "Holder.flag", "true or false"}},
        BadCase{"WrongTypeInt",
                R"({"objects": [{"name": "A", "components": [{"type": "Holder", "count": 1.5}]}]})",
                {"/A", "Holder.count", "integer"}},
        BadCase{"IntOutOfRange",
                R"({"objects": [{"name": "A", "components": [{"type": "Holder", "count": 4294967297}]}]})",
                {"/A", "Holder.count", "integer"}},
        BadCase{"FloatOutOfRange",
                R"({"objects": [{"name": "A", "components": [{"type": "Holder", "amount": 1e40}]}]})",
                {"/A", "Holder.amount", "number"}},
        BadCase{"VectorComponentOutOfRange",
                R"({"objects": [{"name": "A", "position": [0, -1e39, 0]}]})",
                {"/A", "position", "numbers"}},
        BadCase{"NumberBeyondDouble", R"({"objects": [{"name": "A", "position": [0, 1e400, 0]}]})", {"valid JSON"}},
        BadCase{"WrongTypeText",
                R"({"objects": [{"name": "A", "components": [{"type": "Holder", "word": 3}]}]})",
                {"/A", "Holder.word", "text"}},
        BadCase{"WrongTypeVector",
                R"({"objects": [{"name": "A", "position": [1, "x", 3]}]})",
                {"/A", "position", "3 numbers"}},
        BadCase{"ShortVector",
                R"({"objects": [{"name": "A", "components": [{"type": "Holder", "where": [1, 2]}]}]})",
                {"/A", "Holder.where", "3 numbers"}},
        BadCase{"WrongTypeInList",
                R"({"objects": [{"name": "A", "components": [{"type": "Holder", "numbers": [1, "two"]}]}]})",
                {"/A", "Holder.numbers[1]", "integer"}},
        BadCase{"WrongTypeActive", R"({"objects": [{"name": "A", "active": "yes"}]})", {"/A", "active"}},
        BadCase{"DanglingReference",
                R"({"objects": [{"name": "A", "components": [{"type": "Holder", "target": "/A/Missing"}]}]})",
                {"/A", "Holder.target", "/A/Missing"}},
        BadCase{"DanglingReferenceInList",
                R"({"objects": [{"name": "A", "components": [{"type": "Holder", "list": ["/A", "/Gone"]}]}]})",
                {"/A", "Holder.list[1]", "/Gone"}},
        BadCase{"RelativeReference",
                R"({"objects": [{"name": "A", "components": [{"type": "Holder", "target": "A"}]}]})",
                {"/A", "Holder.target", "'/'"}},
        BadCase{"ComponentReferenceToObjectWithoutIt",
                R"({"objects": [{"name": "A", "components": [{"type": "Holder", "peer": "/B"}]}, {"name": "B"}]})",
                {"/A", "Holder.peer", "Holder", "'/B'"}},
        BadCase{"AmbiguousPathThroughDuplicateSiblings",
                R"({"objects": [{"name": "A", "components": [{"type": "Holder", "target": "/Room/Dup/Leaf"}]},
                                {"name": "Room", "children": [{"name": "Dup", "children": [{"name": "Leaf"}]},
                                                              {"name": "Dup"}]}]})",
                {"/A", "Holder.target", "'/Room/Dup'", "2 objects"}},
        BadCase{"AmbiguousRootNames",
                R"({"objects": [{"name": "A", "components": [{"type": "Holder", "target": "/Twin"}]},
                                {"name": "Twin"}, {"name": "Twin"}]})",
                {"/A", "Holder.target", "'/Twin'", "2 objects"}},
        BadCase{"BadColourText",
                R"({"objects": [{"name": "A", "components": [{"type": "Holder", "tint": "#12345"}]}]})",
                {"/A", "Holder.tint", "colour"}},
        BadCase{"BadColourHexDigits",
                R"({"objects": [{"name": "A", "components": [{"type": "Holder", "tint": "#gg0000"}]}]})",
                {"/A", "Holder.tint", "colour"}},
        BadCase{"BadColourLength",
                R"({"objects": [{"name": "A", "components": [{"type": "Holder", "tint": [1, 0]}]}]})",
                {"/A", "Holder.tint", "colour"}},
        BadCase{"ColourOutOfRange",
                R"({"objects": [{"name": "A", "components": [{"type": "Holder", "tint": [255, 128, 0]}]}]})",
                {"/A", "Holder.tint", "0..1"}},
        BadCase{"MissingPicture",
                R"({"objects": [{"name": "A", "components": [{"type": "Image", "sprite": "items/NoSuchThing.svg"}]}]})",
                {"/A", "Image.sprite", "items/NoSuchThing.svg"}},
        BadCase{"PictureOutsideTheFolder",
                R"({"objects": [{"name": "A", "components": [{"type": "Image", "sprite": "../scenes/x.svg"}]}]})",
                {"/A", "Image.sprite", "inside pictures/"}},
        BadCase{"BadEnumName",
                R"({"objects": [{"name": "A", "components": [{"type": "Holder", "anchor": "Middle"}]}]})",
                {"/A", "Holder.anchor", "'Middle'"}},
        BadCase{"BadEnumNumber",
                R"({"objects": [{"name": "A", "components": [{"type": "Holder", "anchor": 9}]}]})",
                {"/A", "Holder.anchor", "0..8"}},
        BadCase{"BadEnumNumberNegative",
                R"({"objects": [{"name": "A", "components": [{"type": "Holder", "anchor": -1}]}]})",
                {"/A", "Holder.anchor", "0..8"}},
        BadCase{"PlatformEnum",
                R"({"objects": [{"name": "A", "components": [{"type": "Text", "alignment": true}]}]})",
                {"/A", "Text.alignment"}},
        BadCase{"EventWithUnknownMethod",
                R"({"objects": [{"name": "A", "components": [{"type": "Holder"},
                   {"type": "Button", "onClick": [{"target": "/A", "method": "Pok"}]}]}]})",
                {"/A", "Button.onClick[0]", "'Pok'"}},
        BadCase{
            "EventWithDanglingTarget",
            R"({"objects": [{"name": "A", "components": [{"type": "Button", "onClick": [{"target": "/Z", "method": "Poke"}]}]}]})",
            {"/A", "Button.onClick[0]", "/Z"}},
        BadCase{"EventArgOfWrongType",
                R"({"objects": [{"name": "A", "components": [{"type": "Holder"},
                   {"type": "Button", "onClick": [{"target": "/A", "method": "PokeWith", "arg": "two"}]}]}]})",
                {"/A", "Button.onClick[0]", "integer"}},
        BadCase{"EventArgForMethodWithoutParameters",
                R"({"objects": [{"name": "A", "components": [{"type": "Holder"},
                   {"type": "Button", "onClick": [{"target": "/A", "method": "Poke", "arg": 1}]}]}]})",
                {"/A", "Button.onClick[0]", "arg"}},
        BadCase{"EventEntryMalformed",
                R"({"objects": [{"name": "A", "components": [{"type": "Button", "onClick": [{"method": "Poke"}]}]}]})",
                {"/A", "Button.onClick[0]", "target"}},
        BadCase{"ChildrenNotAList",
                R"({"objects": [{"name": "A", "children": {"name": "B"}}]})",
                {"/A", "children", "list"}},
        BadCase{"ComponentsNotAList",
                R"({"objects": [{"name": "A", "components": {"type": "Holder"}}]})",
                {"/A", "components", "list"}},
        BadCase{"SlashInName", R"({"objects": [{"name": "A", "children": [{"name": "B/C"}]}]})", {"/A/B/C", "name"}},
        // Objects are built as the file is read: a key given twice would silently lose a value.
        BadCase{"RepeatedObjectKey",
                R"({"objects": [{"name": "A", "position": [0, 0, 0], "position": [1, 1, 1]}]})",
                {"/A", "position", "second"}},
        BadCase{"RepeatedName", R"({"objects": [{"name": "A", "name": "B"}]})", {"/A", "name", "second"}},
        BadCase{"RepeatedChildren",
                R"({"objects": [{"name": "A", "children": [{"name": "B"}], "children": [{"name": "C"}]}]})",
                {"/A", "children", "second"}},
        BadCase{"RepeatedField",
                R"({"objects": [{"name": "A", "components": [{"type": "Holder", "count": 1, "count": 2}]}]})",
                {"/A", "components[0].count", "second"}},
        BadCase{"RepeatedTopLevelKey", R"({"objects": [], "objects": []})", {"objects", "second"}},
        BadCase{"TruncatedFile", R"({"objects": [{"name": "A", "children": [{"name": "B")", {"valid JSON"}},
        BadCase{"ObjectsNotAList", R"({"objects": {"name": "A"}})", {"objects", "list of objects"}},
        BadCase{"ChildNotAnObject", R"({"objects": [{"name": "A", "children": [3]}]})", {"/A", "children", "(3)"}},
        BadCase{"ChildAList", R"({"objects": [{"name": "A", "children": [[]]}]})", {"/A", "children", "a list"}},
        BadCase{"RootNotAnObject", R"(5)", {"JSON object", "integer"}},
        BadCase{"UnknownComponentAfterChildren",
                R"({"objects": [{"name": "A", "children": [{"name": "B"}], "components": [{"type": "Nope"}]}]})",
                {"/A", "components[0].type", "Nope"}},
        BadCase{"WrongTypeAfterChildren",
                R"({"objects": [{"name": "A", "children": [{"name": "B"}], "active": "yes"}]})",
                {"/A", "active", "true or false"}},
        BadCase{"BadChildBeforeTheName",
                R"({"objects": [{"children": [{"name": "B", "colour": 1}], "name": "A"}]})",
                {"/A/B", "colour"}},
        BadCase{"NameMissingAfterChildren",
                R"({"objects": [{"name": "A", "children": [{"children": [{"name": "C"}], "active": true}]}]})",
                {"/A", "name", "non-empty name"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The four errors are the text given for count, the number given for flag, the path that leads
// nowhere, and the unknown component on B. The loader has to go on after each, into the next
// object and on to resolving references, so that a file can be put right in one pass.
TEST_F(SceneFile, EveryErrorOfAFileIsReportedNotJustTheFirst) {
    const char* scene = R"({"objects": [
        {"name": "A", "components": [{"type": "Holder", "count": "x", "flag": 2, "target": "/Nope"}]},
        {"name": "B", "components": [{"type": "Nope"}]}]})";
    EXPECT_FALSE(engine.LoadSceneFromText("Bad", scene, "bad.json"));
    EXPECT_EQ(engine.LoadErrors().size(), 4u) << Joined(engine.LoadErrors());
}

// Two pictures are each named twice, one present and one missing. The remembered answer for the
// missing one must give an error for D as well as for B, so two errors are expected and not one.
TEST_F(SceneFile, APictureNamedMoreThanOnceIsCheckedForEachUse) {
    // The file system is asked once per picture and load; each use still gets the answer.
    const char* scene = R"({"objects": [
        {"name": "A", "components": [{"type": "Image", "sprite": "items/Axe.svg"}]},
        {"name": "B", "components": [{"type": "Image", "sprite": "items/NoSuchThing.svg"}]},
        {"name": "C", "components": [{"type": "Image", "sprite": "items/Axe.svg"}]},
        {"name": "D", "components": [{"type": "Image", "sprite": "items/NoSuchThing.svg"}]}]})";
    EXPECT_FALSE(engine.LoadSceneFromText("Bad", scene, "bad.json"));
    ASSERT_EQ(engine.LoadErrors().size(), 2u) << Joined(engine.LoadErrors());
    // The errors come in file order, so B is first and D second.
    EXPECT_NE(engine.LoadErrors()[0].find("/B: Image.sprite"), std::string::npos) << engine.LoadErrors()[0];
    EXPECT_NE(engine.LoadErrors()[1].find("/D: Image.sprite"), std::string::npos) << engine.LoadErrors()[1];
    std::string good = scene;
    // The 11 is the length of "NoSuchThing". The loop ends because the text put in does not
    // contain the text searched for.
    for (std::size_t at; (at = good.find("NoSuchThing")) != std::string::npos;) good.replace(at, 11, "Axe");
    ASSERT_TRUE(engine.LoadSceneFromText("Good", good, "good.json")) << Joined(engine.LoadErrors());
    // D named the missing picture before; after the repair its component has to hold the path from
    // the file.
    EXPECT_EQ(engine.Find("/D")->GetComponent<Image>()->sprite.path, "items/Axe.svg");
}

// With no file there is no object path to report, so the single error is checked for the file name
// built from the scene name.
TEST_F(SceneFile, MissingSceneFileIsReportedAndKeepsTheScene) {
    ASSERT_TRUE(engine.LoadSceneFromText("Before", R"({"objects": [{"name": "Keep"}]})", "before.json"));
    EXPECT_FALSE(engine.LoadSceneNow("NoSuchScene"));
    ASSERT_EQ(engine.LoadErrors().size(), 1u);
    EXPECT_NE(engine.LoadErrors()[0].find("NoSuchScene.json"), std::string::npos);
    EXPECT_EQ(engine.ActiveSceneName(), "Before");
    EXPECT_NE(engine.Find("/Keep"), nullptr);
}

// A request is carried out by the frame that follows, where no caller is waiting for a result. The
// failure is therefore kept as the engine's fatal error, while the earlier scene stays active and
// the log names the file.
TEST_F(SceneFile, RequestedSceneThatFailsToLoadIsAFatalErrorNotACrash) {
    ASSERT_TRUE(engine.LoadSceneFromText("Before", R"({"objects": [{"name": "Keep"}]})", "before.json"));
    engine.RequestSceneLoad("NoSuchScene");
    engine.Frame(1.0f / 60);
    EXPECT_TRUE(engine.fatalError());
    EXPECT_EQ(engine.ActiveSceneName(), "Before");
    EXPECT_TRUE(Log::Contains("NoSuchScene.json"));
}

TEST(SceneFileSounds, AClipTheDefinitionsLackIsALoadError) {
    // Such a clip used to be noticed only when it played (silently, in the window only).
    Log::SetEcho(false);
    // Declared ahead of the engine and so destroyed after it, which keeps the folder in place for
    // as long as the engine uses it.
    TempDir assets;
    EngineOptions o;
    o.assetsDir = assets.path().string();
    Engine engine(o);
    const std::string scene =
        R"({"objects": [{"name": "Speaker", "components": [{"type": "AudioSource", "clip": "CLIP"}]}]})";
    // Puts a clip name in place of the four letters CLIP in a fresh copy, so that the template can
    // be used again for each case.
    auto withClip = [&](const std::string& clip) {
        std::string s = scene;
        return s.replace(s.find("CLIP"), 4, clip);
    };
    // Without sound definitions any name goes: small set-ups have none.
    EXPECT_TRUE(engine.LoadSceneFromText("S", withClip("tock"), "s.json")) << Joined(engine.LoadErrors());
    // Written after the engine has already loaded a scene once without it. The next load has to
    // take the definitions into account, so they cannot be settled when the engine is made.
    assets.Write("sounds.json", R"({"clips": {"tick": {"notes": [{"freq": 880}]}}})");
    // An empty clip loads even though definitions exist, as it names no sound. The same "tock"
    // that loaded a moment ago is an error now that there is a list to check it against.
    const struct {
        const char* clip;
        const char* error;  // "" when it loads
    } cases[] = {
        {"tick", ""},
        {"", ""},
        {"tock", "s.json: /Speaker: AudioSource.clip: expected a clip defined in sounds.json, got 'tock'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clip);
        // An empty error text starts with the terminating zero, so !*c.error is true just for the
        // cases that should load.
        EXPECT_EQ(engine.LoadSceneFromText("S", withClip(c.clip), "s.json"), !*c.error);
        // Compares the whole text, so a load that succeeds must also have cleared the errors of
        // the one before.
        EXPECT_EQ(Joined(engine.LoadErrors()), c.error);
    }
    // A definitions file that cannot be used fails the load too, saying why.
    assets.Write("sounds.json", R"({"clips": {"tick": {"notes": [{"freq": 880, "atack": 0.1}]}}})");
    // The clip asked for is defined, yet the load fails: one unknown field, "atack", makes the
    // whole definitions file unusable.
    EXPECT_FALSE(engine.LoadSceneFromText("S", withClip("tick"), "s.json"));
    EXPECT_NE(Joined(engine.LoadErrors()).find("sounds.json cannot be used: clips.tick.notes[0].atack: unknown field"),
              std::string::npos)
        << Joined(engine.LoadErrors());
}

}  // namespace

// Start-up reads the first scene on another thread while the window opens: preparing reads,
// checks and builds a file without waking anything or touching the running scene, and the
// prepared scene then loads from what was read, whatever became of the file meanwhile.
TEST(ScenePrepared, ReadOnceBuiltAsideAndLoadedLikeAScene) {
    Log::SetEcho(false);
    TempDir dir;
    EngineOptions o;
    o.assetsDir = FIVEROOMS_TEST_ASSETS;
    // Scene names are looked up in this folder, so "Next" means Next.json here, while pictures and
    // other assets still come from the test assets.
    o.sceneDirs = {dir.path().string()};
    Engine engine(o);
    RegisterProbes(engine.registry());
    dir.Write("Before.json", R"({"objects": [{"name": "Keep"}]})");
    dir.Write("Next.json", R"({"objects": [{"name": "Woken", "components": [{"type": "Probe", "label": "n"}]}]})");
    dir.Write("Broken.json", R"({"objects": [{"name": "B", "components": [{"type": "Nope"}]}]})");
    ASSERT_TRUE(engine.LoadSceneNow("Before"));
    // Drops whatever the first scene logged, so that any event seen after PrepareScene comes from
    // the preparation.
    Events().clear();

    auto next = engine.PrepareScene("Next");
    EXPECT_TRUE(Events().empty()) << "woken while prepared: " << Joined(Events());
    EXPECT_EQ(engine.ActiveSceneName(), "Before");
    EXPECT_NE(engine.Find("/Keep"), nullptr);
    // The object of the new file already exists here, but it belongs to the prepared scene and
    // cannot yet be found as part of the running one.
    ASSERT_EQ(Engine::PreparedObjects(*next).size(), 1u);
    EXPECT_EQ(Engine::PreparedObjects(*next)[0]->name(), "Woken");

    // The file is not read again when the prepared scene loads.
    std::filesystem::remove(dir / "Next.json");
    // Succeeds although Next.json has just been deleted, which shows that the prepared data is
    // enough.
    ASSERT_TRUE(engine.LoadPreparedScene(*next)) << Joined(engine.LoadErrors());
    EXPECT_EQ(engine.ActiveSceneName(), "Next");
    EXPECT_NE(engine.Find("/Woken"), nullptr);
    EXPECT_EQ(engine.Find("/Keep"), nullptr);
    // One Awake in all: none during the preparation, and exactly one when the scene takes over.
    EXPECT_EQ(Joined(Events()), "Awake:n");
    EXPECT_TRUE(Engine::PreparedObjects(*next).empty()) << "the objects belong to the scene now";

    // A file that cannot load fails as LoadSceneNow fails, leaving the scene in place.
    for (const char* name : {"Broken", "Missing"}) {
        ASSERT_FALSE(engine.LoadSceneNow(name));
        // Copied, because the prepared load that follows reports its own errors through the same
        // LoadErrors call.
        const std::vector<std::string> direct = engine.LoadErrors();
        auto prepared = engine.PrepareScene(name);
        // Nothing half built may be left in a preparation that failed.
        EXPECT_TRUE(Engine::PreparedObjects(*prepared).empty()) << name;
        EXPECT_FALSE(engine.LoadPreparedScene(*prepared)) << name;
        EXPECT_EQ(engine.LoadErrors(), direct) << name;
        // Two empty lists would also compare equal, so the direct load must really have reported
        // something.
        EXPECT_FALSE(direct.empty()) << name;
        EXPECT_EQ(engine.ActiveSceneName(), "Next") << name;
    }
}
