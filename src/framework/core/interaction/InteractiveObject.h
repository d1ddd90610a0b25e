#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Hook.h"
#include "framework/core/sound/SoundPlayer.h"

namespace hg {

class Collider;
class Player;

/// Something that the player can look at and use through `PlayerInteraction`. It sits beside its collider.
class InteractiveObject : public Component {
public:
    static void Describe(Type<InteractiveObject>& type);

    /// A change counts from the next time that it comes into view.
    bool InteractionEnabled() const { return m_InteractionEnabled; }
    void SetInteractionEnabled(bool enabled) { m_InteractionEnabled = enabled; }

    /// The prompt.
    const std::string& InteractionText() const { return m_InteractionText; }

    /// The same as the player should read it.
    virtual std::string TranslatedText() const;

    /// The view has come over from a collider of something else.
    virtual void OnRaycastStart(Player& player);

    /// The view has come from empty space, or from another of its own colliders.
    virtual void OnRaycastUpdate(Player& /*player*/) {}

    /// The view has gone on to empty space, or to something that is not interactive.
    virtual void OnRaycastEnd(Player& player);

    virtual void OnInteractionStart(Player& player);

    /// Every frame while the control is held, wherever the player looks.
    virtual void OnInteractionUpdate(Player& /*player*/) {}
    virtual void OnInteractionEnd(Player& player);

    Hook<> m_InteractEvent;

protected:
    std::string m_InteractionText;

private:
    bool m_InteractionEnabled = true;
    SoundPlayer m_RaycastStartAudio;
    SoundPlayer m_RaycastEndAudio;
    SoundPlayer m_InteractionStartAudio;
    SoundPlayer m_InteractionEndAudio;
};

/// What is in view. A new one is made whenever that is another collider.
class RaycastData {
public:
    RaycastData(const Ref<Collider>& collider, const Ref<InteractiveObject>& interactiveObject)
        : m_Collider(collider),
          m_InteractiveObject(interactiveObject),
          m_IsInteractive(interactiveObject && interactiveObject->InteractionEnabled()) {}

    const Ref<Collider>& GetCollider() const { return m_Collider; }

    /// Empty when the collider's object has none.
    const Ref<InteractiveObject>& GetInteractiveObject() const { return m_InteractiveObject; }

    /// Whether the object was enabled when it came into view, and still exists.
    bool IsInteractive() const { return m_IsInteractive && m_InteractiveObject; }

private:
    Ref<Collider> m_Collider;
    Ref<InteractiveObject> m_InteractiveObject;
    bool m_IsInteractive;
};

}  // namespace hg
