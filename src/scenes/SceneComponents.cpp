#include "core/GameComponents.h"
#include "platform/ComponentRegistry.h"

void RegisterSceneComponents(ComponentRegistry& /*registry*/) {}
