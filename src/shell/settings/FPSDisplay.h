#pragma once

#include "engine/scene/Component.h"

namespace hg {

/// Sets the target frame rate, and can draw the frame time in the bottom left corner.
class FPSDisplay final : public Component {
public:
    static void Describe(Type<FPSDisplay>& type);

private:
    void OnCreate() override;
    void OnFrame() override;
    void DrawCounter() const;

    float deltaTime = 0.0f;  ///< Seconds, smoothed.
    bool ShowFps = true;
};

}  // namespace hg
