#pragma once
// Hands a message and a link to the system's sharing facility. Desktops have no share chooser:
// the stand-in copies the text and the link to the clipboard and tells the player so. Nothing
// is passed through a shell and nothing is opened.
#include <functional>
#include <string>
#include <vector>

class ShareSheet {
public:
    virtual ~ShareSheet() = default;
    virtual void Share(const std::string& text, const std::string& link) = 0;
};

class ClipboardShareSheet : public ShareSheet {
public:
    // copy puts text on the system clipboard (the engine passes its backend's).
    explicit ClipboardShareSheet(std::function<void(const std::string&)> copy = {}) : copy_(std::move(copy)) {}
    void Share(const std::string& text, const std::string& link) override;
    struct Shared {
        std::string text, link;
    };
    const std::vector<Shared>& history() const { return history_; }
    // The notice shown to the player.
    static constexpr const char* kCopiedNotice = "シェア用のメッセージをクリップボードにコピーしました";

private:
    std::function<void(const std::string&)> copy_;
    std::vector<Shared> history_;
};
