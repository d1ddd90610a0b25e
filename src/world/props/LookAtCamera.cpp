/*
 * Turns an object toward a camera, either once at the start or on each frame. `OnStart` settles
 * which camera to use before any automatic turn, and `LookCam` relies on that reference being set.
 */
#include "world/props/LookAtCamera.h"

#include "engine/data/Type.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace hg {

void LookAtCamera::Describe(Type<LookAtCamera>& type) {
    type.Field("lookAtCamera", &LookAtCamera::lookAtCamera);
    type.Field("lookOnlyOnAwake", &LookAtCamera::lookOnlyOnAwake);
    type.Operation("LookCam", &LookAtCamera::LookCam);
}

void LookAtCamera::LookCam() const {
    GetTransform().LookAt(lookAtCamera->GetTransform().Position());
}

void LookAtCamera::OnStart() {
    // An assigned camera takes precedence; the main one is looked up just this once and not
    // followed if it changes later.
    if (!lookAtCamera)
        lookAtCamera = Camera::Main();
    if (lookOnlyOnAwake)
        LookCam();
}

void LookAtCamera::OnFrame() {
    if (!lookOnlyOnAwake)
        LookCam();
}

}  // namespace hg
