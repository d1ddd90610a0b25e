/*
 * Each frame looks up the main camera, checks whether a press has landed on this object's body,
 * and while the body is carried moves it to the pointer. Take stores the depth and offset that the
 * later frames rely on, and Release hands the body back to physics.
 */
#include "framework/core/behaviours/Zv_DragObject.h"

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"

namespace hg {
namespace {

constexpr float DegreesPerSecond = 100.0f;

}  // namespace

void Zv_DragObject::OnStart() {
    rigidboy = Object().Get<RigidBody>();
}

void Zv_DragObject::OnFrame() {
    Cam = Camera::Main();
    if (Input::IsHeld(Key::LeftAlt) && Input::WasPressed(Key::MouseRight) && IsUnderPointer())
        Take();
    if (!isTaken)
        return;

    if (!Input::IsHeld(Key::MouseRight)) {
        Release();
        return;
    }
    GetTransform().SetPosition(PointerInWorld() + offset);
    if (Input::IsHeld(Key::LeftAlt))
        Turn();
}

bool Zv_DragObject::IsUnderPointer() const {
    const auto hit = Physics::CastRay(Cam->ScreenPointToRay(Input::MousePosition()), Cam->Far);
    return hit && hit->Body == rigidboy;
}

Vector3 Zv_DragObject::PointerInWorld() const {
    const Ray ray = Cam->ScreenPointToRay(Input::MousePosition());
    // Dividing by the cosine between ray and view direction keeps the point on a plane facing the
    // camera: a depth of 6 and a cosine of 0.8 give 7.5 along the ray.
    return ray.PointAt(distanceZ / Dot(ray.Direction, Cam->GetTransform().Forward()));
}

void Zv_DragObject::Take() {
    isTaken = true;
    distanceZ = Distance(Cam->GetTransform().Position(), GetTransform().Position());
    // Needs distanceZ set first, since PointerInWorld reads it. Keeping the offset stops the body
    // from jumping to the pointer when taken.
    offset = GetTransform().Position() - PointerInWorld();
    rigidboy->SetVelocity({});
    rigidboy->SetUsesGravity(false);
    rigidboy->SetFrozen(Freeze::Rotation);
}

void Zv_DragObject::Release() {
    isTaken = false;
    rigidboy->SetUsesGravity(true);
    rigidboy->SetFrozen(Freeze::None);
}

void Zv_DragObject::Turn() const {
    const float step = DegreesPerSecond * Time::Delta();
    const Quaternion yaw = AngleAxis(Input::Axis("Horizontal") * step, Axis::Up);
    const Quaternion pitch = AngleAxis(Input::Axis("Vertical") * step, Axis::Right);
    // Multiplying from the left turns the body about fixed axes rather than its own.
    GetTransform().SetRotation(pitch * yaw * GetTransform().Rotation());
}

}  // namespace hg
