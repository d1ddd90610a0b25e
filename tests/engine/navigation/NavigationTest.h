#pragma once

#include "engine/navigation/Navigation.h"
#include "engine/navigation/NavigationAgent.h"
#include "support/EngineTest.h"
#include "support/Near.h"

namespace hg {

class NavigationTest : public EngineTest {
protected:
    /// An object with a box collider. `more` is further keys of the object, and `components` further components.
    static std::string Box(std::string_view name, Vector3 center, Vector3 size, std::string_view more = "",
                           std::string_view components = R"("BoxCollider": {})") {
        return fmt::format(
            R"({{"name": "{}", "position": [{}, {}, {}], "scale": [{}, {}, {}], {} "components": {{{}}}}},)", name,
            center.x, center.y, center.z, size.x, size.y, size.z, more, components);
    }

    /// It has a body, whose top its feet must not mistake for the ground.
    static std::string Agent(std::string_view name, Vector3 position, std::string_view fields = "") {
        return fmt::format(R"({{"name": "{}", "position": [{}, {}, {}], "components": {{"NavigationAgent": {{{}}},
                               "BoxCollider": {{"Center": [0, 0.4, 0], "Size": [0.5, 0.5, 0.5]}}}}}},)",
                           name, position.x, position.y, position.z, fields);
    }

    /// The objects on a floor of 30 by 30 m, with a surface.
    static std::string Yard(const std::string& objects, std::string_view surfaceFields = "") {
        return objects + Box("Floor", {0, -0.5f, 0}, {30, 1, 30}) +
               fmt::format(R"({{"name": "Ways", "components": {{"NavigationSurface": {{{}}}}}}})", surfaceFields);
    }

    /// Cuts the yard in two along z = 0.
    static std::string Barrier(std::string_view more = "", std::string_view components = R"("BoxCollider": {})") {
        return Box("Barrier", {0, 1.5f, 0}, {32, 3, 0.4f}, more, components);
    }

    static bool CanCrossYard() { return Navigation::CanReach({0, 0, -5}, {0, 0, 5}); }
    static NavigationAgent& AgentAt(std::string_view path) { return At<NavigationAgent>(path); }
    static Vector3 PositionOf(std::string_view path) { return At(path).GetTransform().Position(); }
};

}  // namespace hg
