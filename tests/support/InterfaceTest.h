#pragma once

#include "engine/host/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvases.h"
#include "support/EngineTest.h"

namespace hg {

/// A canvas named "C" on a screen where a unit is a pixel: 1280 by 720.
class InterfaceTest : public EngineTest {
protected:
    void LoadCanvas(std::string_view children) {
        LoadScene(fmt::format(R"({{"name": "C", "components": {{"Canvas": {{}}}}, "children": [{}]}})", children));
        RunFrames();
    }

    static Vector2 CenterOf(std::string_view path) { return At<Element>(path).ScreenCenter(); }

    void Touch(int finger, FingerPhase phase, Vector2 position = {}) {
        Input::Queue(FingerEvent{finger, phase, position});
        RunFrames();
    }

    void Tap(Vector2 position) {
        Touch(0, FingerPhase::Down, position);
        Touch(0, FingerPhase::Up);
    }
};

/// Matches a rectangle to within a hundredth of a pixel.
inline auto Spans(float left, float bottom, float right, float top) {
    const auto sides = [](const Rect& rect) { return std::vector{rect.Min.x, rect.Min.y, rect.Max.x, rect.Max.y}; };
    return testing::ResultOf(sides, testing::Pointwise(testing::FloatNear(0.01f), {left, bottom, right, top}));
}

}  // namespace hg
