#pragma once
// The set-up every engine and game test starts from: a silent log, an engine over the test
// assets (one at a time), the fixed frame step of a headless run, and running frames. The
// fixtures of each test folder build on it and add what their engine holds.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/objects/Time.h"
#include "platform/scenefile/ComponentRegistry.h"
#include "platform/services/PreferenceStore.h"

namespace testsupport {

constexpr float kDt = 1.0f / 60;

class EngineFixture : public ::testing::Test {
protected:
    EngineFixture() {
        Log::SetEcho(false);
        Log::Clear();
    }

    static EngineOptions Options(const std::string& assets = FIVEROOMS_TEST_ASSETS, int w = 540, int h = 960) {
        EngineOptions o;
        o.assetsDir = assets;
        o.screenWidth = w;
        o.screenHeight = h;
        return o;
    }
    // Replaces the fixture's engine (the old one goes first: one engine at a time), with the
    // components `registerComponents` adds to the engine's own.
    Engine& MakeEngine(const EngineOptions& o, void (*registerComponents)(ComponentRegistry&) = nullptr) {
        engine.reset();
        engine = std::make_unique<Engine>(o);
        if (registerComponents) registerComponents(engine->registry());
        return *engine;
    }

    PreferenceStore& prefs() { return engine->prefs(); }
    void Frame() { engine->Frame(kDt); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // Runs frames until `seconds` of game time have passed since the call.
    void Wait(double seconds) {
        const double end = Time::time() + seconds - 1e-6;
        while (Time::time() < end) Frame();
    }
    static int ErrorCount() {
        int n = 0;
        for (const auto& l : Log::Lines()) n += l.level == LogLevel::Error;
        return n;
    }

    std::unique_ptr<Engine> engine;
};

}  // namespace testsupport
