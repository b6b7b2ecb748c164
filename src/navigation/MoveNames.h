#pragma once
// The navigation links of one camera position. An absent link (no value) hides its button;
// the empty string "" is a present link.
#include <optional>
#include <string>

struct MoveNames {
    std::optional<std::string> Left;
    std::optional<std::string> Right;
    std::optional<std::string> Back;
};
