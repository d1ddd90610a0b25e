#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Matrix.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace hg {

/// A view of the scene that fills the screen. Viewport points run from (0, 0) at the bottom left to (1, 1); screen
/// points are the same in pixels. The z of either is the distance in front of the camera, negative behind it.
class Camera final : public Component {
public:
    static void Describe(Type<Camera>& type);

    /// The camera that shows the world: of the running ones that are not overlays, the last to be enabled.
    static Ref<Camera> Main();

    /// Degrees from the bottom of the screen to the top. A value is held within 1..179, and NaN is ignored.
    float FieldOfView() const { return m_fieldOfView; }
    void SetFieldOfView(float degrees);

    /// A ray from the camera's position.
    Ray ViewportPointToRay(Vector2 point) const;
    Ray ScreenPointToRay(Vector2 point) const;

    Vector3 WorldToViewportPoint(Vector3 point) const;
    Vector3 WorldToScreenPoint(Vector3 point) const;
    Vector3 ViewportToWorldPoint(Vector3 point) const;

    /// Half the width and height of the view, one metre in front of the camera.
    Vector2 HalfExtent() const;

    float Near = 0.1f;
    float Far = 400.0f;
    LayerMask Layers = LayerMask::Everything();

    /// An overlay draws its layers over the main camera's picture, so that what it shows never enters a wall.
    /// The main camera leaves those layers to it.
    bool IsOverlay = false;

private:
    void OnEnable() override;
    void OnDisable() override;

    float m_fieldOfView = 60.0f;
};

}  // namespace hg
