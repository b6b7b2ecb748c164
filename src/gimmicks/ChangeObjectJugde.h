#pragma once
// Dial judge whose effect shows some scene objects and removes others.
#include <vector>

#include "gimmicks/ChangeJugdeParent.h"

class ChangeObjectJugde : public ChangeJugdeParent {
public:
    bool activeObjectCondition = false;
    std::vector<Ref<GameObject>> ActiveObjects;
    bool deleteObjectCondition = false;
    std::vector<Ref<GameObject>> DeleteObjects;

    void RightNow() override;
};
