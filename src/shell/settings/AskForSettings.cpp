/*
 * Asks a question when the player enters the area, and remembers in the preferences that it was
 * asked. The component removes itself on creation if the flag is already cleared, and otherwise
 * after the first entry.
 */
#include "shell/settings/AskForSettings.h"

#include "engine/data/Type.h"
#include "engine/physics/Collider.h"
#include "engine/storage/Preferences.h"
#include "shell/ui/GameUIManager.h"

namespace hg {
namespace {

constexpr std::string_view NeedShowKey = "AskSettings";
constexpr const char* PopupTag = "AskSettings";

}  // namespace

void AskForSettings::Describe(Type<AskForSettings>& type) {
    type.Field("playerTag", &AskForSettings::playerTag);
    type.Field("onNeedShow", &AskForSettings::onNeedShow);
}

bool AskForSettings::NeedShow() {
    // A missing key reads as 1, so a fresh installation gets the question.
    return Preferences::GetInt(NeedShowKey, 1) == 1;
}

void AskForSettings::SetNeedShow(bool needShow) {
    Preferences::SetInt(NeedShowKey, needShow ? 1 : 0);
}

void AskForSettings::OnCreate() {
    if (!NeedShow())
        Destroy();
}

void AskForSettings::OnTriggerEnter(Collider& other) {
    if (other.Object().Tag() != playerTag)
        return;
    // The flag is read again, since another area may have asked after this one was created.
    if (NeedShow())
        Ask();
    Destroy();
}

void AskForSettings::Ask() const {
    // The answer comes when this component is gone, so the callback takes the hook along.
    GameUIManager::Instance()->ShowPopop(PopupTag, [openSettings = onNeedShow](PopupAnswerType answer) {
        if (answer == PopupAnswerType::Positive)
            openSettings.Invoke();
    });
    // Stored as soon as the question is put, so a refusal counts as asked too.
    SetNeedShow(false);
}

}  // namespace hg
