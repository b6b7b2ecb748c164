// Damaged scene files never crash the loader: every one-token change of a good file either
// loads or is reported, and a failed load leaves the scene in place.
#include <gtest/gtest.h>

#include <random>

#include "EngineTestSupport.h"
#include "platform/scenefile/SceneLoader.h"

using namespace enginetest;

namespace {

// The mix of nested children, vectors, colours, enum names, paths to other objects and click
// events gives the random changes many different parsers to hit. Editing this text moves the
// positions that the seeded generator picks, so the set of changed files differs afterwards.
constexpr const char* kGood = R"({"settings": {"ambient": [0.1, 0.2, 0.3]},
 "objects": [
  {"name": "Camera", "position": [0, 1, -5], "components": [{"type": "Camera", "fieldOfView": 50, "rect": [0, 0, 1, 1]}]},
  {"name": "Room", "rotation": [0, 90, 0], "children": [
     {"name": "Box", "scale": [1, 2, 1], "components": [{"type": "BoxCollider", "size": [1, 1, 1]},
                                                         {"type": "BoxRenderer", "color": "#808080", "texture": "items/Axe.svg"},
                                                         {"type": "Animator", "states": {"Open": {"duration": 0.5, "rotation": [0, 90, 0]}}}]}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
     {"name": "List", "components": [{"type": "RectTransform", "size": [400, 400]}, {"type": "Image"},
                                     {"type": "ScrollRect", "content": "/Canvas/List/Content", "verticalScrollbar": "/Canvas/Bar"}],
      "children": [{"name": "Content", "components": [{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "size": [0, 900]}]}]},
     {"name": "Bar", "components": [{"type": "RectTransform"}, {"type": "Scrollbar", "value": 1}]},
     {"name": "Volume", "components": [{"type": "RectTransform"}, {"type": "Slider", "minValue": 0, "maxValue": 1, "value": 0.5}]},
     {"name": "Ok", "components": [{"type": "RectTransform"}, {"type": "Image", "color": [1, 1, 1, 0.5]},
                                   {"type": "Button", "onClick": [{"target": "/Canvas/Volume", "method": "Nope"}]},
                                   {"type": "Text", "text": "OK", "alignment": "MiddleCenter"}]}]}
 ]})";

// The good file minus the one deliberately bad call, so that it loads.
std::string GoodFile() {
    // The search text must match kGood character for character. If the spacing of that entry
    // changes in only one of the two, find returns npos and replace throws std::out_of_range.
    std::string s = kGood;
    const std::string bad = R"([{"target": "/Canvas/Volume", "method": "Nope"}])";
    s.replace(s.find(bad), bad.size(), "[]");
    return s;
}

