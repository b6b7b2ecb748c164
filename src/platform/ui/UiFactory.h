#pragma once
// Small helpers for UI built in code (the fader overlay, the ad stand-in, notices).
#include <string>

#include "platform/objects/Math.h"

class GameObject;
class Image;
class Text;
class Button;

namespace UiFactory {
GameObject* Canvas(GameObject* parentOrNull, const std::string& name, int sortingOrder, bool persistent);
// A child filling its parent (anchors 0..1, no margin).
GameObject* Stretch(GameObject* parent, const std::string& name);
// A child of fixed size at an anchor point of its parent.
GameObject* Box(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size);
Image* AddImage(GameObject* o, Color color, bool raycastTarget);
Text* AddText(GameObject* o, const std::string& text, float fontSize, Color color);
Button* AddButton(GameObject* o);
}  // namespace UiFactory
