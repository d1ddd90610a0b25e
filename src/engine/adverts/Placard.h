#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace hg {

/// The advert on the screen: it counts down in unscaled time, and then offers its close button.
/// It keeps the cursor free while it is up, and leaves it as the game last wanted it.
class Placard final : public Component {
public:
    static void Describe(Type<Placard>& type);

    void Close() { Object().Destroy(); }

private:
    void OnLateFrame() override;
    void OnDestroy() override;
    void FreeCursor();

    float m_seconds = 3.0f;
    Ref<Image> m_ring;
    Ref<Label> m_countdown;
    Ref<SceneObject> m_closeButton;

    float m_elapsed = 0.0f;
    bool m_hasUnlockedCursor = false;
    bool m_hasShownCursor = false;
};

void RegisterAdvertComponents();

}  // namespace hg
