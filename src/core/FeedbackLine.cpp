/*
 * Shows one line of text for a limited time, with remaining above zero as the sign that a line is
 * up. Show sets the text, activates the plate and starts the time; Update counts it down, and Hide
 * undoes all three.
 */
#include "core/FeedbackLine.h"

#include "platform/objects/GameObject.h"
#include "platform/objects/Time.h"

void FeedbackLine::Awake() {
    if (!instance) instance = this;
}

void FeedbackLine::Start() { Hide(); }

void FeedbackLine::Update() {
    if (remaining <= 0) return;
    remaining -= Time::deltaTime();
    if (remaining <= 0) Hide();
}

void FeedbackLine::Show(const std::string& line) {
    Text* t = label.get();
    if (!t || line.empty()) return;
    t->text = line;
    (plate ? plate.get() : t->gameObject())->SetActive(true);
    // A new line during the countdown replaces the old one and gets the full time again.
    remaining = showSeconds;
}

void FeedbackLine::Hide() {
    remaining = 0;
    Text* t = label.get();
    if (t) t->text.clear();
    if (GameObject* p = plate ? plate.get() : t ? t->gameObject() : nullptr) p->SetActive(false);
}

std::string FeedbackLine::Current() const {
    const Text* t = label.get();
    return t && remaining > 0 ? t->text : std::string();
}

void FeedbackLine::Say(const std::string& line) {
    if (FeedbackLine* f = instance.get()) f->Show(line);
}
