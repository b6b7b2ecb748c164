// Keys, movement axes and the primary button as components read them during a frame.
#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "platform/input/Input.h"

using namespace enginetest;

namespace {

// Samples Input from inside Update, where game code reads it.
class InputReader : public Component {
public:
    // Overwritten in each Update, so after a frame they hold what that frame saw and nothing
    // older.
    bool escapeDown = false, escapeHeld = false, buttonDown = false, buttonHeld = false;
    float horizontal = 0, vertical = 0, unknownAxis = 0;
    void Update() override {
        escapeDown = Input::GetKeyDown(Key::Escape);
        escapeHeld = Input::GetKey(Key::Escape);
        buttonDown = Input::GetMouseButtonDown(0);
        buttonHeld = Input::GetMouseButton(0);
        horizontal = Input::GetAxis("Horizontal");
        vertical = Input::GetAxis("Vertical");
        // No axis of this name is expected to exist; the axis tests require it to read as 0.
        unknownAxis = Input::GetAxis("Jump");
    }
};

class EngineInput : public QuietEngineTest {
protected:
    // The reader is attached in the constructor, so it is already in place when a test runs its
    // first frame.
    EngineInput() : engine(Options()) { reader = engine.CreateObject("R")->AddComponent<InputReader>(); }
    void Frame() { engine.Frame(1.0f / 60); }
    Engine engine;
    InputReader* reader;
};

// Follows one key through press, hold, repeat and release. The down flag is true for a single
// frame, while the held flag follows the key's state.
TEST_F(EngineInput, KeyDownHoldsForOneFrameWhileTheKeyStaysHeld) {
    engine.input().PushKey(Key::Escape, true);
    Frame();
    EXPECT_TRUE(reader->escapeDown);
    EXPECT_TRUE(reader->escapeHeld);
    Frame();
    EXPECT_FALSE(reader->escapeDown);
    EXPECT_TRUE(reader->escapeHeld);
    engine.input().PushKey(Key::Escape, true);  // repeat while held is no new press
    Frame();
    EXPECT_FALSE(reader->escapeDown);
    engine.input().PushKey(Key::Escape, false);
    Frame();
    EXPECT_FALSE(reader->escapeHeld);
    // Pressed and released between two frames still counts as a press.
    engine.input().PushKey(Key::Escape, true);
    // Both events arrive before the frame. The press has to be remembered apart from the held
    // state, or a quick tap would be lost: down reads true while held already reads false.
    engine.input().PushKey(Key::Escape, false);
    Frame();
    EXPECT_TRUE(reader->escapeDown);
    EXPECT_FALSE(reader->escapeHeld);
}

struct AxisCase {
    const char* name;
    std::vector<Key> held;
    // Compared exactly: the axes jump to -1, 0 or 1 within one frame, with no gradual approach.
    float horizontal, vertical;
    friend void PrintTo(const AxisCase& c, std::ostream* os) { *os << c.name; }
};

class EngineInputAxes : public EngineInput, public ::testing::WithParamInterface<AxisCase> {};

// Releases the same keys afterwards and expects 0 again, so no key may leave a remainder in the
// axis.
TEST_P(EngineInputAxes, FromArrowsAndWasd) {
    for (Key k : GetParam().held) engine.input().PushKey(k, true);
    Frame();
    EXPECT_EQ(reader->horizontal, GetParam().horizontal);
    EXPECT_EQ(reader->vertical, GetParam().vertical);
    EXPECT_EQ(reader->unknownAxis, 0);
    for (Key k : GetParam().held) engine.input().PushKey(k, false);
    Frame();
    EXPECT_EQ(reader->horizontal, 0);
    EXPECT_EQ(reader->vertical, 0);
}

// A and Right pull against each other and give -1 + 1 = 0. W and Up push the same way and still
// give 1, not 2.
INSTANTIATE_TEST_SUITE_P(Engine, EngineInputAxes,
                         ::testing::Values(AxisCase{"None", {}, 0, 0}, AxisCase{"Left", {Key::Left}, -1, 0},
                                           AxisCase{"D", {Key::D}, 1, 0}, AxisCase{"Up", {Key::Up}, 0, 1},
                                           AxisCase{"S", {Key::S}, 0, -1},
                                           AxisCase{"OppositesCancel", {Key::A, Key::Right}, 0, 0},
                                           AxisCase{"BothOfOneSideStayAtOne", {Key::W, Key::Up}, 0, 1},
                                           AxisCase{"Diagonal", {Key::A, Key::S}, -1, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

// The button is driven by pointer events, not by keys: a Down event counts as a press of button 0,
// which stays held until the Up event.
TEST_F(EngineInput, PrimaryButtonDownOnlyInThePressFrame) {
    engine.input().Push({PointerEvent::Kind::Down, {10, 10}});
    Frame();
    EXPECT_TRUE(reader->buttonDown);
    EXPECT_TRUE(reader->buttonHeld);
    Frame();
    EXPECT_FALSE(reader->buttonDown);
    EXPECT_TRUE(reader->buttonHeld);
    engine.input().Push({PointerEvent::Kind::Up, {10, 10}});
    Frame();
    EXPECT_FALSE(reader->buttonHeld);
    EXPECT_FALSE(Input::GetMouseButtonDown(1));
}

}  // namespace
