#pragma once

#include "framework/core/game/Singleton.h"

namespace hg {

class Material;
class Player;
class Texture;
class UIManager;

/// Names a scene in a component's settings.
class SceneField {
public:
    static void Describe(Type<SceneField>& type);

    const std::string& SceneName() const { return m_SceneName; }
    operator std::string_view() const { return m_SceneName; }

private:
    std::string m_SceneName;
};

/// Lives for the whole run. It attaches each new scene's display to its player, and reloads the scene or places the
/// player for a respawn. The copy that a later scene brings along removes its own object.
class GameManager final : public Singleton<GameManager> {
public:
    /// For `StartGame`.
    static constexpr int ActiveScene = -1;

    static void Describe(Type<GameManager>& type);

    /// Begins to load one of the listed scenes, or the active one again. Any other index throws.
    void StartGame(int index) const;

    /// Puts the player on a spawn point, if the scene has any.
    void SetPlayerPosition() const;
    void Quit() const;

    /// Each is empty in a scene without one.
    Ref<Player> CurrentPlayer;
    Ref<UIManager> CurrentInterface;

    /// Loaded with the manager, so that they are ready before they are first needed.
    std::vector<Ref<Material>> PreloadedMaterials;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnSceneLoaded();

    std::vector<SceneField> m_GameScenes;
    Ref<Texture> m_CustomCursorTex;
};

}  // namespace hg
