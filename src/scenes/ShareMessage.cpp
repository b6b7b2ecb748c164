/*
 * Builds a share message from an opening chosen by kind, a common invitation with hashtags and a
 * platform tag, then passes text and link to the engine's share sheet. Compose works from its
 * arguments alone; Share supplies the running system and logs its name before sharing.
 */
#include "scenes/ShareMessage.h"

#include "platform/base/Log.h"
#include "platform/services/ShareSheet.h"

ShareMessage::Composed ShareMessage::Compose(Kind kind, OperatingSystem os, std::string_view storeUrl,
                                             std::string_view shareUrl) {
    Composed out;
    if (kind == Kind::InGame) {
        out.text =
            "気が付いたら閉じ込められてる！？\n"
            "謎を解いて部屋から抜け出そう！！\n";
    } else {
        out.text =
            "やった！！\n"
            "閉じ込められた部屋から抜け出したぞ！！\n";
    }
    // The last two pieces end with a space so that the platform tag stays a separate hashtag.
    out.text +=
        "さあ、みんなも挑戦してみよう！！\n"
        "#脱出ゲーム "
        "#ソラカゴ ";
    // Android returns early because its link is the store page; the other cases break out to the
    // web link below. Other adds no tag, so its text ends with the space after the last hashtag.
    switch (os) {
        case OperatingSystem::Android:
            out.text += "#Android\n";
            out.logLine = "Android";
            out.link = storeUrl;
            return out;
        case OperatingSystem::IPhone:
            out.text += "#iPhone\n";
            out.logLine = "iPhone";
            break;
        case OperatingSystem::Other:
            out.logLine = "Other OS";
            break;
    }
    out.link = shareUrl;
    return out;
}

void ShareMessage::Share(Kind kind) {
    Engine& engine = Engine::Get();
    const Composed message = Compose(kind, engine.operatingSystem());
    Log::Info(message.logLine);
    engine.share().Share(message.text, message.link);
}
