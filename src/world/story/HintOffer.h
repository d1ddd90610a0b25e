#pragma once

#include "engine/scene/Component.h"

namespace hg {

class GameEventController;

/// Lets a button ask for the story's hint from a screen that knows nothing of the story.
/// In a scene without one, it switches its object off.
class HintOffer final : public Component {
public:
    static void Describe(Type<HintOffer>& type);

    void Accept() const;

private:
    void OnStart() override;

    Ref<GameEventController> m_story;
};

}  // namespace hg
