/*
 * Converts between world, viewport and screen points, and keeps the enabled cameras listed in
 * `RenderScene`. The conversions share `HalfExtent`, half the size of the view at depth 1.
 * Viewport points run from 0 to 1 across the view, with (0.5, 0.5) in the middle.
 */
#include "engine/render/Camera.h"

#include "engine/data/Type.h"
#include "engine/host/Screen.h"
#include "engine/render/RenderScene.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace hg {
namespace {

// At 180 degrees the tangent of the half angle has no finite value, and at 0 the extent used as a
// divisor would vanish.
constexpr float MinFieldOfView = 1.0f;
constexpr float MaxFieldOfView = 179.0f;

}  // namespace

void Camera::Describe(Type<Camera>& type) {
    type.Priority(EnginePriority);
    type.Field("FieldOfView", &Camera::FieldOfView, &Camera::SetFieldOfView);
    type.Field("Near", &Camera::Near);
    type.Field("Far", &Camera::Far);
    type.Field("Layers", &Camera::Layers);
    type.Field("IsOverlay", &Camera::IsOverlay);
}

// Searches from the back, so the last enabled camera that is no overlay wins. Null if there is
// none.
Ref<Camera> Camera::Main() {
    const std::vector<Camera*>& cameras = RenderScene::Instance().Cameras;
    const auto found = std::find_if(cameras.rbegin(), cameras.rend(), [](Camera* each) { return !each->IsOverlay; });
    return found == cameras.rend() ? nullptr : *found;
}

void Camera::SetFieldOfView(float degrees) {
    if (IsFinite(degrees))
        m_fieldOfView = Clamp(degrees, MinFieldOfView, MaxFieldOfView);
}

Ray Camera::ViewportPointToRay(Vector2 point) const {
    const Vector3 direction((point * 2.0f - 1.0f) * HalfExtent(), 1.0f);
    return {GetTransform().Position(), Normalized(GetTransform().DirectionToWorld(direction))};
}

Ray Camera::ScreenPointToRay(Vector2 point) const {
    return ViewportPointToRay(point / Screen::Size());
}

Vector3 Camera::WorldToViewportPoint(Vector3 point) const {
    const Vector3 local = GetTransform().DirectionToLocal(point - GetTransform().Position());
    // A point level with the camera has no projection and gets the middle. Behind the camera `z`
    // is negative and the offset is mirrored, so callers need to look at the sign.
    const Vector2 offset = local.z == 0.0f ? Vector2() : Vector2(local) / (HalfExtent() * local.z);
    return Vector3(offset * 0.5f + 0.5f, local.z);
}

Vector3 Camera::WorldToScreenPoint(Vector3 point) const {
    return WorldToViewportPoint(point) * Vector3(Screen::Size(), 1.0f);
}

Vector3 Camera::ViewportToWorldPoint(Vector3 point) const {
    // `point.z` is the depth along the view axis, not the distance from the camera.
    const Vector3 local = Vector3((Vector2(point) * 2.0f - 1.0f) * HalfExtent(), 1.0f) * point.z;
    return GetTransform().Position() + GetTransform().DirectionToWorld(local);
}

// The field of view is vertical: 60 degrees on 1920 by 1080 gives about 1.03 by 0.58.
Vector2 Camera::HalfExtent() const {
    const float halfHeight = std::tan(ToRadians(m_fieldOfView) * 0.5f);
    return {halfHeight * Screen::Size().x / Screen::Size().y, halfHeight};
}

void Camera::OnEnable() {
    RenderScene::Instance().Cameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(RenderScene::Instance().Cameras, this);
}

}  // namespace hg
