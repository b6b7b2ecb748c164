#pragma once
// Registers every game component class with the scene loader.
class ComponentRegistry;

void RegisterGameComponents(ComponentRegistry& registry);

// One per folder, each in its folder's <Folder>Components.cpp.
void RegisterCoreComponents(ComponentRegistry& registry);
void RegisterNavigationComponents(ComponentRegistry& registry);
void RegisterTapComponents(ComponentRegistry& registry);
void RegisterInventoryComponents(ComponentRegistry& registry);
void RegisterGimmickComponents(ComponentRegistry& registry);
void RegisterSceneComponents(ComponentRegistry& registry);
void RegisterHintComponents(ComponentRegistry& registry);
void RegisterFurnitureComponents(ComponentRegistry& registry);
