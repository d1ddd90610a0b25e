/*
 * Shows short messages by copying a hidden template line for each one and running a separate fade
 * on every copy. A copy belongs to its own routine, which destroys it once it is transparent, so
 * several lines can fade at the same time.
 */
#include "framework/hud/frame/MessageDisplayer.h"

#include "engine/base/Text.h"
#include "engine/data/Type.h"
#include "engine/scene/Objects.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"
#include "engine/time/Wait.h"
#include "engine/ui/ElementGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/layout/Layout.h"

namespace hg {

void MessageDisplayer::Describe(Type<MessageDisplayer>& type) {
    type.Field("m_MessageTemplate", &MessageDisplayer::m_MessageTemplate);
    type.Field("m_BaseMessageColor", &MessageDisplayer::m_BaseMessageColor);
    type.Field("m_FadeDelay", &MessageDisplayer::m_FadeDelay);
    type.Field("m_FadeSpeed", &MessageDisplayer::m_FadeSpeed);
    type.Operation("PushMessage", &MessageDisplayer::PushFromHook);
}

void MessageDisplayer::PushMessage(std::string_view message, Color color, int lineHeight) {
    if (color == Colors::Clear)
        color = m_BaseMessageColor;

    // The copy is placed beside the template, under the same parent, and has to be switched on
    // because OnStart switches the template off.
    const Ref<SceneObject> line =
        Objects::Copy(*m_MessageTemplate, {.Parent = m_MessageTemplate->GetTransform().Parent()});
    line->SetName("Message");
    line->SetActive(true);
    const Ref<Label> label = line->GetInChildren<Label>();
    const Ref<ElementGroup> group = line->Get<ElementGroup>();
    if (!label || !group)
        return;

    label->SetText(ToUpper(message));
    // The label is made opaque and the colour's alpha goes to the group instead, so transparency
    // is not applied twice and the fade has one value to drive.
    label->SetColor(color.WithAlpha(1.0f));
    label->Object().Get<LayoutItem>()->SetPreferredHeight(static_cast<float>(lineHeight));
    group->SetAlpha(color.A);
    StartRoutine(FadeAway(group));
}

void MessageDisplayer::OnStart() {
    m_MessageTemplate->SetActive(false);
}

Routine MessageDisplayer::FadeAway(Ref<ElementGroup> line) {
    co_await Wait::Seconds(m_FadeDelay);
    // The line may be destroyed during a wait, so it is tested again after each one. With the
    // default values a full line waits 3 seconds and then takes about 3.3 more, as 1.0 / 0.3. The
    // speed must be above zero for the loop to end.
    while (line && line->Alpha() > 0.0f) {
        line->SetAlpha(MoveTowards(line->Alpha(), 0.0f, Time::Delta() * m_FadeSpeed));
        co_await Wait::NextFrame();
    }
    if (line)
        line->Object().Destroy();
}

}  // namespace hg
