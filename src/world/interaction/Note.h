#pragma once

#include "engine/scene/Component.h"
#include "world/interaction/ControlsHold.h"

namespace hg {

class ElementGroup;

/// A piece of paper in the world, and the overlay on which it is read. The game goes on meanwhile.
class Note final : public Component {
public:
    static void Describe(Type<Note>& type);

    void SetVisible(bool value);

private:
    void OnStart() override { SetVisible(false); }
    void OnFrame() override { m_controls.Maintain(); }
    void OnDisable() override { SetVisible(false); }

    Ref<ElementGroup> _noteGroup;
    ControlsHold m_controls;
};

}  // namespace hg
