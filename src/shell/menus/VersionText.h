#pragma once

#include "engine/scene/Component.h"

namespace hg {

/// Shows the game's version on the label of its object, if there is one.
class VersionText final : public Component {
private:
    void OnStart() override;
};

}  // namespace hg
