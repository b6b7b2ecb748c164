#pragma once
// Chooses the hint shown after a rewarded advertisement: the first unsolved gimmick decides the
// text, refined for item-use gimmicks by whether the needed item has been found. Reads only.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/GimmickName.h"

struct HintChoice {
    GimmickName::Type current;  // first gimmick (after None) whose stored value is 0; None when all cleared
    std::string text;           // the hint text to show
};

class HintTable {
public:
    // readInt(key) returns the preference-store integer under key, 0 when absent.
    static HintChoice Choose(const std::function<int(std::string_view)>& readInt);
    // The text for a given current gimmick, refined by item status (same readInt).
    static std::string TextFor(GimmickName::Type current, const std::function<int(std::string_view)>& readInt);
    static const std::string& ErrorText();       // "リワードエラー002\n想定外の進行状況です。"
    static std::vector<std::string> AllTexts();  // every one of the 50 hint texts (not the error text)
};
