/*
 * Gives physics tests two small meshes and a set of helpers that build scene objects as JSON text.
 * The helpers return strings and create nothing in the scene; Load joins them and hands them to
 * LoadScene, after which objects are looked up by name.
 */
#pragma once

#include "engine/data/DataFiles.h"
#include "engine/model/Mesh.h"
#include "engine/model/Picture.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/ComponentType.h"
#include "support/EngineTest.h"
#include "support/Near.h"

namespace hg {

class PhysicsTest : public EngineTest {
protected:
    /// The mesh "sheet" is a square of two triangles, 2 m wide and facing up. "wedge" is a solid ramp under it.
    PhysicsTest() {
        // Triangle 0 covers the half where x + z is below 0, triangle 1 the other half. Tests rely
        // on this order.
        AddMesh("sheet", {{-1, 0, -1}, {-1, 0, 1}, {1, 0, -1}, {1, 0, 1}}, {0, 1, 2, 2, 1, 3});
        // Only the slope has triangles, rising from height 0 at z = -1 to 1 at z = 1. Points 2 and
        // 3 belong to no triangle and matter only where the points themselves count, as in a
        // convex hull.
        AddMesh("wedge", {{-1, 0, -1}, {1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {-1, 1, 1}, {1, 1, 1}}, {0, 4, 1, 1, 4, 5});
    }

    static std::string Json(Vector3 v) { return fmt::format("[{}, {}, {}]", v.x, v.y, v.z); }

    /// An object for `LoadScene`. `more` holds further keys, each after a comma.
    static std::string Thing(std::string_view name, Vector3 position, std::string_view components,
                             std::string_view more = "") {
        // Names and fragments go in unescaped, so a name must not hold a quote or a backslash.
        return fmt::format(R"({{"name": "{}", "position": {}, "components": {{{}}}{}}})", name, Json(position),
                           components, more);
    }

    static std::string Block(std::string_view name, Vector3 center, Vector3 size, Vector3 rotation = {}) {
        // The size becomes the object's scale, on a default box that is 1 m a side.
        return Thing(name, center, R"("BoxCollider": {})",
                     fmt::format(R"(, "scale": {}, "rotation": {})", Json(size), Json(rotation)));
    }

    /// Its top is at height 0.
    static std::string Floor() { return Block("Floor", {0, -0.5f, 0}, {400, 1, 400}); }

    /// Rolling ground, 64 m square, with its corner at the origin.
    std::string Hills() const {
        Picture heights{65, 65, {}};
        for (int i = 0; i < 65 * 65; ++i) {
            const int row = i / 65;
            // The sum stays between 128 - 120 = 8 and 128 + 120 = 248, so it fits a byte without
            // wrapping.
            const auto level = static_cast<std::uint8_t>(128 + 60 * std::sin(i % 65 * 0.3) + 60 * std::cos(row * 0.4));
            heights.Pixels.push_back({level, level, level, 255});
        }
        heights.WritePng(UserFolder() / "hills.png");
        // Makes the picture just written loadable by its bare name, which "hills.json" uses.
        DataFiles::AddFolder(UserFolder());
        WriteData("hills.json", R"({"type": "TerrainData", "Size": [64, 4, 64], "HeightMap": "hills.png"})");
        return Thing("Hills", {}, R"("TerrainCollider": {"Data": "hills.json"})");
    }

    void Load(const std::vector<std::string>& objects) const {
        std::string list;
        for (const std::string& object : objects)
            list += (list.empty() ? "" : ",") + object;
        LoadScene(list);
    }

    static Vector3 PositionOf(std::string_view path) { return At(path).GetTransform().Position(); }

private:
    static void AddMesh(std::string_view path, std::vector<Vector3> positions, std::vector<std::uint32_t> indices) {
        Mesh& mesh = Resources::Add(path, std::make_unique<Mesh>());
        mesh.Positions = std::move(positions);
        mesh.Indices = std::move(indices);
    }
};

}  // namespace hg
