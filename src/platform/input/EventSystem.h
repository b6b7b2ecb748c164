#pragma once
// Turns pointer events into UI and scene input. UI widgets are hit first (the topmost active
// graphic that takes raycasts, on the canvas with the highest sorting order); otherwise a ray
// from the main camera through the pointer, inside the camera's viewport, hits the nearest
// enabled box collider. A click needs the press and the release on the same target.
#include <string>
#include <vector>

#include "platform/input/Input.h"
#include "platform/objects/Ref.h"

class GameObject;
class Component;
class PointerHandler;
class BoxCollider;

class EventSystem {
public:
    void Dispatch(Input& input, const std::vector<PointerEvent>& events);

    // The UI object under a window pixel (topmost raycast target), or null.
    GameObject* HitTestUI(Vec2 pixel) const;
    // The collider a tap at the pixel would reach (UI blocking included), or null.
    BoxCollider* HitTestScene(Vec2 pixel) const;
    // The object whose collider the resting pointer is over, for OnPointerOver. Kept while
    // neither the pointer nor anything a ray or the UI hit test depends on changes.
    GameObject* PointerOverObject() const;

    GameObject* selected() const { return selected_.get(); }
    void SetSelectedGameObject(GameObject* o) { selected_ = o; }

private:
    void Down(Vec2 p);
    void Move(Vec2 p);
    void Up(Vec2 p);
    void Wheel(Vec2 p, float amount);

    Ref<Component> pressHandler_;  // click receiver of the current press
    Ref<Component> dragHandler_;   // drag receiver of the current press
    Ref<BoxCollider> pressCollider_;
    bool pressing_ = false;
    bool pressOnUi_ = false;
    Vec2 pressPos_{}, lastPos_{};
    bool dragged_ = false;
    Ref<GameObject> selected_;

    struct Over {
        bool valid = false, haveInputs = false;
        Vec2 pointer{};
        int screenW = 0, screenH = 0;
        unsigned long long structure = 0, transforms = 0;
        std::string inputs;  // colliders, cameras, UI layout and raycast targets
        Ref<GameObject> object;
    };
    mutable Over over_;
    mutable std::string overScratch_;
};

// Nearest component of the object or its ancestors that handles clicks (or drags).
Component* FindPointerHandler(GameObject* o, bool wantDrag);
