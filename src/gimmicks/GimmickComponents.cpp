#include "core/GameComponents.h"
#include "platform/ComponentRegistry.h"

void RegisterGimmickComponents(ComponentRegistry& /*registry*/) {}
