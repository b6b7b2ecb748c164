// The scene reader builds objects while it reads the text: keys may come in any order, a file
// cut short says only that it is not JSON, and reading touches nothing of the running scene.
#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "platform/objects/Transform.h"
#include "platform/scenefile/SceneLoader.h"

using namespace enginetest;

namespace {

class SceneReader : public QuietEngineTest {
protected:
    SceneReader() : engine(Options()) { RegisterProbes(engine.registry()); }

    // Every object with its pose, flags and components, depth first; then the wake-up order.
    std::string Dump() {
        std::string s;
        engine.ForEachObject([&](GameObject& o) {
            const Transform& t = o.transform();
            s += o.Path() + " p" + std::to_string(t.localPosition().x) + " s" + std::to_string(t.localScale().y) +
                 " r" + std::to_string(t.localRotation().y) + (o.activeSelf() ? "" : " off") +
                 (o.isStatic ? " static" : "");
            for (const auto& c : o.components()) s += " " + c->TypeName();
            s += "\n";
        });
        return s + Joined(Events());
    }
    Engine engine;
};

// The same tree, written with each object's keys in a different order.
TEST_F(SceneReader, KeysInAnyOrderBuildTheSameTree) {
    const char* orders[] = {
        // name first, children last: the usual order
        R"({"settings": {"ambient": [0.1, 0.2, 0.3]}, "objects": [
            {"name": "A", "position": [1, 0, 0], "components": [{"type": "Probe", "label": "a"}],
             "children": [{"name": "B", "active": false, "components": [{"type": "Probe", "label": "b"}],
                           "children": [{"name": "C", "components": [{"type": "Probe", "label": "c"}]}]}]},
            {"name": "D", "static": true, "rotation": [0, 90, 0], "components": [{"type": "Probe", "label": "d"}]}]})",
        // children before everything else of their object, the name last
        R"({"objects": [
            {"children": [{"children": [{"components": [{"label": "c", "type": "Probe"}], "name": "C"}],
                           "components": [{"type": "Probe", "label": "b"}], "active": false, "name": "B"}],
             "components": [{"type": "Probe", "label": "a"}], "position": [1, 0, 0], "name": "A"},
            {"components": [{"type": "Probe", "label": "d"}], "rotation": [0, 90, 0], "static": true, "name": "D"}],
            "settings": {"ambient": [0.1, 0.2, 0.3]}})",
        // the name first, the object's own values after its children
        R"({"objects": [
            {"name": "A", "children": [{"name": "B", "children": [{"name": "C", "components": [
                {"type": "Probe", "label": "c"}]}], "components": [{"type": "Probe", "label": "b"}], "active": false}],
             "components": [{"type": "Probe", "label": "a"}], "position": [1, 0, 0]},
            {"name": "D", "components": [{"type": "Probe", "label": "d"}], "static": true, "rotation": [0, 90, 0]}],
            "settings": {"ambient": [0.1, 0.2, 0.3]}})",
    };
    std::string first;
    for (const char* text : orders) {
        SCOPED_TRACE(text);
        ASSERT_TRUE(engine.LoadSceneFromText("Empty", R"({"objects": []})", "empty.json"));
        Events().clear();
        ASSERT_TRUE(engine.LoadSceneFromText("S", text, "s.json")) << Joined(engine.LoadErrors());
        EXPECT_FLOAT_EQ(engine.settings().ambient.b, 0.3f);
        const std::string dump = Dump();
        if (first.empty()) {
            first = dump;
            // An object's components wake before its children's, whatever the key order.
            EXPECT_NE(first.find("Awake:a Awake:b Awake:c Awake:d"), std::string::npos) << first;
            EXPECT_NE(first.find("/A/B/C"), std::string::npos) << first;
        }
        EXPECT_EQ(dump, first);
    }
}

