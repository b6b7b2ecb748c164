#pragma once
// Closes the app in the frame the escape key goes down.
#include "platform/objects/Component.h"

class ComponentRegistry;

class Quitgame : public Component {
public:
    static void Register(ComponentRegistry& registry);

private:
    void Start() override {}
    void Update() override;
};
