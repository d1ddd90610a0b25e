#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/core/entity/Player.h"
#include "shell/game/GameConroller.h"
#include "support/GameTest.h"

#include <fmt/core.h>

namespace hg {

/// A level field with a navigation mesh, the services of the world, and a player who stays where put.
class FieldTest : public GameTest {
protected:
    /// Also runs the first frame. The player stands at the origin.
    void LoadField(std::string_view objects) {
        LoadScene(
            fmt::format(R"({}, {{"name": "Player", "tag": "Player", "layer": "Player", "components": {{{}}}}}, {})",
                        Field, PlayerComponents, objects));
        RunFrames();
    }

    /// Saves, and then continues that game in a fresh engine, from the same objects.
    void SaveAndContinue(std::string_view objects) {
        RunFrames(SaveFrames);
        DataHandler& saves = At<DataHandler>("Services");
        saves.Autosave();
        RunFrames(SaveFrames);
        const std::string slot = saves.Current.value().Name;

        Restart();
        GameConroller::SetIsNewGame(false);
        GameConroller::SetLoadSlotName(slot);
        LoadField(objects);
        RunFrames(SaveFrames);
    }

    /// A body that stands where it is put. A test whose player needs more gives the whole list.
    static constexpr std::string_view BarePlayer =
        R"("Player": {}, "Camera": {}, "CharacterController": {"Radius": 0.3, "Height": 1.8, "Center": [0, 0.9, 0]})";

    std::string_view PlayerComponents = BarePlayer;

    static Player& ThePlayer() { return At<Player>("Player"); }
    static void Put(std::string_view path, Vector3 position) { At(path).GetTransform().SetPosition(position); }

private:
    static constexpr int SaveFrames = 8;
    static constexpr std::string_view Field = R"(
        {"name": "Services", "components": {"GameCoreController": {}, "DataHandler": {}, "PlayerActionSystem": {}}},
        {"name": "Ground", "layer": "Ground", "components": {
            "BoxCollider": {"Center": [0, -0.5, 0], "Size": [60, 1, 60]},
            "NavigationSurface": {"Layers": ["Ground"]}}})";
};

}  // namespace hg
