#pragma once

#include "engine/base/Color.h"
#include "engine/time/Task.h"
#include "framework/core/touch/Button.h"
#include "world/interaction/UnlockingBase.h"

namespace hg {

class Animator;
class Image;
class Label;
class Lookpad;
class PlayerSystemCore;

/// The lock-pick game: push the pick to a hidden depth, and turn. The nearer it is, the further the lock gives.
/// Every fifth turn that jams breaks a pick.
class UnlockingScreen final : public UnlockingBase {
public:
    static constexpr int NEEDED_ROTATION = 90;  ///< Degrees.
    static constexpr int MaxDepth = 10;

    static void Describe(Type<UnlockingScreen>& type);

    /// `id` is the depth that opens the lock; outside 0..10 one is drawn.
    void Setup(int id, Callback<void()> onUnlocked = {}) override;
    void ResetAll() override;
    bool AddInventoryItems(std::string_view itemName, int count, ItemContainerFlags flags) override;

    /// For a rewarded advert.
    void AddLockpicks(int count) { AddByAds(lockpicksItemName, count); }
    int LockpickCount() const { return InventoryItemCount(lockpicksItemName); }

    /// The degrees that the lock allows at the pick's present depth.
    int CurrentRotation() const;
    bool IsUnlocked() const { return _unlocked; }

    int neededDepth = 5;
    float currentDepth = 0.0f;
    Ref<Vexmark::UI::Button> rotateButton;
    Ref<Lookpad> movement;
    Hook<> onDontHaveItems;

private:
    void OnStart() override;
    void OnValidate() override;
    void OnFrame() override;

    void ShowNoPicks();
    void OnTurnPressed() const;
    bool IsTurnHeld() const;
    float DepthInput() const;

    void MovePick();
    void SoundPin() const;
    void Turn();
    Task<> Win();
    Task<> ReleaseDelay();

    /// Counts a failed turn, and returns whether it broke the pick.
    bool StrainPick();
    Task<> TurnBack();
    Task<> ReplacePick();

    int GearAngle() const;
    void SetTurn(float fraction);
    void ShowPick(bool isShown) const;
    void ShowCount(int count) const;
    void ShowProgress(float progress) const;

    float smoothingSpeed = 3.25f;        ///< The share of a failed turn that is taken back in each frame.
    float delayBetweenLockpicks = 1.0f;  ///< Unscaled seconds, after a broken pick and after a win.
    Ref<Transform> lockpick;
    Ref<Transform> gear;  ///< Turns about its z axis.
    Ref<Animator> lockpickAnimator;
    std::string lockpickBrokenParam = "broken";
    std::string lockpickMoveParam = "moveSpeed";
    float animationSmoothingSpeed = 0.15f;
    float lockPickRotation = 0.0f;           ///< The share of the allowed turn that has been made.
    float lockPickRotationSmoothing = 0.0f;  ///< What that changes by in each frame.
    float maxDiffPosition = 0.07f;           ///< How far the pick stands out at depth 0.
    Ref<AudioClip> BrokenSound;
    Ref<AudioClip> UnlockSound;
    Ref<AudioClip> LimitSound;
    Ref<AudioClip> m_pinSound;  ///< At each step of depth, and the louder the nearer it is to the right one.
    Ref<Label> _lockpickCounter;
    Ref<Label> _progressPercent;
    Ref<Image> _progressLine;
    Ref<PlayerSystemCore> _playerCore;  ///< Without the game's side of the player there is no game.
    std::string lockpicksItemName = "Lock Pick";

    bool _release = false;  ///< A failed turn is going back.
    bool _unlocked = false;
    bool _freezeUI = false;
    int _currentAttempt = 0;  ///< Failed turns since the last broken pick, on whatever lock.
    Color _startProgressTextColor;
    std::string m_counterFormat;  ///< In the player's language.
};

}  // namespace hg
