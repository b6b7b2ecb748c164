#pragma once
// Lives for the whole run: a transition fades an opaque black overlay in over the interval,
// loads the scene in place of the current one at the frame boundary, and fades it out over the
// same interval. A request while a transition runs is ignored (and logged). The overlay covers
// the picture only: taps still reach the scene beneath it.
#include <string>

#include "platform/objects/Component.h"
#include "platform/objects/Math.h"

class Image;

class SceneFader : public Component {
public:
    // The single fader; created on first use, on a persistent object.
    static SceneFader& Instance();

    // Returns false (and logs) when a transition is already running.
    bool Request(const std::string& sceneName, float interval);

    bool fading() const { return fading_; }
    float alpha() const { return alpha_; }
    Color fadeColor() const { return {0, 0, 0, 1}; }
    int requestsAccepted() const { return accepted_; }

private:
    Routine Transition(std::string sceneName, float interval);
    void SetAlpha(float a);

    bool fading_ = false;
    float alpha_ = 0;
    int accepted_ = 0;
    Ref<Image> overlay_;
    static inline Ref<SceneFader> instance_;
};
