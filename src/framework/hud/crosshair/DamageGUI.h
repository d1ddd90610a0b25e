#pragma once

#include "engine/base/Vector.h"
#include "engine/time/Routine.h"
#include "framework/hud/frame/UserInterfaceBehaviour.h"

namespace hg {

class Element;
class Image;
struct HealthEventData;

/// Blood on the screen when the player is hurt, and a marker that points to where the blow landed.
class DamageGUI final : public HUD_DisplayerBehaviour {
public:
    /// Flashes an image up and lets it die away.
    class ImageFader {
    public:
        static void Describe(Type<ImageFader>& type);

        bool Fading() const { return m_isFading; }

        /// Starts afresh from the present alpha. `parent` runs the cycle, and must own this fader.
        void DoFadeCycle(Component& parent, float targetAlpha);

    private:
        Routine FadeCycle(float targetAlpha);
        Routine FadeTo(float alpha, float speed);

        bool m_isFading = false;
        Ref<Image> m_Image;
        float m_MinAlpha = 0.4f;
        float m_FadeInSpeed = 25.0f;  ///< Shares of the remaining way per second.
        float m_FadeOutSpeed = 0.3f;
        float m_FadeOutPause = 0.5f;  ///< Seconds at full strength.
        RoutineHandle m_FadeHandler;
    };

    static void Describe(Type<DamageGUI>& type);

    void OnPostAttachment() override;

private:
    void OnFrame() override;
    void OnHealthChanged(const HealthEventData& change);

    ImageFader m_BloodScreenFader;
    Ref<Element> m_DamageIndicatorRT;
    ImageFader m_DamageIndicatorFader;
    int m_DamageIndicatorDistance = 128;  ///< From the centre, in canvas units.
    Vector3 m_LastHitPoint;
};

}  // namespace hg
