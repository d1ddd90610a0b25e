/*
 * Keeps the size, transparency and position of an on-screen control in Preferences and carries
 * them over to the real control, targetElement. This object is the editable copy: in edit mode
 * OnFrame shows Size and Transparent as they change, and Save stores them and passes them on
 * through CopyToTarget. Load does the same from the stored values. Leaving edit mode runs
 * BackToSaved, which drops whatever was not saved.
 */
#include "framework/core/touch/ControllerButton.h"

#include "engine/base/Log.h"
#include "engine/data/Type.h"
#include "engine/storage/Preferences.h"
#include "framework/core/extensions/Extensions.h"

namespace hg {
namespace {

constexpr float SmallestScale = 0.5f;

// Each key is appended to PreferencesPath(). Renaming one would cut off the layouts already stored
// under it.
constexpr const char* SizeKey = "/Size";
constexpr const char* TransparentKey = "/Transparent";
constexpr const char* PositionXKey = "/PositionX";
constexpr const char* PositionYKey = "/PositionY";

bool IsUnset(Vector2 vector) {
    constexpr float Tolerance = 1e-10f;
    // The tolerance applies to the squared length, so a vector shorter than 0.00001 counts as
    // unset. That includes a genuine position of (0, 0).
    return LengthSquared(vector) < Tolerance;
}

}  // namespace

void ControllerButton::TransparentItem::Describe(Type<TransparentItem>& type) {
    type.Field("image", &TransparentItem::image);
    type.Field("text", &TransparentItem::text);
}

void ControllerButton::TransparentItem::SetTransparent(float alpha) const {
    if (image)
        image->SetAlpha(alpha);
    if (text)
        text->SetColor(image ? image->GetColor() : text->GetColor().WithAlpha(alpha));
}

// The image's name goes before the text's. An item with neither gives an empty name, by which
// CopyToTarget knows to skip it.
std::string_view ControllerButton::TransparentItem::GetItemName() const {
    if (image)
        return image->Object().Name();
    return text ? text->Object().Name() : std::string_view();
}

// The item must have at least one of its two graphics, since the text is read unchecked when there
// is no image. CopyToTarget sees to that by skipping items without a name.
void ControllerButton::TransparentItem::SetupFor(const SceneObject& target) const {
    // An item with only one of the two graphics lends its colour to either kind of part.
    const Color imageColor = image ? image->GetColor() : text->GetColor();
    const Color textColor = text ? text->GetColor() : imageColor;
    if (const Ref<Image> targetImage = target.Get<Image>())
        targetImage->SetColor(imageColor);
    else if (const Ref<Label> targetText = target.Get<Label>())
        targetText->SetColor(textColor);
}

void ControllerButton::Describe(Type<ControllerButton>& type) {
    type.Base<MovableUI>();
    type.Field("targetElement", &ControllerButton::targetElement);
    type.Field("NameElement", &ControllerButton::NameElement);
    type.Field("Size", &ControllerButton::Size);
    type.Field("Transparent", &ControllerButton::Transparent);
    type.Field("CanChangeSize", &ControllerButton::CanChangeSize);
    type.Field("DefaultPosition", &ControllerButton::DefaultPosition);
    type.Field("DefaultSize", &ControllerButton::DefaultSize);
    type.Field("EnabledEditMode", &ControllerButton::EnabledEditMode);
    type.Field("transparentItems", &ControllerButton::transparentItems);
}

void ControllerButton::Load() {
    // With nothing stored, the layout stays as it was set up, and the real control is not touched.
    if (!HasSave() || IsUnset(SavedPosition()))
        return;
    Size = SavedSize();
    Transparent = SavedTransparent();
    ShowSize();
    Proxy().SetPosition(SavedPosition());
    ShowTransparency();
    CopyToTarget();
}

void ControllerButton::Save() {
    Store(Size, Transparent, Proxy().Position());
    CopyToTarget();
}

void ControllerButton::ResetData() {
    // The defaults are stored like any other layout, so HasSave is true from here on, and Load
    // then shows them by the usual path.
    Store(DefaultSetting, DefaultSetting, DefaultPosition);
    Load();
}

void ControllerButton::BackToSaved() {
    Size = SavedSize();
    Transparent = SavedTransparent();
    // Without a save, the two getters above have already fallen back to DefaultSetting, and the
    // position falls back to the remembered one. The real control then keeps its own look.
    Proxy().SetPosition(HasSave() ? SavedPosition() : DefaultPosition);
    if (HasSave())
        CopyToTarget();
}

void ControllerButton::SwitchEditMode(bool isEditMode) {
    EnabledEditMode = isEditMode;
    if (!isEditMode)
        BackToSaved();
}

void ControllerButton::Remember() {
    DefaultPosition = Proxy().Position();
    DefaultSize = Vector2(GetTransform().LocalScale());
}

void ControllerButton::CopyToTarget() const {
    Transform& target = targetElement->GetTransform();
    if (CanChangeSize) {
        target.SetLocalScale(Scale());
        targetElement->SetPosition(Proxy().Position());
    }
    // Items are paired with parts of the real control by name, so a part must be called the same
    // on both sides. The control itself is tried first, then its descendants at any depth. A
    // missing part is logged and the remaining items are still handled.
    for (const TransparentItem& item : transparentItems) {
        const std::string_view name = item.GetItemName();
        if (name.empty())
            continue;
        if (target.Object().Name() == name) {
            item.SetupFor(target.Object());
        } else if (const Ref<Transform> part = Extensions::FindDeepChild(target, name)) {
            item.SetupFor(part->Object());
        } else {
            Log::Error("{}: the control has no part '{}' to take its colour", Location(), name);
        }
    }
}

bool ControllerButton::HasSave() const {
    // Store writes all four values together, so the size key alone can answer for them.
    return Preferences::HasKey(PreferencesPath() + SizeKey);
}

float ControllerButton::SavedSize() const {
    return Preferences::GetFloat(PreferencesPath() + SizeKey, DefaultSetting);
}

float ControllerButton::SavedTransparent() const {
    return Preferences::GetFloat(PreferencesPath() + TransparentKey, DefaultSetting);
}

Vector2 ControllerButton::SavedPosition() const {
    const std::string path = PreferencesPath();
    return {Preferences::GetFloat(path + PositionXKey), Preferences::GetFloat(path + PositionYKey)};
}

void ControllerButton::OnCreate() {
    // If either default is missing, both are taken afresh from the present layout, before anything
    // stored is loaded over it by a later Load.
    if (IsUnset(DefaultPosition) || IsUnset(DefaultSize))
        Remember();
}

void ControllerButton::OnFrame() {
    if (EnabledEditMode) {
        if (CanChangeSize)
            ShowSize();
        ShowTransparency();
    }
    // Overwritten in every frame, so moving has to be allowed through EnabledEditMode and not by
    // setting this flag.
    CanMoving = EnabledEditMode;
}

void ControllerButton::Store(float size, float transparent, Vector2 position) const {
    const std::string path = PreferencesPath();
    Preferences::SetFloat(path + SizeKey, size);
    Preferences::SetFloat(path + TransparentKey, transparent);
    Preferences::SetFloat(path + PositionXKey, position.x);
    Preferences::SetFloat(path + PositionYKey, position.y);
}

void ControllerButton::ShowSize() const {
    // Recomputed from DefaultSize and not from the current scale, so calling it in every frame
    // does not make the control grow.
    GetTransform().SetLocalScale(Scale());
}

void ControllerButton::ShowTransparency() const {
    for (const TransparentItem& item : transparentItems)
        item.SetTransparent(Transparent);
}

Vector3 ControllerButton::Scale() const {
    // A Size of 0 gives half of DefaultSize, 0.5 gives exactly DefaultSize, and 1 gives one and a
    // half times as much. The offset keeps a control from shrinking to nothing at Size 0.
    return {DefaultSize * (Size + SmallestScale), 0.0f};
}

}  // namespace hg
