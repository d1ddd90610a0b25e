#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace hg {

class Camera;

/// Turns its object's forward axis to a camera.
class LookAtCamera final : public Component {
public:
    static void Describe(Type<LookAtCamera>& type);

    void LookCam() const;

private:
    void OnStart() override;
    void OnFrame() override;

    Ref<Camera> lookAtCamera;  ///< The main camera when left out.
    bool lookOnlyOnAwake = false;
};

}  // namespace hg