TEST(SceneFileRobustness, EveryOneTokenChangeLoadsOrIsReported) {
    Log::SetEcho(false);
    EngineOptions o;
    o.assetsDir = FIVEROOMS_TEST_ASSETS;
    Engine engine(o);
    const std::string good = GoodFile();
    // Puts the scene named Good in place, which the failing loads below must leave active. It also
    // shows that a later failure comes from the change made and not from the text itself.
    ASSERT_TRUE(engine.LoadSceneFromText("Good", good, "good.json")) << Joined(engine.LoadErrors());

    // Replacements that turn one value into another kind of value, or break the syntax.
    const std::vector<std::string> tokens = {
        "null",       "true",  "-1",    "0",  "1e40", "1e400",       "4294967297",
        "\"\"",       "\"/\"", "\"x\"", "[]", "{}",   "[1]",         "[1, 2, 3, 4, 5]",
        "{\"a\": 1}", "",      ",",     "]",  "}",    "\"/Canvas\"", "\"../x\""};
    // The seed is fixed and the output of mt19937 is laid down by the standard, so a failing round
    // can be repeated.
    std::mt19937 rng(12345);
    int loaded = 0, reported = 0;
    for (int i = 0; i < 3000; ++i) {
        std::string text = good;
        // Pick a position and replace the token (number, string, literal or bracket) there.
        std::size_t at = rng() % text.size();
        // The end is exclusive. A position on neither a quote, a digit nor a minus sign replaces
        // just that one character, such as a bracket, a comma or a letter.
        std::size_t end = at + 1;
        // The span runs through the next quote. On an opening quote that takes in the whole
        // string; on a closing quote it takes in what lies between two strings, such as the colon
        // after a key, which breaks the syntax.
        if (text[at] == '"') {
            end = text.find('"', at + 1);
            // After the last quote of the text there is no partner, so the span reaches to the end
            // of the file.
            end = end == std::string::npos ? text.size() : end + 1;
        } else if (std::isdigit(static_cast<unsigned char>(text[at])) || text[at] == '-') {
            // Scans forward only: picking the second digit of 400 replaces "00" and leaves the 4
            // in front of the new token. The cast is needed because isdigit is undefined for
            // negative char values.
            while (end < text.size() && (std::isdigit(static_cast<unsigned char>(text[end])) || text[end] == '.'))
                ++end;
        }
        // The empty token deletes the span outright.
        text.replace(at, end - at, tokens[rng() % tokens.size()]);
        if (engine.LoadSceneFromText("Mutant", text, "mutant.json")) {
            ++loaded;
            engine.Frame(1.0f / 60);  // whatever loaded must also run
            // A changed file that loads replaces the scene, so the good one is put back; the
            // failure branch of later rounds expects to find Good active.
            ASSERT_TRUE(engine.LoadSceneFromText("Good", good, "good.json"));
        } else {
            ++reported;
            ASSERT_FALSE(engine.LoadErrors().empty());
            // Each error has to begin with the name given for this load, which also rules out
            // errors left over from an earlier one.
            for (const auto& e : engine.LoadErrors()) ASSERT_EQ(e.rfind("mutant.json:", 0), 0u) << e;
            ASSERT_EQ(engine.ActiveSceneName(), "Good");
            ASSERT_NE(engine.Find("/Canvas/Ok"), nullptr);
        }
        Log::Clear();
    }
    // Both outcomes must occur, or one of the two branches above was never tried.
    EXPECT_GT(reported, 0);
    EXPECT_GT(loaded, 0);
}

// A file whose objects nest `levels` deep: {"name": "N", "children": [{"name": "N", ...}]}.
std::string Nested(int levels) {
    // Opens all the levels and then closes them, without recursion, so 100000 levels are no
    // trouble here. Nested(2) gives two objects, the inner one with an empty children list.
    std::string s = R"({"objects": [)";
    for (int i = 0; i < levels; ++i) s += R"({"name": "N", "children": [)";
    for (int i = 0; i < levels; ++i) s += "]}";
    return s + "]}";
}

TEST(SceneFileRobustness, NestingBeyondTheLimitIsRefusedWithItsPath) {
    // Files nested thousands deep once exhausted the stack in the recursive object builder.
    Log::SetEcho(false);
    Engine engine;
    std::string deepest;
    // One "/N" for each level makes the path of the innermost object that is still allowed.
    for (int i = 0; i < SceneLoader::kMaxDepth; ++i) deepest += "/N";
    ASSERT_TRUE(engine.LoadSceneFromText("AtLimit", Nested(SceneLoader::kMaxDepth), "limit.json"))
        << Joined(engine.LoadErrors());
    EXPECT_NE(engine.Find(deepest), nullptr);
    // Tries the first depth past the limit, where an off-by-one would show, and one far beyond it.
    for (const int levels : {SceneLoader::kMaxDepth + 1, 100000}) {
        SCOPED_TRACE(levels);
        EXPECT_FALSE(engine.LoadSceneFromText("Deep", Nested(levels), "deep.json"));
        // A single error is expected even for 100000 levels: the refusal is reported once, not
        // again for each level below.
        ASSERT_EQ(engine.LoadErrors().size(), 1u) << Joined(engine.LoadErrors());
        // The path names the last object allowed, since it is its children that go too deep. The
        // 64 is written out, so this text has to follow if kMaxDepth or the loader's wording
        // changes.
        EXPECT_EQ(engine.LoadErrors()[0],
                  "deep.json: " + deepest + ": children: expected objects nested at most 64 levels deep");
        EXPECT_EQ(engine.ActiveSceneName(), "AtLimit");
    }
}

}  // namespace
