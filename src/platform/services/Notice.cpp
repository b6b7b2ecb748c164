/*
 * Shows one message at a time on a canvas of its own, which carries a timer that destroys the
 * canvas once its seconds have run out.
 */
#include "platform/services/Notice.h"

#include "platform/objects/Scene.h"
#include "platform/objects/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"

namespace {
class NoticeTimer : public Component {
public:
    float remaining = 0;
    Ref<Text> label;
    void Update() override {
        remaining -= Time::deltaTime();
        if (remaining <= 0) Scene::Get().Destroy(gameObject());
    }
};
// The notice on screen, shared by Show, which replaces it, and Current, which reads its label;
// both handle a null reference.
Ref<NoticeTimer> current;
}  // namespace

void Notice::Show(const std::string& text, float seconds) {
    // Without this, a second notice shown before the first ran out would share the screen with it.
    if (NoticeTimer* old = current.get()) Scene::Get().Destroy(old->gameObject());
    GameObject* canvas = UiFactory::Canvas(nullptr, "Notice", 9500, true);
    auto* timer = canvas->AddComponent<NoticeTimer>();
    timer->remaining = seconds;
    GameObject* box = UiFactory::Box(canvas, "Box", {0.5f, 0.5f}, {0, 700}, {960, 200});
    UiFactory::AddImage(box, {0.1f, 0.1f, 0.1f, 0.85f}, false);
    GameObject* label = UiFactory::Stretch(box, "Label");
    timer->label = UiFactory::AddText(label, text, 44, {1, 1, 1, 1});
    current = timer;
}

std::string Notice::Current() {
    NoticeTimer* t = current.get();
    return t && t->label ? t->label->text : std::string();
}
