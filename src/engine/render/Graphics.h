#pragma once

#include "engine/base/Service.h"
#include "engine/base/Tracked.h"
#include "engine/model/Picture.h"
#include "engine/render/FrameStatistics.h"

#include <memory>

namespace hg {

class OverlayPass;
class WorldPass;

/// Draws the frame into the window. Without a window every call here does nothing, and no GL is touched.
class Graphics final : public Service<Graphics>, public Tracked {
public:
    Graphics();
    ~Graphics() override;

    /// Whether the engine draws in each frame, as it does by default.
    static void SetDrawsEveryFrame(bool draws) { Instance().m_drawsEveryFrame = draws; }

    /// Draws the scene as it is now.
    static void Draw();

    /// Returns when the device has done all that it was asked to. It is for timing, and wasteful otherwise.
    static void WaitUntilDrawn();

    /// What was last drawn, until the window presents it.
    static Picture ReadPicture();

    /// Of the last `Draw`.
    static FrameStatistics Statistics() { return Instance().m_statistics; }

    /// Compiles the shaders of this scene, and of each later one as it is first drawn, so that play does not stall.
    static void WarmUpShaders();

    void RunFrame();

private:
    void OnSceneLoaded() {
        m_isWarmUpDue = m_warmsUp;
        m_isUploadDue = true;
    }

    std::unique_ptr<WorldPass> m_world;
    std::unique_ptr<OverlayPass> m_overlay;
    FrameStatistics m_statistics;
    bool m_drawsEveryFrame = true;
    bool m_warmsUp = false;
    bool m_isWarmUpDue = false;
    bool m_isUploadDue = false;
};

}  // namespace hg
