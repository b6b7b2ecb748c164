/*
 * Converts between window pixels and world space for a perspective camera. PixelRect turns the
 * normalised viewport into pixels, and the other methods build on it with the scene's current
 * screen size. ScreenPointToRay and WorldToScreenPoint apply the same projection in opposite
 * directions, so a change to one needs its counterpart in the other.
 */
#include "platform/objects/Camera.h"

#include "platform/objects/Scene.h"

void Camera::PixelRect(int screenW, int screenH, float& left, float& top, float& w, float& h) const {
    w = rect.width * static_cast<float>(screenW);
    h = rect.height * static_cast<float>(screenH);
    left = rect.x * static_cast<float>(screenW);
    // rect.y counts up from the bottom, pixels down from the top: with screenH 1000, y 0.25 and
    // height 0.5, top is 1000 - 750 = 250.
    top = static_cast<float>(screenH) - (rect.y + rect.height) * static_cast<float>(screenH);
}

float Camera::aspect() const {
    const Scene& e = Scene::Get();
    float l, t, w, h;
    PixelRect(e.screenWidth(), e.screenHeight(), l, t, w, h);
    return h > 0 ? w / h : 1.0f;
}

bool Camera::InViewport(Vec2 p) const {
    const Scene& e = Scene::Get();
    float l, t, w, h;
    PixelRect(e.screenWidth(), e.screenHeight(), l, t, w, h);
    return p.x >= l && p.x < l + w && p.y >= t && p.y < t + h;
}

std::optional<Ray> Camera::ScreenPointToRay(Vec2 p) const {
    const Scene& e = Scene::Get();
    float l, t, w, h;
    PixelRect(e.screenWidth(), e.screenHeight(), l, t, w, h);
    if (w <= 0 || h <= 0 || !InViewport(p)) return std::nullopt;
    const float u = (p.x - l) / w * 2.0f - 1.0f;
    const float v = 1.0f - (p.y - t) / h * 2.0f;
    const float tanHalf = std::tan(fieldOfView * kDegToRad * 0.5f);
    const Vec3 local{u * tanHalf * (w / h), v * tanHalf, 1.0f};
    const Quat q = transform().rotation();
    return Ray{transform().position(), Normalized(q * local)};
}

std::optional<Vec2> Camera::WorldToScreenPoint(Vec3 world) const {
    const Scene& e = Scene::Get();
    float l, t, w, h;
    PixelRect(e.screenWidth(), e.screenHeight(), l, t, w, h);
    const Vec3 local = transform().rotation().Conjugate() * (world - transform().position());
    // Stops at half the near distance; with a positive nearClipPlane this also keeps local.z above
    // zero for the divisions below.
    if (local.z <= nearClipPlane * 0.5f) return std::nullopt;
    const float tanHalf = std::tan(fieldOfView * kDegToRad * 0.5f);
    const float u = local.x / (local.z * tanHalf * (w / h));
    const float v = local.y / (local.z * tanHalf);
    return Vec2{l + (u + 1.0f) * 0.5f * w, t + (1.0f - (v + 1.0f) * 0.5f) * h};
}
