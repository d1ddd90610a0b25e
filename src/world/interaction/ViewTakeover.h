#pragma once

#include "engine/base/Ref.h"

#include <vector>

namespace hg {

class Camera;
class Canvas;
class Player;

/// Puts the play's own picture away while a close view fills the screen: the heads-up display (bars, messages,
/// subtitles), the task line and the held item with the arms. What was already hidden is left as it is.
class ViewTakeover {
public:
    /// Taking it again first gives back what it holds.
    void Take(const Ref<Player>& player);

    /// Does nothing unless it is taken.
    void Release();

private:
    std::vector<Ref<Canvas>> m_canvases;
    std::vector<Ref<Camera>> m_cameras;
};

}  // namespace hg
