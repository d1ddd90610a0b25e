/*
 * Lets scripts read the engine's services as if they were members of a component. A type without
 * any data describes one state per service, and each read calls that service afresh. Lookup by
 * name then goes through the same type description as for other types, and yields a member bound
 * to a shared dummy owner.
 */
#include "drive/EngineState.h"

#include "engine/data/Type.h"
#include "engine/host/Application.h"
#include "engine/host/Cursor.h"
#include "engine/host/Screen.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Time.h"

namespace hg {
namespace {

Vector2 Axes(std::string_view x, std::string_view y) {
    return {Input::Axis(x), Input::Axis(y)};
}

std::vector<Vector2> FingerPositions() {
    std::vector<Vector2> positions;
    for (const Finger& finger : Input::Fingers()) {
        // A finger that is just leaving the screen is still listed by the input, but no longer
        // counts as touching.
        if (!finger.IsLeaving())
            positions.push_back(finger.Position);
    }
    return positions;
}

struct EngineState {
    static void Describe(Type<EngineState>& type) {
        const auto show = [&](std::string_view name, auto get) {
            // The getter is captured by value, because the parameter is gone once this helper
            // returns while the member goes on using it. The owner is ignored.
            type.State(name, [get](const EngineState&) { return get(); });
        };
        show("Scene", &Scenes::ActiveName);
        show("Time", &Time::Now);
        show("TimeScale", &Time::Scale);
        show("ScreenSize", &Screen::Size);
        show("CursorLocked", &Cursor::IsLocked);
        show("CursorVisible", &Cursor::IsVisible);
        show("NetworkReachable", &Application::IsNetworkReachable);
        show("Quitting", &Application::IsQuitting);
        show("MoveAxes", [] { return Axes("Horizontal", "Vertical"); });
        show("MouseAxes", [] { return Axes("Mouse X", "Mouse Y"); });
        show("Wheel", [] { return Input::Axis("Mouse ScrollWheel"); });
        show("TypedText", [] { return std::string(Input::TypedText()); });
        show("Fingers", &FingerPositions);
    }
};

}  // namespace

BoundMember FindEngineState(std::string_view name) {
    // Static, because the member that is returned keeps pointing to its owner.
    static EngineState state;
    return TypeOf<EngineState>().Find(&state, name);
}

}  // namespace hg