TEST_F(SceneReader, AFileCutAnywhereSaysOnlyThatItIsNotJson) {
    // The whole file is checked before its other errors count: the unknown component and the
    // missing name read before the cut are not reported.
    const std::string text =
        R"({"objects": [{"name": "A", "components": [{"type": "Nope"}], "children": [{"active": true}, )"
        R"({"name": "B", "position": [1, 2, 3], "children": [{"name": "C"}]}]}]})";
    ASSERT_FALSE(engine.LoadSceneFromText("Whole", text, "whole.json"));
    ASSERT_EQ(engine.LoadErrors().size(), 2u) << Joined(engine.LoadErrors());
    for (std::size_t cut = 0; cut + 1 < text.size(); ++cut) {
        SCOPED_TRACE(text.substr(0, cut));
        EXPECT_FALSE(engine.LoadSceneFromText("Cut", text.substr(0, cut), "cut.json"));
        ASSERT_EQ(engine.LoadErrors().size(), 1u) << Joined(engine.LoadErrors());
        EXPECT_EQ(engine.LoadErrors()[0].rfind("cut.json: expected valid JSON: ", 0), 0u) << engine.LoadErrors()[0];
    }
}

TEST_F(SceneReader, ReadingTouchesNothingOfTheRunningScene) {
    // So that a scene can be read on another thread while frames run: the scene hears of the
    // new tree, and its poses count as changed, only when it is handed over.
    ASSERT_TRUE(engine.LoadSceneFromText("Before", R"({"objects": [{"name": "Keep"}]})", "before.json"));
    const auto structure = engine.structureVersion();
    const auto changes = Transform::ChangeCount();
    SceneLoader loader(engine.scene(), engine.registry(), engine.assetsDir(), "next.json");
    auto parsed = loader.Parse(R"({"objects": [{"name": "A", "position": [1, 2, 3], "rotation": [0, 90, 0],
        "children": [{"name": "B", "scale": [2, 2, 2], "components": [{"type": "Probe", "label": "b"}]}]}]})");
    ASSERT_TRUE(parsed) << Joined(loader.errors());
    EXPECT_EQ(engine.structureVersion(), structure);
    EXPECT_EQ(Transform::ChangeCount(), changes);
    EXPECT_TRUE(Events().empty()) << Joined(Events());
    ASSERT_EQ(parsed->objects.size(), 2u);
    EXPECT_EQ(parsed->objects[1]->Path(), "/A/B");

    engine.scene().Unload(false);
    loader.Instantiate(std::move(*parsed));
    EXPECT_NE(engine.structureVersion(), structure);
    EXPECT_GT(Transform::ChangeCount(), changes);
    GameObject* b = engine.Find("/A/B");
    ASSERT_NE(b, nullptr);
    // A pose kept from before the hand-over is stale.
    EXPECT_GT(b->transform().WorldStamp(), changes);
    EXPECT_EQ(b->transform().localScale(), (Vec3{2, 2, 2}));
    EXPECT_EQ(Joined(Events()), "Awake:b");
}

TEST_F(SceneReader, ValuesNestedDeepInsideAnObjectAreRefusedWithoutExhaustingTheStack) {
    // Held whole until the object is read, then let go of: neither may recurse level by level.
    const int levels = 300000;
    const std::string deep = std::string(levels, '[') + std::string(levels, ']');
    const struct {
        std::string text, error;
    } cases[] = {
        {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "label": )" + deep + "}]}]}",
         "deep.json: /A: Probe.label: expected a text, got a list"},
        {R"({"objects": [{"children": [)" + deep + R"(], "name": "A"}]})",
         "deep.json: /A: children: expected an object, got a list"},
        {R"({"objects": [{"name": "A", "note": )" + deep + "}]}", ""},
        // Shown in the message, as far as it can be.
        {R"({"objects": [{"name": "A", "position": [)" + deep + ", 1, 2]}]}",
         "deep.json: /A: position: expected a list of 3 numbers, got [[[[[[[[[...]]]]]]]],1,2]"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "label": "x", "colour": [1, )" + deep +
             "]}]}]}",
         "deep.json: /A: Probe.colour: expected a field of Probe (label)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        EXPECT_EQ(engine.LoadSceneFromText("Deep", c.text, "deep.json"), c.error.empty());
        EXPECT_EQ(Joined(engine.LoadErrors()), c.error);
    }
}

}  // namespace
