#pragma once

#include "engine/physics/Hit.h"

namespace hg {

/// The moment at which two solid colliders began to touch, as one of them saw it.
struct Contact {
    Ref<Collider> Other;
    Vector3 Point;
    Vector3 Normal;            ///< Points away from `Other`.
    Vector3 RelativeVelocity;  ///< Of `Other`, just before the impact.
};

/// For a running component beside a collider or its body. One of the two colliders must be on a dynamic body.
class IContactListener {
public:
    virtual void OnContact(const Contact& contact) = 0;

protected:
    ~IContactListener() = default;
};

/// For a running component beside a trigger, beside the collider inside it, or beside the body of either.
/// One of the two must be on a body or be a character.
class ITriggerListener {
public:
    virtual void OnTriggerEnter(Collider& /*other*/) {}

    /// After every physics step inside, the first included.
    virtual void OnTriggerStay(Collider& /*other*/) {}

    /// Also when either collider was switched off, but not when it was destroyed.
    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    ~ITriggerListener() = default;
};

/// For a running component beside a `CharacterController`.
class ICharacterListener {
public:
    /// At the end of a move, for each thing touched on the way. The ground comes last.
    virtual void OnCharacterHit(const Hit& hit) = 0;

protected:
    ~ICharacterListener() = default;
};

}  // namespace hg
