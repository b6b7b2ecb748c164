/*
 * Info and Error both go through Write, which appends to one list for the whole program and echoes
 * to stderr; the reading methods look at that same list.
 */
#include "platform/base/Log.h"

#include <cstdio>

namespace {
// Built on first use, so logging works even during static initialisation.
std::vector<LogLine>& Store() {
    static std::vector<LogLine> lines;
    return lines;
}
bool& Echo() {
    static bool echo = true;
    return echo;
}
void Write(LogLevel level, std::string_view text) {
    // A long session keeps the recent lines only; what tests and scripts read is always recent.
    constexpr std::size_t kKeep = 20000;
    // Drops the oldest 10000 lines at once, so that the costly shift is rare.
    if (Store().size() >= kKeep) Store().erase(Store().begin(), Store().begin() + kKeep / 2);
    Store().push_back({level, std::string(text)});
    // A string_view need not end in a null, hence the explicit length.
    if (Echo())
        std::fprintf(stderr, "%s%.*s\n", level == LogLevel::Error ? "error: " : "", static_cast<int>(text.size()),
                     text.data());
}
}  // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }
const std::vector<LogLine>& Log::Lines() { return Store(); }
bool Log::Contains(std::string_view text) {
    for (const auto& l : Store())
        if (l.text.find(text) != std::string::npos) return true;
    return false;
}
void Log::Clear() { Store().clear(); }
void Log::SetEcho(bool echo) { Echo() = echo; }
