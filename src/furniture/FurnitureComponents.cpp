#include "core/GameComponents.h"
#include "platform/ComponentRegistry.h"

void RegisterFurnitureComponents(ComponentRegistry& /*registry*/) {}
