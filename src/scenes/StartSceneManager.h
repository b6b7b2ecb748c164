#pragma once
// The splash scene's one component: on its first frame it asks the scene fader for the title
// scene, once, without waiting for any input.
#include "platform/objects/Component.h"

class ComponentRegistry;

class StartSceneManager : public Component {
public:
    // 0 until the move to the title has been requested, then 1.
    int flg = 0;

    void Update() override;

private:
    void ToMenu();
};
