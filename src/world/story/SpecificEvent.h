#pragma once

#include "engine/scene/ComponentType.h"
#include "world/story/EventDescription.h"

namespace hg {

class AdditionalSpeaker;
class PatrolableAI;
class PlayerActionSystem;

/// Watches for situations, and has the reaction speaker remark on them.
class SpecificEvent : public Component {
public:
    Ref<AdditionalSpeaker> Speaker() const { return m_speaker; }
    Ref<PlayerActionSystem> ActionSystem() const { return m_actionSystem; }

    /// False when the speaker refuses.
    bool PlayScenario(int id) const;

    static constexpr std::string_view HollowgrinType = "HollowgrinAI";

    /// The main monster is of exactly its own class; one derived from it would not be.
    template <class T>
    static bool IsHollowgrin(const T& target) {
        return target && target->GetType().Info.Name() == HollowgrinType;
    }

    /// The scene's main monster, inactive or not; empty when there is none.
    static Ref<PatrolableAI> FindHollowgrin();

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
