#include "core/GameComponents.h"
#include "platform/ComponentRegistry.h"

void RegisterHintComponents(ComponentRegistry& /*registry*/) {}
