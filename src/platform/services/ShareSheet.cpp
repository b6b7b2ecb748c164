/*
 * Records the share in the history, then copies it as two lines and shows the notice.
 */
#include "platform/services/ShareSheet.h"

#include "platform/services/Notice.h"

void ClipboardShareSheet::Share(const std::string& text, const std::string& link) {
    history_.push_back({text, link});
    if (copy_) copy_(text + "\n" + link);
    Notice::Show(kCopiedNotice);
}
