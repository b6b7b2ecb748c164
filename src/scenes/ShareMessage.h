#pragma once
// The two prepared share messages (the in-game invitation and the result scene's cheer) and
// the link that goes with them. The operating system is a parameter so that every branch can be
// composed on any machine; Share() uses the one the game runs on.
#include <string>
#include <string_view>

#include "platform/Engine.h"

class ShareMessage {
public:
    enum class Kind { InGame, Result };

    struct Composed {
        std::string text;     // the message handed to the share sheet
        std::string link;     // store page on Android, the share web address elsewhere
        std::string logLine;  // "Android", "iPhone" or "Other OS"
    };

    static Composed Compose(Kind kind, OperatingSystem os, std::string_view storeUrl = FIVEROOMS_STORE_URL,
                            std::string_view shareUrl = FIVEROOMS_SHARE_URL);
    // Composes for the running system, writes the log line and hands text and link to the share sheet.
    static void Share(Kind kind);
};
