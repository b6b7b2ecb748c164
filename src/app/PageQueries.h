#pragma once
// The answers to the browser page's questions (window.fiverooms.query): the game's state as
// text, for the page's tests.
#include <string>

class Engine;

// kind: "scene", "camera", "pref" KEY, "active" PATH, "slot" N, "text" PATH, "log", "point" PATH.
// "point" is where a tap on PATH lands, as the play-script runner's tap/click finds it: "x y" in
// screen pixels, or "" when it is off screen or not there.
std::string AnswerPageQuery(Engine& engine, const std::string& kind, const std::string& arg);
