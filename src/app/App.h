#pragma once
// Runs the game: builds the engine and its services from the command line, opens the first
// scene and drives the frame loop, headless or in the window, with or without a play script.
#include <string>
#include <vector>

int RunApp(const std::vector<std::string>& args);
class PreferenceStore;
// At the first save that fails: one line on stderr and one notice to the player; play goes on.
void WatchSaveFailures(PreferenceStore& prefs);
// The player's notice when progress cannot be saved: what happened, that play goes on, where.
std::string SaveFailureNotice(const std::string& savePath);
