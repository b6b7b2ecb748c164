// Window events become the engine's pointer and key input (mouse, a touch through SDL's mouse
// emulation, the wheel, keys), in window pixels.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/input/Input.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiFactory.h"

namespace {

// Feeds made-up SDL events through a real window backend and checks what the engine makes of them.
// The helpers put events on SDL's queue, PollEvents turns them into engine input, and the test
// then takes that input directly or runs a frame so that the UI reacts. The queue belongs to the
// whole process, so it is emptied before the first push, and each batch is polled before its
// results are read.
void PushMouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    // SDL_Event is a union: only the member that belongs to the type may be filled in.
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x, e.motion.y = y, e.motion.which = which;
    } else {
        e.button.x = x, e.button.y = y, e.button.button = button, e.button.which = which;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    }
    SDL_PushEvent(&e);
}

// Queues a key event with only its keycode and state set; the scancode stays zero, so the key has
// to be recognised by its keycode.
void PushKey(Uint32 type, SDL_Keycode key) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    SDL_PushEvent(&e);
}

TEST(WindowInput, EventsReachTheEngineInWindowPixels) {
    if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Log::SetEcho(false);
    SdlOptions o;
    o.assetsDir = FIVEROOMS_TEST_ASSETS;
    o.audio = false;
    std::string error;
    auto backend = CreateSdlBackend(o, error);
    ASSERT_NE(backend, nullptr) << error;
    auto& sdl = *dynamic_cast<SdlBackend*>(backend.get());
    EngineOptions eo;
    eo.assetsDir = FIVEROOMS_TEST_ASSETS;
    Engine engine(eo);
    sdl.Attach(engine);
    ASSERT_EQ(engine.screenWidth(), 540);
    ASSERT_EQ(engine.screenHeight(), 960);
    // Opening the window can queue events of its own. Pumping first brings pending ones into the
    // queue, where the flush can drop them.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);

    PushMouse(SDL_MOUSEBUTTONDOWN, 100, 200);
    PushMouse(SDL_MOUSEMOTION, 110, 210);
    PushMouse(SDL_MOUSEBUTTONUP, 120, 220);
    PushMouse(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_RIGHT);  // only the primary button is the pointer
    // No position is set here: the wheel event is expected at 120, 220, where the left button was
    // released, not at the right button's 1, 1.
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = 2;
    wheel.wheel.preciseY = 2;
    SDL_PushEvent(&wheel);
    ASSERT_TRUE(sdl.PollEvents(engine));
    const auto events = engine.input().TakePointerEvents();
    // Five events went in and the right press yields none; the loop below indexes four, so a wrong
    // count must stop the test.
    ASSERT_EQ(events.size(), 4u);
    const struct {
        PointerEvent::Kind kind;
        float x, y;
    } expected[] = {{PointerEvent::Kind::Down, 100, 200},
                    {PointerEvent::Kind::Move, 110, 210},
                    {PointerEvent::Kind::Up, 120, 220},
                    {PointerEvent::Kind::Wheel, 120, 220}};
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(events[i].kind, expected[i].kind);
        EXPECT_FLOAT_EQ(events[i].position.x, expected[i].x);
        EXPECT_FLOAT_EQ(events[i].position.y, expected[i].y);
    }
    EXPECT_FLOAT_EQ(events[3].wheel, 2);

    // A tap on a button, as a touch arrives (SDL's emulated mouse), clicks it.
    GameObject* canvas = UiFactory::Canvas(nullptr, "Canvas", 0, false);
    // Centred on the canvas, so the tap at 270, 480, the middle of the 540 by 960 window, lands on
    // it.
    GameObject* b = UiFactory::Box(canvas, "Button", {0.5f, 0.5f}, {0, 0}, {400, 200});
    UiFactory::AddImage(b, {1, 1, 1, 1}, true);
    int clicks = 0;
    UiFactory::AddButton(b)->onClick.AddListener([&] { ++clicks; });
    PushMouse(SDL_MOUSEBUTTONDOWN, 270, 480, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
    PushMouse(SDL_MOUSEBUTTONUP, 270, 480, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
    ASSERT_TRUE(sdl.PollEvents(engine));
    // Polling only queues the pointer events; the frame delivers them to the button.
    engine.Frame(1.0f / 60);
    EXPECT_EQ(clicks, 1);

    // Escape goes down for one frame; closing the window ends the loop.
    PushKey(SDL_KEYDOWN, SDLK_ESCAPE);
    ASSERT_TRUE(sdl.PollEvents(engine));
    // Starts the input frame by hand, so the polled key press counts as this frame's.
    engine.input().BeginFrame();
    EXPECT_TRUE(Input::GetKeyDown(Key::Escape));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_FALSE(sdl.PollEvents(engine));
}

}  // namespace
