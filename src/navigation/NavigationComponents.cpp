#include "core/GameComponents.h"
#include "platform/ComponentRegistry.h"

void RegisterNavigationComponents(ComponentRegistry& /*registry*/) {}
