#pragma once

#include "framework/equipment/item/EquipmentItem.h"

namespace hg {

class LightEffect;

/// A torch that a use switches on or off. It always comes out dark.
class Flashlight final : public EquipmentItem {
public:
    struct FlashlightSettings {
        static void Describe(Type<FlashlightSettings>& type);

        Ref<LightEffect> Light;
        bool LightFadeIn = false;     ///< And out.
        float SwitchDuration = 0.5f;  ///< Seconds until the light follows the switch, and until the next use.
        float AnimSwitchSpeed = 1.0f;
    };

    struct FlashlightAudioSettings {
        static void Describe(Type<FlashlightAudioSettings>& type);

        DelayedSound SwitchOnClip;
        DelayedSound SwitchOffClip;
    };

    static void Describe(Type<Flashlight>& type);

    bool TryUseOnce(Camera& camera) override;

private:
    void OnStart() override;
    Routine FollowSwitch();

    FlashlightSettings m_FlashlightSettings;
    FlashlightAudioSettings m_FlashlightAudio;
    bool m_LastSwitchState = false;
    float SwitchDuration = 0.0f;  ///< Seconds that the light waits after a switch, fixed before the first frame.
};

}  // namespace hg
