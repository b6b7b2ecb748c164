// The seven click-to-toggle furniture pieces, through the real pointer path: the pointer rests
// over the piece's collider, the primary button goes down, the player stands near or far.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "../support/EngineFixture.h"
#include "core/GameComponents.h"
#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/objects/Animator.h"

namespace {

using testsupport::kDt;

// Runs one set of pointer tests against every row of a table of furniture pieces. Build turns a
// row into scene JSON with a camera, a player and the piece, loads it into a fresh engine and
// leaves the pointer resting over the piece with an empty log. Press, Release and Click then queue
// pointer events and step frames, and the tests read the outcome from the animator's state and the
// global log. Build has to run before the click helpers, because engine and animator are null
// until then.
struct Member {
    const char* type;
    const char* animatorField;
    const char* openState;
    const char* closeState;
    const char* openLog;
    const char* closeLog;
    // Exclusive limit on the player's distance: with 15, a click from 14.99 reacts and one from
    // exactly 15 does not.
    float reach;
};

// A function-local static is built on the first call, so the table is ready when the suite is
// instantiated below, whatever order file-level objects are initialised in.
const std::vector<Member>& Members() {
    static const std::vector<Member> m = {
        {"TableFlipL", "FlipL", "Lup", "Ldown", "you are opening the door", "you are closing the door", 15},
        {"TableFlipR", "FlipR", "Rup", "Rdown", "you are opening the door", "you are closing the door", 15},
        {"ClosetopencloseDoor", "Closetopenandclose", "ClosetOpening", "ClosetClosing", "you are opening the door",
         "you are closing the door", 15},
        {"OvenFlip", "openandcloseoven", "OpenOven", "ClosingOven", "you are opening the Window",
         "you are closing the Window", 15},
        {"BRGlassDoor", "openandclose", "BRGlassDoorOpen", "BRGlassDoorClose", "you are opening", "you are closing",
         15},
        {"opencloseWindowApt", "openandclosewindow", "Openingwindow", "Closingwindow", "you are opening the Window",
         "you are closing the Window", 15},
        {"Drawer_Pull_Zopp", "pull", "openpullopp", "closepushopp", "you are opening the door",
         "you are closing the door", 10},
    };
    return m;
}

// GoogleTest finds this overload by argument-dependent lookup and names the piece in failure
// messages; without it the struct would be printed as raw bytes.
void PrintTo(const Member& m, std::ostream* os) { *os << m.type; }

// The camera looks along +z at the piece 5 units ahead; the player stands `distance` behind the
// piece, on the line of sight (it has no collider, so it does not block the pointer).
class Furniture : public ::testing::TestWithParam<Member> {
protected:
    // The log is static and outlives a test, so lines left by an earlier one would spoil the exact
    // comparisons below.
    Furniture() {
        Log::SetEcho(false);
        Log::Clear();
    }
    // Places the player at z = 5 - distance with the piece at z = 5, so a distance of 14.5 puts
    // the player at z = -9.5. A test may call it repeatedly, and each call replaces the whole
    // world. It returns void because ASSERT_TRUE leaves by a plain return.
    void Build(float distance, bool withPlayer = true, bool openInData = false) {
        const Member& m = GetParam();
        // Assigning the new engine directly would construct it while the old one was still alive.
        // From here until the lookup below, animator must not be used, since its owner is gone.
        engine.reset();  // one engine at a time
        engine = std::make_unique<Engine>();
        RegisterGameComponents(engine->registry());
        // The quotes belong to the value, so the JSON receives either a path string or a bare
        // null.
        const std::string player = withPlayer ? "\"/Player\"" : "null";
        const std::string json = std::string(R"({"objects": [
            {"name": "Main Camera", "components": [{"type": "Camera"}]},
            {"name": "Player", "position": [0, 0, )") +
                                 std::to_string(5 - distance) + R"(]},
            {"name": "Piece", "position": [0, 0, 5], "components": [
                {"type": "BoxCollider", "size": [2, 2, 2]},
                {"type": "Animator", "states": {")" +
                                 m.openState + R"(": {"rotation": [-80, 0, 0]}, ")" + m.closeState +
                                 R"(": {"rotation": [0, 0, 0]}}},
                {"type": ")" + m.type +
                                 R"(", ")" + m.animatorField + R"(": "/Piece", "open": )" +
                                 (openInData ? "true" : "false") + R"(, "Player": )" + player + R"(}]}]})";
        // The first load error is added to the failure message; the empty check keeps the index
        // valid when there is none.
        ASSERT_TRUE(engine->LoadSceneFromText("Game", json, "furniture fixture"))
            << (engine->LoadErrors().empty() ? "" : engine->LoadErrors()[0]);
        // Borrowed from the engine, so it is valid only until the next Build.
        animator = engine->Find("/Piece")->GetComponent<Animator>();
        // The pointer rests over the middle of the screen, where the piece is.
        engine->input().Push({PointerEvent::Kind::Move, Centre()});
        engine->Frame(kDt);
        // The frame above already runs the piece, and a drawer within reach logs in it. Clearing
        // afterwards means the tests count only lines from their own frames.
        Log::Clear();
    }
    Vec2 Centre() const { return {engine->screenWidth() / 2.0f, engine->screenHeight() / 2.0f}; }
    // The press gets a frame of its own, so the button is seen down before any release arrives.
    void Press() {
        engine->input().Push({PointerEvent::Kind::Down, Centre()});
        engine->Frame(kDt);
    }
    void Release() {
        engine->input().Push({PointerEvent::Kind::Up, Centre()});
        engine->Frame(kDt);
    }
    // Takes two frames, one for the press and one for the release. Two calls in a row therefore
    // put the second press in the frame right after the first release.
    void Click() {
        Press();
        Release();
    }
    std::vector<std::string> Lines() const {
        std::vector<std::string> out;
        for (const auto& l : Log::Lines()) out.push_back(l.text);
        return out;
    }
    // The log without the drawer's per-frame "object name" line.
    std::vector<std::string> ToggleLines() const {
        std::vector<std::string> out;
        for (const auto& l : Log::Lines())
            if (l.text != "object name") out.push_back(l.text);
        return out;
    }

    std::unique_ptr<Engine> engine;
    Animator* animator = nullptr;
};

TEST_P(Furniture, ClickWithinReachOpensThenClosesWithItsStatesAndLogLines) {
    const Member& m = GetParam();
    // Half a unit inside the limit: 14.5 for a reach of 15, and 9.5 for the drawer's 10.
    Build(m.reach - 0.5f);
    Click();
    EXPECT_EQ(animator->currentState(), m.openState);
    EXPECT_EQ(ToggleLines(), std::vector<std::string>{m.openLog});
    Log::Clear();
    // Forty frames of a sixtieth of a second are about 0.67 s, enough to outlast the 0.5 s wait
    // after opening.
    for (int i = 0; i < 40; ++i) engine->Frame(kDt);
    Click();
    EXPECT_EQ(animator->currentState(), m.closeState);
    EXPECT_EQ(ToggleLines(), std::vector<std::string>{m.closeLog});
}

TEST_P(Furniture, ReachIsAStrictBound) {
    const Member& m = GetParam();
    struct Case {
        float distance;
        bool reacts;
    };
    // For a reach of 15 the distances are 14.99, 15 and 18; the middle one tells a strict
    // comparison from an inclusive one.
    for (const Case& c : std::vector<Case>{{m.reach - 0.01f, true}, {m.reach, false}, {m.reach + 3, false}}) {
        SCOPED_TRACE(c.distance);
        Build(c.distance);
        Click();
        // The state name stays empty until a first toggle plays one, so an empty string here means
        // the click did nothing.
        EXPECT_EQ(animator->currentState(), c.reacts ? m.openState : "");
        EXPECT_EQ(ToggleLines().empty(), !c.reacts);
    }
}

TEST_P(Furniture, ClicksInConsecutiveFramesOpenThenCloseDuringTheWait) {
    const Member& m = GetParam();
    Build(1);
    Click();
    Click();  // the press lands in the frame after the first release, inside opening's 0.5 s
    EXPECT_EQ(animator->currentState(), m.closeState);
    EXPECT_EQ(ToggleLines(), (std::vector<std::string>{m.openLog, m.closeLog}));
}

TEST_P(Furniture, HoldingTheButtonDoesNotRepeat) {
    const Member& m = GetParam();
    Build(1);
    Press();
    // Ninety frames are about 1.5 s, three times the opening wait, so a repeat that was merely
    // delayed by the wait would still show up.
    for (int i = 0; i < 90; ++i) engine->Frame(kDt);
    Release();
    EXPECT_EQ(animator->currentState(), m.openState);
    EXPECT_EQ(ToggleLines(), std::vector<std::string>{m.openLog});
}

TEST_P(Furniture, OpenInTheSceneDataStillStartsClosed) {
    const Member& m = GetParam();
    Build(1, true, true);
    Click();
    // Had the flag in the scene data been kept, this first click would have closed the piece and
    // played closeState.
    EXPECT_EQ(animator->currentState(), m.openState);
}

TEST_P(Furniture, WithoutAPlayerThePieceIsInert) {
    Build(1, false);
    Click();
    EXPECT_EQ(animator->currentState(), "");
    // Uses the unfiltered log, so the drawer's per-frame line has to be absent too, even at
    // distance 1.
    EXPECT_TRUE(Lines().empty());
}

TEST_P(Furniture, OnlyTheDrawerLogsObjectNameEveryFrameWithinReach) {
    const Member& m = GetParam();
    // The std::string makes this a comparison of text; two const char pointers would be compared
    // by address.
    const bool drawer = std::string(m.type) == "Drawer_Pull_Zopp";
    Build(1);
    for (int i = 0; i < 5; ++i) engine->Frame(kDt);
    // One line per frame gives exactly five for the drawer, which also shows that the frame inside
    // Build was not counted.
    EXPECT_EQ(Lines(), drawer ? std::vector<std::string>(5, "object name") : std::vector<std::string>{});
    // Out of reach: silent.
    Build(m.reach + 1);
    for (int i = 0; i < 5; ++i) engine->Frame(kDt);
    EXPECT_TRUE(Lines().empty());
}

TEST_P(Furniture, PointerElsewhereIgnoresTheClick) {
    Build(1);
    // Moves the pointer off the centre, where Build left it, to a spot near the screen's corner
    // that misses the collider. Both events are handled in the same frame.
    engine->input().Push({PointerEvent::Kind::Move, {5, 5}});
    engine->input().Push({PointerEvent::Kind::Down, {5, 5}});
    engine->Frame(kDt);
    EXPECT_EQ(animator->currentState(), "");
    EXPECT_TRUE(Lines().empty());
}

// The type string becomes the test's name suffix, so it must be unique in the table and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Members, Furniture, ::testing::ValuesIn(Members()),
                         [](const auto& info) { return std::string(info.param.type); });

}  // namespace
