/*
 * Plays the lock-pick game frame by frame. While the gear is at rest, OnFrame lets the input move
 * the pick; Turn then drives the gear towards the limit that CurrentRotation gives for that depth.
 * Reaching the limit ends in Win at the right depth and in ReleaseDelay at a wrong one, and both
 * run on over later frames. They hold OnFrame off through _unlocked and _release, while _freezeUI
 * keeps the counter and the progress still during a jam. The labels and the progress line may be
 * missing, but the pick, gear, animator, button and look pad are used unchecked, so the data has
 * to supply them.
 */
#include "world/interaction/UnlockingScreen.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/data/Type.h"
#include "engine/input/Input.h"
#include "engine/render/Renderers.h"
#include "engine/scene/Find.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/core/input/PlayerInput.h"
#include "framework/core/touch/Touchpad.h"
#include "shell/localization/Localization.h"
#include "world/player/PlayerSystemCore.h"

#include <fmt/format.h>

namespace hg {
namespace {

// Ten steps of 9 degrees make up the full 90, so a pick that is off by the whole range of depth
// allows no turn at all.
constexpr int DegreesPerDepth = 9;
constexpr int TurnsPerPick = 5;
constexpr float MaxPickStep = 0.1f;
constexpr float FaintestPin = 0.15f;
constexpr Color JammedColor{1.0f, 0.0f, 0.0f};
// Serves both as the key that is translated and as the pattern for the number, so a translation
// has to keep the {0}.
constexpr std::string_view CounterFormat = "Lock picks: {0}";

Wait UnscaledWait(float seconds) {
    return Wait::UnscaledMilliseconds(RoundToInt(seconds * 1000.0f));
}

// For comparing turns that move in steps and seldom meet their goal exactly: 0.78 and 0.8 both
// give 8.
float Tenths(float value) {
    return Round(value * 10.0f);
}

/// Allocates nothing while the number stays the same.
void ShowNumber(const Ref<Label>& label, std::string_view format, int number) {
    if (!label)
        return;
    // The pattern may come from a translation, so it is parsed at run time, and fmt throws if it
    // is malformed.
    fmt::memory_buffer text;
    fmt::format_to(std::back_inserter(text), fmt::runtime(format), number);
    label->SetText({text.data(), text.size()});
}

}  // namespace

void UnlockingScreen::Describe(Type<UnlockingScreen>& type) {
    type.Base<UnlockingBase>();
    type.Field("neededDepth", &UnlockingScreen::neededDepth);
    type.Field("smoothingSpeed", &UnlockingScreen::smoothingSpeed);
    type.Field("delayBetweenLockpicks", &UnlockingScreen::delayBetweenLockpicks);
    type.Field("lockpick", &UnlockingScreen::lockpick);
    type.Field("gear", &UnlockingScreen::gear);
    type.Field("lockpickAnimator", &UnlockingScreen::lockpickAnimator);
    type.Field("lockpickBrokenParam", &UnlockingScreen::lockpickBrokenParam);
    type.Field("lockpickMoveParam", &UnlockingScreen::lockpickMoveParam);
    type.Field("animationSmoothingSpeed", &UnlockingScreen::animationSmoothingSpeed);
    type.Field("rotateButton", &UnlockingScreen::rotateButton);
    type.Field("lockPickRotation", &UnlockingScreen::lockPickRotation);
    type.Field("lockPickRotationSmoothing", &UnlockingScreen::lockPickRotationSmoothing);
    type.Field("movement", &UnlockingScreen::movement);
    type.Field("maxDiffPosition", &UnlockingScreen::maxDiffPosition);
    type.Field("BrokenSound", &UnlockingScreen::BrokenSound);
    type.Field("UnlockSound", &UnlockingScreen::UnlockSound);
    type.Field("LimitSound", &UnlockingScreen::LimitSound);
    type.Field("PinSound", &UnlockingScreen::m_pinSound);
    type.Field("_lockpickCounter", &UnlockingScreen::_lockpickCounter);
    type.Field("_progressPercent", &UnlockingScreen::_progressPercent);
    type.Field("_progressLine", &UnlockingScreen::_progressLine);
    type.Field("_playerCore", &UnlockingScreen::_playerCore);
    type.Field("lockpicksItemName", &UnlockingScreen::lockpicksItemName);
    type.Field("onDontHaveItems", &UnlockingScreen::onDontHaveItems);
    type.State("_release", &UnlockingScreen::_release);
    type.State("_unlocked", &UnlockingScreen::_unlocked);
    type.State("_freezeUI", &UnlockingScreen::_freezeUI);
    type.State("_currentAttempt", &UnlockingScreen::_currentAttempt);
    type.Field("currentDepth", &UnlockingScreen::currentDepth);
    type.State("_startProgressTextColor", &UnlockingScreen::_startProgressTextColor);
    type.State("LockpickCount", &UnlockingScreen::LockpickCount);
    type.State("CurrentRotation", &UnlockingScreen::CurrentRotation);
    type.Operation("AddLockpicks", &UnlockingScreen::AddLockpicks);
}

// The base runs this class's ResetAll before the new depth is set. Neither touches currentDepth,
// so the pick starts at the depth where it was left.
void UnlockingScreen::Setup(int id, Callback<void()> onUnlocked) {
    UnlockingBase::Setup(id, std::move(onUnlocked));
    neededDepth = id >= 0 && id <= MaxDepth ? id : Random::Range(0, MaxDepth);
    // Also tells a Win that is still waiting from the last attempt not to close this one.
    _unlocked = false;
    ShowPick(LockpickCount() > 0);

    Localization::Init();
    // Translated anew for each attempt, so a change of language shows at the next lock.
    m_counterFormat = Localization::Translate(CounterFormat);
}

void UnlockingScreen::ResetAll() {
    UnlockingBase::ResetAll();
    SetTurn(0.0f);
    lockpick->SetLocalRotation({});
    ShowProgress(0.0f);
}

// OnFrame hides the pick when none is left but does not show it again, so new picks have to bring
// it back here.
bool UnlockingScreen::AddInventoryItems(std::string_view itemName, int count, ItemContainerFlags flags) {
    const bool wasAdded = UnlockingBase::AddInventoryItems(itemName, count, flags);
    ShowPick(LockpickCount() > 0);
    return wasAdded;
}

// The depth is rounded to a whole step first. With a needed depth of 5, a pick at 3.2 counts as 3,
// two steps off, and gets 90 - 2 * 9 = 72 degrees.
int UnlockingScreen::CurrentRotation() const {
    return NEEDED_ROTATION - std::abs(neededDepth - RoundToInt(currentDepth)) * DegreesPerDepth;
}

void UnlockingScreen::OnStart() {
    UnlockingBase::OnStart();
    // Kept so that ReleaseDelay can take the jam's colour off again.
    if (_progressPercent)
        _startProgressTextColor = _progressPercent->GetColor();
    rotateButton->onClick.AddListener({this, &UnlockingScreen::OnTurnPressed});
}

void UnlockingScreen::OnValidate() {
    UnlockingBase::OnValidate();
    if (!_playerCore)
        _playerCore = Find::First<PlayerSystemCore>(Inactive::Include);
}

void UnlockingScreen::OnFrame() {
    // A missing inventory counts as 0 picks and ends here too, so Turn runs only with a pick to
    // lose.
    if (!_playerCore || !Player || LockpickCount() == 0) {
        ShowNoPicks();
        return;
    }
    if (!_unlocked && !_release && !IsCovered()) {
        // The depth is fixed while the gear is turned, so the limit cannot shift in the middle of
        // a turn. The test is for exactly 0, which is why TurnBack and ResetAll end on SetTurn(0).
        if (gear->LocalEulerAngles().z == 0.0f)
            MovePick();
        Turn();
    }
    if (_freezeUI)
        return;
    ShowCount(LockpickCount());
    // Turn accepts a win slightly before the full 90 degrees, so a won lock shows 100% whatever
    // the gear's angle is.
    ShowProgress(_unlocked ? 1.0f : static_cast<float>(GearAngle()) / NEEDED_ROTATION);
}

// Runs in every frame without picks, so onDontHaveItems fires again and again while the look input
// is not 0.
void UnlockingScreen::ShowNoPicks() {
    if (movement->LookInput().x != 0.0f)
        onDontHaveItems.Invoke();
    ShowProgress(0.0f);
    ShowCount(0);
    ShowPick(false);
    lockpick->SetLocalRotation({});
}

void UnlockingScreen::OnTurnPressed() const {
    if (LockpickCount() == 0)
        onDontHaveItems.Invoke();
}

bool UnlockingScreen::IsTurnHeld() const {
    return Player->MobileController ? rotateButton->IsPressed() : Input::IsHeld(Key::MouseLeft);
}

float UnlockingScreen::DepthInput() const {
    return Player->MobileController ? movement->LookInput().x : Player->CurrentInput->GetLookAxis().x;
}

void UnlockingScreen::MovePick() {
    const int pinBefore = RoundToInt(currentDepth);
    currentDepth = Clamp(currentDepth + DepthInput(), 0.0f, MaxDepth);
    if (RoundToInt(currentDepth) != pinBefore)
        SoundPin();

    // At depth 0 the pick stands out by maxDiffPosition, at 10 not at all; with 0.07, depth 5
    // gives 0.035.
    const Vector3 target = Lerp(Axis::Forward * maxDiffPosition, Vector3(), currentDepth / MaxDepth);
    lockpick->SetLocalPosition(MoveTowards(lockpick->LocalPosition(), target, MaxPickStep));

    const float speed = Clamp01(std::abs(movement->LookInput().x));
    const float shownSpeed = lockpickAnimator->GetFloat(lockpickMoveParam);
    lockpickAnimator->SetFloat(lockpickMoveParam, Lerp(shownSpeed, speed, animationSmoothingSpeed));
}

// Reads the new depth, so currentDepth has to be updated before the call. The cube makes the last
// steps stand out: one step off gives 0.9, cubed 0.729, and a volume of about 0.77; five steps off
// give only about 0.26.
void UnlockingScreen::SoundPin() const {
    const float nearness = static_cast<float>(CurrentRotation()) / NEEDED_ROTATION;
    if (Audio)
        Audio->PlayOneShot(m_pinSound, Lerp(FaintestPin, 1.0f, nearness * nearness * nearness));
}

// Without the button the goal is 0, so the gear falls back. Each step of depth is worth a tenth of
// the limit, which is what Tenths compares: two steps off, the limit is 0.8 and the lock jams once
// the turn rounds to 8 tenths.
void UnlockingScreen::Turn() {
    const bool isHeld = IsTurnHeld();
    const float limit = static_cast<float>(CurrentRotation()) / NEEDED_ROTATION;
    SetTurn(MoveTowards(lockPickRotation, isHeld ? limit : 0.0f, lockPickRotationSmoothing));
    if (Tenths(lockPickRotation) != Tenths(limit))
        return;

    // A lock that allows no turn at all is at its limit even at rest, which must not wear the pick.
    if (CurrentRotation() == NEEDED_ROTATION)
        Win();
    else if (isHeld)
        ReleaseDelay();
}

Task<> UnlockingScreen::Win() {
    // Set before anything else, as it stops OnFrame from calling Turn, and so from winning again
    // in the next frame.
    _unlocked = true;
    PlaySound(UnlockSound);
    unlockedCallback.Invoke();
    co_await UnscaledWait(delayBetweenLockpicks);

    // The player may have left by now, and be at another lock.
    if (_unlocked)
        Object().SetActive(false);
}

// The flags are cleared last, so no new turn can start before the gear is back and a broken pick
// has been replaced.
Task<> UnlockingScreen::ReleaseDelay() {
    const bool hasBroken = StrainPick();
    PlaySound(hasBroken ? BrokenSound : LimitSound);
    if (_progressPercent)
        _progressPercent->SetColor(JammedColor);
    _release = true;
    _freezeUI = true;

    co_await TurnBack();
    if (_progressPercent)
        _progressPercent->SetColor(_startProgressTextColor);
    if (hasBroken)
        co_await ReplacePick();

    // A trigger that the animator has not used up would otherwise stay set beyond this jam.
    lockpickAnimator->ResetTrigger(lockpickBrokenParam);
    _release = false;
    _freezeUI = false;
}

// Turns one to four only count; the fifth starts the count again and takes one pick from the
// inventory.
bool UnlockingScreen::StrainPick() {
    if (++_currentAttempt < TurnsPerPick)
        return false;
    _currentAttempt = 0;
    lockpickAnimator->SetTrigger(lockpickBrokenParam);
    RemoveInventoryItems(lockpicksItemName, 1, ItemContainerFlags::Storage);
    return true;
}

Task<> UnlockingScreen::TurnBack() {
    // The angle is rounded to whole degrees, so the loop may end with a fraction of a degree left,
    // which the last SetTurn removes.
    while (GearAngle() != 0) {
        SetTurn(MoveTowards(lockPickRotation, 0.0f, smoothingSpeed));
        co_await Wait::NextFrame();
    }
    SetTurn(0.0f);
}

Task<> UnlockingScreen::ReplacePick() {
    ShowProgress(0.0f);
    // The display is frozen during a jam, so the 0 has to be written here. After the last pick
    // there is none to bring in, and no wait.
    if (LockpickCount() == 0) {
        ShowCount(0);
        co_return;
    }
    ShowPick(false);
    co_await UnscaledWait(delayBetweenLockpicks);
    ShowPick(true);
    lockpick->SetLocalRotation({});
}

int UnlockingScreen::GearAngle() const {
    return RoundToInt(gear->LocalEulerAngles().z);
}

// The fraction is of the turn allowed at this depth, not of the full 90 degrees: 0.5 of an allowed
// 72 sets the gear to 36.
void UnlockingScreen::SetTurn(float fraction) {
    lockPickRotation = Clamp01(fraction);
    gear->SetLocalEulerAngles({0.0f, 0.0f, static_cast<float>(CurrentRotation()) * lockPickRotation});
}

void UnlockingScreen::ShowPick(bool isShown) const {
    // Switches the renderer alone, so the pick's object stays active and can still be moved.
    lockpick->Object().GetInChildren<Renderer>()->SetEnabled(isShown);
}

void UnlockingScreen::ShowCount(int count) const {
    ShowNumber(_lockpickCounter, m_counterFormat, count);
}

void UnlockingScreen::ShowProgress(float progress) const {
    ShowNumber(_progressPercent, "{0}%", RoundToInt(progress * 100.0f));
    if (_progressLine)
        _progressLine->SetFillAmount(progress);
}

}  // namespace hg
