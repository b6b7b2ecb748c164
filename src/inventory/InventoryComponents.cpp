#include "core/GameComponents.h"
#include "platform/ComponentRegistry.h"

void RegisterInventoryComponents(ComponentRegistry& /*registry*/) {}
