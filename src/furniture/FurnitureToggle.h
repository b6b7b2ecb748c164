#pragma once
// Furniture that opens and closes by animation when it is clicked while the player stands
// closer than its reach. Seven pieces work this way and differ only in what kToggles (in
// FurnitureToggle.cpp) gives each: the animator's field name in scene files, the two clips, the
// two log lines and the reach. Each piece stays a class of its own, named as scene files name it.
#include "platform/objects/Component.h"

class Animator;
class ComponentRegistry;

struct FurnitureToggleSpec {
    const char* className;
    const char* animatorField;  // the scene-file name of `animator`
    const char* openClip;
    const char* closeClip;
    const char* openLog;
    const char* closeLog;
    float reach;                     // strict: at exactly this distance nothing happens
    const char* hoverLog = nullptr;  // logged every frame the pointer rests over it in reach
};

class FurnitureToggle : public Component {
public:
    // --- scene-configured ---
    Ref<Animator> animator;
    bool open = false;       // true while open; every scene start begins closed
    Ref<GameObject> Player;  // may be unset: the piece then never reacts

    const FurnitureToggleSpec& spec() const { return spec_; }
    // Registers the seven pieces, each under its class name with its fields.
    static void RegisterAll(ComponentRegistry& registry);

protected:
    explicit FurnitureToggle(const FurnitureToggleSpec& spec) : spec_(spec) {}

private:
    void Start() override;
    void OnPointerOver() override;
    Routine opening();
    Routine closing();

    const FurnitureToggleSpec& spec_;
};

// The pieces, as scene files name them.
class TableFlipL : public FurnitureToggle {
public:
    TableFlipL();
};
class TableFlipR : public FurnitureToggle {
public:
    TableFlipR();
};
class ClosetopencloseDoor : public FurnitureToggle {
public:
    ClosetopencloseDoor();
};
class OvenFlip : public FurnitureToggle {
public:
    OvenFlip();
};
class BRGlassDoor : public FurnitureToggle {
public:
    BRGlassDoor();
};
class opencloseWindowApt : public FurnitureToggle {
public:
    opencloseWindowApt();
};
class Drawer_Pull_Zopp : public FurnitureToggle {
public:
    Drawer_Pull_Zopp();
};
