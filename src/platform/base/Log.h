#pragma once
// The game's log: information and error lines to stderr, and kept in memory so that tests and
// play scripts can read what was written. Error lines read "Class : text" by convention.
#include <string>
#include <string_view>
#include <vector>

enum class LogLevel { Info, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    static void Info(std::string_view text);
    static void Error(std::string_view text);
    static const std::vector<LogLine>& Lines();
    static bool Contains(std::string_view text);  // some line holds the text
    static void Clear();
    // Tests silence stderr; the lines are still kept.
    static void SetEcho(bool echo);
};
