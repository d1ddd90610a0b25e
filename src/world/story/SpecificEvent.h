#pragma once

#include "engine/scene/ComponentType.h"
#include "world/story/EventDescription.h"

namespace hg {

class AdditionalSpeaker;
class HollowgrinAI;
class PlayerActionSystem;

/// Watches for situations, and has the reaction speaker remark on them.
class SpecificEvent : public Component {
public:
    Ref<AdditionalSpeaker> Speaker() const { return m_speaker; }
    Ref<PlayerActionSystem> ActionSystem() const { return m_actionSystem; }

    /// False when the speaker refuses.
    bool PlayScenario(int id) const;

    /// The main monster is of exactly its own class, which is final, so that nothing derived from it can pass.
    template <class T>
    static bool IsHollowgrin(const T& target) {
        return target && target.template As<HollowgrinAI>();
    }

protected:
    SpecificEvent() = default;

    virtual void SetupListeners() {}

    /// Tells whether the remark was made. One that the speaker refuses leaves no mark, so it can be tried again.
    bool RunScenario(EventDescription& remark) const;

    /// Does nothing while the remark is cooling down.
    void RunScenario(ResetableEventDescription& remark) const;

private:
    void OnStart() override;

    Ref<AdditionalSpeaker> m_speaker;
    Ref<PlayerActionSystem> m_actionSystem;
};

}  // namespace hg
