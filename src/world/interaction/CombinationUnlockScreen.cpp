/*
 * Runs the lock's screen: the pad turns the selected roller, and the lock opens once every roller
 * stands near 0. Setup spreads the code over the rollers and turns each by a random amount; then
 * each frame sounds a change of digit on the selected roller, turns it and tests them all.
 * `_unlocked` joins the parts: Win sets it, which stops the frame's work, and ResetAll clears it,
 * which also keeps a Win still waiting from closing the screen. `TargetValue` plays no part in the
 * test.
 */
#include "world/interaction/CombinationUnlockScreen.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/data/Type.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/touch/Touchpad.h"

#include <fmt/format.h>

#include <algorithm>

namespace hg {
namespace {

using RollerInfo = CombinationUnlockScreen::RollerInfo;

constexpr float FullTurn = 360.0f;
constexpr float DegreesPerValue = FullTurn / RollerInfo::VALUES_COUNT;
// Less than half of a digit's 36 degrees, so a roller at 16 already reads as 0 in Value() but is
// not yet seated.
constexpr float SeatedWithin = 15.0f;
constexpr int CodeLimit = 9999;
constexpr int ClosingMilliseconds = 1000;

}  // namespace

void RollerInfo::Describe(Type<RollerInfo>& type) {
    type.Field("Target", &RollerInfo::Target);
    type.Field("Selector", &RollerInfo::Selector);
    type.Field("TargetValue", &RollerInfo::TargetValue);
    type.Field("LastRememberValue", &RollerInfo::LastRememberValue);
    type.State("Value", &RollerInfo::Value);
    type.State("IsSelected", &RollerInfo::IsSelected);
}

float RollerInfo::CurrentRotation() const {
    return Target->LocalEulerAngles().z;
}

void RollerInfo::SetCurrentRotation(float degrees) const {
    if (std::isnan(degrees))
        return;
    const Vector3 angles = Target->LocalEulerAngles();
    Target->SetLocalEulerAngles({angles.x, angles.y, degrees});
}

bool RollerInfo::IsSelected() const {
    return Selector->IsActiveSelf();
}

float RollerInfo::Angle() const {
    return DeltaAngle(0.0f, Target->LocalEulerAngles().y);
}

// Each digit takes the angles less than 18 degrees from its own: 50 is 14 away from 36 and gives
// 1. From 342 up to 360 no digit matches, and the final return supplies the 0 that belongs there.
int RollerInfo::Value() const {
    const float angle = Target->LocalEulerAngles().y;
    for (int value = 0; value < VALUES_COUNT; ++value) {
        if (std::abs(angle - DegreesPerValue * static_cast<float>(value)) < DegreesPerValue / 2.0f)
            return value;
    }
    return 0;
}

bool RollerInfo::IsSeated() const {
    return std::abs(Angle()) < SeatedWithin;
}

void CombinationUnlockScreen::Describe(Type<CombinationUnlockScreen>& type) {
    type.Base<UnlockingBase>();
    type.Field("rollers", &CombinationUnlockScreen::rollers);
    type.Field("rollerRotationSpeed", &CombinationUnlockScreen::rollerRotationSpeed);
    type.Field("currentRollerID", &CombinationUnlockScreen::currentRollerID);
    type.Field("rotationPad", &CombinationUnlockScreen::rotationPad);
    type.Field("rollerValueChangeSound", &CombinationUnlockScreen::rollerValueChangeSound);
    type.Field("SeatedSound", &CombinationUnlockScreen::m_seatedSound);
    type.Field("unlockedSound", &CombinationUnlockScreen::unlockedSound);
    type.State("_unlocked", &CombinationUnlockScreen::_unlocked);
    type.Operation("NextSelection", &CombinationUnlockScreen::NextSelection);
    type.Operation("PreviousSelection", &CombinationUnlockScreen::PreviousSelection);
    type.Operation("SelectRoller", &CombinationUnlockScreen::SelectRoller);
}

void CombinationUnlockScreen::Setup(int id, Callback<void()> onUnlocked) {
    UnlockingBase::Setup(id, std::move(onUnlocked));
    // Padded to four digits, so 42 becomes 0042 and the rollers get 0, 0, 4 and 2. If code and
    // rollers differ in number, the surplus of either is left alone.
    const std::string code = fmt::format("{:04}", id < 0 ? Random::Range(0, CodeLimit) : id);
    for (std::size_t index = 0; index < std::min(code.size(), rollers.size()); ++index) {
        RollerInfo& roller = rollers.at(index);
        roller.TargetValue = code.at(index) - '0';
        // Keeps the first frame from sounding the random start as a change of digit.
        roller.LastRememberValue = -1;
        roller.SetCurrentRotation(Random::Range(0.0f, FullTurn));
    }
}

void CombinationUnlockScreen::ResetAll() {
    UnlockingBase::ResetAll();
    _unlocked = false;
}

void CombinationUnlockScreen::NextSelection() {
    SelectRoller(currentRollerID + 1 < std::ssize(rollers) ? currentRollerID + 1 : 0);
}

void CombinationUnlockScreen::SelectRoller(int index) {
    // Looked up first, so that a bad index throws before the old selector is switched off.
    // Switching off before on leaves the selector lit when the same roller is chosen again.
    const RollerInfo& chosen = Roller(index);
    Roller(currentRollerID).Selector->SetActive(false);
    currentRollerID = index;
    chosen.Selector->SetActive(true);
}

void CombinationUnlockScreen::OnFrame() {
    if (_unlocked || IsCovered())
        return;
    // With no rollers this throws, so the test below, which an empty list would pass, is not
    // reached.
    RollerInfo& selected = Roller(currentRollerID);
    SoundValue(selected);
    Turn(selected);
    if (std::ranges::all_of(rollers, &RollerInfo::IsSeated))
        Win();
}

void CombinationUnlockScreen::SoundValue(RollerInfo& roller) {
    const int value = roller.Value();
    if (roller.LastRememberValue != -1 && roller.LastRememberValue != value)
        PlaySound(rollerValueChangeSound);
    roller.LastRememberValue = value;
}

void CombinationUnlockScreen::Turn(const RollerInfo& roller) const {
    // Read before the turn, because the sound marks the step into the seat, say from 20 degrees to
    // 12, and not a turn within it.
    const bool wasSeated = roller.IsSeated();
    const float degrees = rotationPad->LookInput().x * rollerRotationSpeed;
    if (degrees != 0.0f)
        roller.SetCurrentRotation(roller.CurrentRotation() + degrees);
    if (Audio && !wasSeated && roller.IsSeated())
        Audio->PlayOneShot(m_seatedSound);
}

Task<> CombinationUnlockScreen::Win() {
    _unlocked = true;
    PlaySound(unlockedSound);
    unlockedCallback.Invoke();
    co_await Wait::UnscaledMilliseconds(ClosingMilliseconds);

    // The player may have left by now, and be at another lock.
    if (_unlocked)
        Object().SetActive(false);
}

}  // namespace hg
