#pragma once
// Hands a message and a link to the system's sharing facility. Desktops have no share chooser:
// the stand-in copies the text and the link to the clipboard and tells the player so. Nothing
// is passed through a shell and nothing is opened.
#include <string>
#include <vector>

class ShareSheet {
public:
    virtual ~ShareSheet() = default;
    virtual void Share(const std::string& text, const std::string& link) = 0;
};

class ClipboardShareSheet : public ShareSheet {
public:
    void Share(const std::string& text, const std::string& link) override;
    struct Shared {
        std::string text, link;
    };
    const std::vector<Shared>& history() const { return history_; }
    // The notice shown to the player.
    static constexpr const char* kCopiedNotice = "シェア用のメッセージをクリップボードにコピーしました";

private:
    std::vector<Shared> history_;
};
