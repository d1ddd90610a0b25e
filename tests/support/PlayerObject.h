#pragma once

#include <string>
#include <string_view>

namespace hg {

/// A player for a scene file, on the real camera and equipment: the eye is 1.65 m up, on an object with
/// `lookComponents`, and `components` follow the `Player`'s own, which takes its inventory from the same object.
inline std::string PlayerObject(std::string_view components, std::string_view lookComponents = "") {
    const std::string look =
        lookComponents.empty() ? std::string() : R"("components": {)" + std::string(lookComponents) + "},\n";
    return R"(
            {"name": "Player", "children": [
                {"name": "Look", "position": [0, 1.65, 0], )" +
           look + R"("children": [
                    {"name": "Camera", "template": "templates/player/camera.json", "children": [
                        {"name": "Equipment", "template": "templates/player/equipment.json"}]}]}],
             "components": {
                "Player": {"m_Camera": "./Look/Camera", "m_Inventory": "."},
                )" +
           std::string(components) + "}}";
}

}  // namespace hg
