#include "core/GameComponents.h"
#include "platform/ComponentRegistry.h"

void RegisterCoreComponents(ComponentRegistry& /*registry*/) {}
