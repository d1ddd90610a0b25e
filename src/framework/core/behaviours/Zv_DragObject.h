#pragma once

#include "engine/base/Vector.h"
#include "engine/scene/Component.h"

namespace hg {

class Camera;
class RigidBody;

/// Lets the mouse carry the body on this object: Left Alt and the right button take it, and the button holds it.
/// While Left Alt stays down, the movement keys turn it.
class Zv_DragObject final : public Component {
private:
    void OnStart() override;
    void OnFrame() override;

    bool IsUnderPointer() const;
    Vector3 PointerInWorld() const;
    void Take();
    void Release();
    void Turn() const;

    static inline Ref<Camera> Cam;  ///< The main camera.

    Ref<RigidBody> rigidboy;
    float distanceZ = 0.0f;
    bool isTaken = false;
    Vector3 offset;
};

}  // namespace hg
