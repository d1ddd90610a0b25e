#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

#include <vector>

namespace hg {

class RigidBody;

/// Switches the bodies on and below its object between following the animation and falling freely.
class RagdollController final : public Component {
public:
    struct RagdollChunk {
        /// Whether the body is simulated.
        bool Active() const;
        void SetActive(bool active) const;

        Ref<RigidBody> target;
    };

    static void Describe(Type<RagdollController>& type);

    void SetEnabledRagdoll(bool enabled) const;

private:
    void OnStart() override;

    Ref<RigidBody> mainRigidbody;
    std::vector<RagdollChunk> chunks;
};

}  // namespace hg
