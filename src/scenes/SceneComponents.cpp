/*
 * Registers the scene-level components by name; StartSceneManager has no fields to configure and
 * is registered directly, while the others bring their own Register.
 */
#include "core/GameComponents.h"
#include "platform/scenefile/ComponentRegistry.h"
#include "scenes/MenuManager.h"
#include "scenes/MenuSceneManager.h"
#include "scenes/ResultManager.h"
#include "scenes/StartSceneManager.h"

void RegisterSceneComponents(ComponentRegistry& r) {
    r.Register<StartSceneManager>("StartSceneManager");
    MenuSceneManager::Register(r);
    MenuManager::Register(r);
    ResultManager::Register(r);
}
