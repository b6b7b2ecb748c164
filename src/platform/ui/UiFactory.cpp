/*
 * Builds UI objects in code: Canvas makes a root, Stretch and Box add children with their layout
 * set, and the Add functions put graphics or a button on an existing object.
 */
#include "platform/ui/UiFactory.h"

#include "platform/objects/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace UiFactory {

GameObject* Canvas(GameObject* parent, const std::string& name, int sortingOrder, bool persistent) {
    Scene& e = Scene::Get();
    // A persistent canvas is created without the parent, which is then ignored.
    GameObject* o = persistent ? e.CreatePersistentObject(name) : e.CreateObject(name, parent);
    // The leading :: is needed because this function hides the class of the same name.
    o->AddComponent<::Canvas>()->sortingOrder = sortingOrder;
    return o;
}

GameObject* Stretch(GameObject* parent, const std::string& name) {
    GameObject* o = Scene::Get().CreateObject(name, parent);
    auto* rt = o->AddComponent<RectTransform>();
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    // The default sizeDelta of 100 would make the child 100 units larger than its parent.
    rt->sizeDelta = {0, 0};
    return o;
}

GameObject* Box(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size) {
    GameObject* o = Scene::Get().CreateObject(name, parent);
    auto* rt = o->AddComponent<RectTransform>();
    // Equal anchors span nothing, so sizeDelta alone is the size.
    rt->anchorMin = rt->anchorMax = anchor;
    rt->sizeDelta = size;
    rt->SetAnchoredPosition(position);
    return o;
}

Image* AddImage(GameObject* o, Color color, bool raycastTarget) {
    auto* img = o->AddComponent<Image>();
    img->color = color;
    img->raycastTarget = raycastTarget;
    return img;
}

Text* AddText(GameObject* o, const std::string& text, float fontSize, Color color) {
    auto* t = o->AddComponent<Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->color = color;
    return t;
}

Button* AddButton(GameObject* o) { return o->AddComponent<Button>(); }

}  // namespace UiFactory
