#pragma once

#include "engine/scene/Component.h"

namespace hg {

/// Switches its object off before the first frame, unless the scene's player uses touch controls.
class TouchOnly final : public Component {
private:
    void OnStart() override;
};

}  // namespace hg
