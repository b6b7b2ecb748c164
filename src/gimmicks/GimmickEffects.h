#pragma once
// The scene effects gimmicks share: lists of objects shown or destroyed and doors opened, each
// in array order. Missing entries are skipped.
#include <vector>

#include "navigation/DoorManager.h"
#include "platform/objects/GameObject.h"

void ActivateAll(const std::vector<Ref<GameObject>>& objects);
void DestroyAll(const std::vector<Ref<GameObject>>& objects);
void OpenAll(const std::vector<Ref<DoorManager>>& doors);
