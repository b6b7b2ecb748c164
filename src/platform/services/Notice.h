#pragma once
// A short message shown to the player over everything for a few seconds.
#include <string>

class Notice {
public:
    static void Show(const std::string& text, float seconds = 2.5f);
    static std::string Current();  // the text shown now, or ""
};
