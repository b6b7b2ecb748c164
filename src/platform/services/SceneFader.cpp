#include "platform/services/SceneFader.h"

#include "platform/base/Log.h"
#include "platform/objects/Scene.h"
#include "platform/objects/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiFactory.h"

SceneFader& SceneFader::Instance() {
    if (SceneFader* f = instance_.get()) return *f;
    GameObject* canvas = UiFactory::Canvas(nullptr, "SceneFader", 10000, true);
    auto* fader = canvas->AddComponent<SceneFader>();
    GameObject* overlay = UiFactory::Stretch(canvas, "Overlay");
    fader->overlay_ = UiFactory::AddImage(overlay, {0, 0, 0, 0}, false);
    overlay->SetActive(false);
    instance_ = fader;
    return *fader;
}

bool SceneFader::Request(const std::string& sceneName, float interval) {
    if (fading_) {
        Log::Info("SceneFader : a transition is already running; ignored the request for " + sceneName);
        return false;
    }
    ++accepted_;
    StartCoroutine(Transition(sceneName, interval));
    return true;
}

void SceneFader::SetAlpha(float a) {
    alpha_ = a;
    if (Image* img = overlay_.get()) {
        img->color = {0, 0, 0, a};
        img->gameObject()->SetActive(fading_);
    }
}

Routine SceneFader::Transition(std::string sceneName, float interval) {
    fading_ = true;
    const float step = interval > 0 ? interval : 1e-6f;
    // Summed float frame times overshoot: 18 steps of 1/60 come to 0.30000004 > 0.3f, which
    // ended the fade-out at alpha 0.94 and swapped scenes on a visible picture. A slack far
    // below any frame's length lets the frame that reaches the interval still count.
    const float end = interval + 1e-4f;
    for (float e = 0; e <= end;) {
        SetAlpha(Clamp01(e / step));
        e += Time::deltaTime();
        co_await NextFrame{};
    }
    Scene::Get().RequestLoad(sceneName);
    for (float e = 0; e <= end;) {
        SetAlpha(1.0f - Clamp01(e / step));
        e += Time::deltaTime();
        co_await NextFrame{};
    }
    fading_ = false;
    SetAlpha(0);
}
