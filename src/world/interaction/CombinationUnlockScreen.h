#pragma once

#include "engine/time/Task.h"
#include "world/interaction/UnlockingBase.h"

namespace hg {

class Lookpad;

/// The combination lock. It is old and its wards are worn away: whatever its code, it opens with every roller at 0.
class CombinationUnlockScreen final : public UnlockingBase {
public:
    struct RollerInfo {
        static constexpr int VALUES_COUNT = 10;

        static void Describe(Type<RollerInfo>& type);

        /// The z angle. A roller is pitched by 90 degrees, where that reads as 0 and what is written to it moves the
        /// y angle, so setting it turns the roller on from where it stands. NaN is ignored.
        float CurrentRotation() const;
        void SetCurrentRotation(float degrees) const;

        bool IsSelected() const;

        /// Degrees from the digit 0, within (-180, 180].
        float Angle() const;

        /// The digit in front; 0 exactly between two.
        int Value() const;

        /// Near enough to 0 to let the lock open.
        bool IsSeated() const;

        Ref<Transform> Target;
        Ref<SceneObject> Selector;
        int TargetValue = 0;
        int LastRememberValue = -1;  ///< -1 until the roller is first looked at.
    };

    static void Describe(Type<CombinationUnlockScreen>& type);

    /// `id` is the code; for a negative one it is drawn.
    void Setup(int id, Callback<void()> onUnlocked = {}) override;
    void ResetAll() override;

    /// After the last comes the first.
    void NextSelection();

    /// Stops at the first.
    void PreviousSelection() { SelectRoller(std::max(currentRollerID - 1, 0)); }

    /// A bad index throws.
    void SelectRoller(int index);
    bool IsUnlocked() const { return _unlocked; }

    std::vector<RollerInfo> rollers;
    float rollerRotationSpeed = 35.0f;  ///< Degrees for each unit of the pad's input.
    int currentRollerID = 0;
    Ref<Lookpad> rotationPad;

private:
    void OnFrame() override;

    RollerInfo& Roller(int index) { return rollers.at(static_cast<std::size_t>(index)); }
    void SoundValue(RollerInfo& roller);
    void Turn(const RollerInfo& roller) const;
    Task<> Win();

    Ref<AudioClip> rollerValueChangeSound;
    Ref<AudioClip> m_seatedSound;  ///< A roller has come to where it must stand.
    Ref<AudioClip> unlockedSound;
    bool _unlocked = false;
};

}  // namespace hg
