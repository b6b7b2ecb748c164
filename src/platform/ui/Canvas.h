#pragma once
// Root of a UI tree. The reference resolution (portrait 1080x1920) is scaled to fit the window;
// the canvas then covers the whole window, so anchors reach the window's edges.
#include <functional>

#include "platform/objects/Component.h"
#include "platform/ui/RectTransform.h"

class Canvas : public Component {
public:
    Vec2 referenceResolution{1080, 1920};
    int sortingOrder = 0;  // higher draws above and is hit first

    // Canvas units per window pixel is 1/scale.
    float ScaleFactor(int screenW, int screenH) const;
    UiRect RootRect(int screenW, int screenH) const;
};

// Layout queries over UI objects (any object under a Canvas).
namespace UiLayout {
Canvas* CanvasOf(const GameObject* o);
// Rectangle of a UI object in canvas units; false if it is not under a canvas.
bool RectOf(const GameObject* o, UiRect& out);
// Window-pixel rectangle: left, top, width, height (y down).
bool ScreenRectOf(const GameObject* o, float& left, float& top, float& w, float& h);
// The same for a window of screenW x screenH pixels (objects not yet in the scene too).
bool ScreenRectOf(const GameObject* o, int screenW, int screenH, float& left, float& top, float& w, float& h);
Vec2 ScreenToCanvas(const Canvas* c, Vec2 pixel);
Vec2 CanvasToScreen(const Canvas* c, Vec2 p);
// Every active canvas, lowest sorting order first (draw order); ties in file order.
std::vector<Canvas*> Canvases();
// Visits a canvas's UI objects in draw order (parents before children, file order).
void VisitDrawOrder(Canvas* c, const std::function<void(GameObject&)>& f);
}  // namespace UiLayout
