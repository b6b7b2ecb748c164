#pragma once
// The shipped Game scene loaded into a quiet engine, for tests that measure the apartment as built.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "core/GameComponents.h"
#include "platform/Engine.h"
#include "platform/base/Log.h"

// Sets `engine` to an engine holding assets/scenes/Game.json; a fatal test failure when it does not load.
inline void LoadShippedGame(std::unique_ptr<Engine>& engine) {
    Log::SetEcho(false);
    EngineOptions o;
    o.assetsDir = FIVEROOMS_TEST_ASSETS;
    engine = std::make_unique<Engine>(o);
    RegisterGameComponents(engine->registry());
    std::ifstream in(std::string(FIVEROOMS_TEST_ASSETS) + "/scenes/Game.json");
    std::stringstream text;
    text << in.rdbuf();
    ASSERT_TRUE(engine->LoadSceneFromText("Game", text.str(), "Game.json")) << "Game.json does not load";
}
