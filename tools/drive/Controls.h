#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Vector.h"
#include "engine/input/Key.h"

#include <memory>

namespace hg {

class MouseLook;

/// Queues a key going down or up. Going down it also types what the key prints on a US layout, if anything.
void QueueKeystroke(Key key, bool isDown);

/// A player's hands on the device in use. What they do is queued as input, and counts in the next frame.
class Controls {
public:
    /// Keys and mouse, or the stick and the look pad if that is what the player has.
    static std::unique_ptr<Controls> For(const MouseLook& look);

    virtual ~Controls() = default;

    /// Turns the view by so many degrees of pitch and yaw, or as far towards that as one frame allows.
    void Turn(Vector2 degrees);

    /// At a walk, and straight ahead.
    virtual void SetWalking(bool isWalking) = 0;

    /// Holds the trigger of what is in hand.
    virtual void SetFiring(bool isFiring) = 0;

    virtual void SetReloading(bool isReloading) = 0;

    /// Takes both hands off.
    virtual void LetGo() = 0;

protected:
    explicit Controls(const MouseLook& look) : m_look(look) {}

private:
    virtual float LookInputPerPixel() const = 0;
    virtual void Drag(Vector2 pixels) = 0;

    const MouseLook& m_look;
};

}  // namespace hg
