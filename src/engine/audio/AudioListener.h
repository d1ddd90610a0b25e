#pragma once

#include "engine/scene/Component.h"

namespace hg {

/// The ears. Of several, the one enabled last hears; without any, sounds are heard from the origin.
/// The master volume belongs to `Audio`.
class AudioListener final : public Component {
public:
    static void Describe(Type<AudioListener>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace hg
