#include "core/GameComponents.h"
#include "platform/ComponentRegistry.h"

void RegisterTapComponents(ComponentRegistry& /*registry*/) {}
