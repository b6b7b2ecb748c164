#pragma once
// A short, quiet line of text for the player when a tap changes nothing ("鍵がかかっている"):
// shown for a moment, then hidden again. It only shows text; it saves, locks and changes nothing.
#include <string>

#include "platform/objects/Component.h"
#include "platform/ui/Text.h"

class FeedbackLine : public Component {
public:
    // Scene-configured: the text widget, and the object shown while a line is up (its plate;
    // the label's own object when unset). Neither may be this component's own object, which
    // has to stay active to count the time down.
    Ref<Text> label;
    Ref<GameObject> plate;
    float showSeconds = 1.8f;  // scene-configured: how long one line stays
    static inline Ref<FeedbackLine> instance;

    void Awake() override;
    void Start() override;
    void Update() override;

    void Show(const std::string& line);
    void Hide();
    // The line shown now, or "" (for tests and the play-script runner).
    std::string Current() const;

    // Shows the line on the scene's feedback line, if it has one; an empty line says nothing.
    static void Say(const std::string& line);

private:
    float remaining = 0;
};
