#pragma once
// Play scripts: one command a line, '#' starts a comment. Tests and automation drive the game
// with them, headless or in the window. See DESIGN.md for the command list.
#include <functional>
#include <optional>
#include <string>
#include <vector>

class Engine;

// What the runner may ask the game (filled in by the app, so the runner needs no game headers).
struct GameQueries {
    std::function<std::optional<std::string>()> cameraPosition;  // nullopt: no camera manager
    std::function<int()> slotCount;                              // -1: no item box
    std::function<std::string(int)> slotItem;                    // item name or "empty"
    std::function<int()> selectedSlot;                           // -1: none
};

struct CommandSpec;

struct ScriptCommand {
    const CommandSpec* spec = nullptr;  // the table row that checked the arguments and runs it
    int line = 0;
    std::string name;               // "tap", "expect camera", ...
    std::vector<std::string> args;  // quoted arguments unquoted; TEXT arguments take the rest of the line
};

class PlayScript {
public:
    // nullopt with error "FILE:LINE: message" for a script that cannot be parsed.
    static std::optional<PlayScript> Parse(const std::string& file, const std::string& text, std::string& error);
    static std::optional<PlayScript> Load(const std::string& file, std::string& error);

    // Runs the script; frame() runs exactly one frame. Returns 0 when every expectation held,
    // 1 after writing "FILE:LINE: expected ..., got ..." to failure.
    int Run(Engine& engine, const std::function<void()>& frame, float dt, const GameQueries& queries,
            std::string& failure) const;

    const std::vector<ScriptCommand>& commands() const { return commands_; }

private:
    std::string file_;
    std::vector<ScriptCommand> commands_;
};
