#include "platform/services/ShareSheet.h"

#include "platform/Backend.h"
#include "platform/Engine.h"
#include "platform/services/Notice.h"

void ClipboardShareSheet::Share(const std::string& text, const std::string& link) {
    history_.push_back({text, link});
    if (Backend* b = Engine::Get().backend()) b->SetClipboardText(text + "\n" + link);
    Notice::Show(kCopiedNotice);
}
