#pragma once
// The preference store in the browser: its JSON text in localStorage under "fiverooms.prefs".
#include <memory>

class PreferenceStore;

std::unique_ptr<PreferenceStore> CreateBrowserPrefs();
// --reset: forget the saved game (damaged copies kept aside stay).
void ResetBrowserPrefs();
