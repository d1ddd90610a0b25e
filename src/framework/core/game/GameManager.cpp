/*
 * Keeps one manager across scene loads and, after each load, looks up the new scene's player and
 * interface and joins them. `OnCreate` settles which copy stays and subscribes `OnSceneLoaded`;
 * placing the player relies on what that listener last found.
 */
#include "framework/core/game/GameManager.h"

#include "engine/data/Type.h"
#include "engine/host/Application.h"
#include "engine/host/Cursor.h"
#include "engine/model/Material.h"
#include "engine/model/Texture.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scenes.h"
#include "framework/core/entity/Player.h"
#include "framework/core/entity/PlayerSpawnPoints.h"
#include "framework/hud/frame/UIManager.h"

namespace hg {

void SceneField::Describe(Type<SceneField>& type) {
    type.Field("m_SceneName", &SceneField::m_SceneName);
}

void GameManager::Describe(Type<GameManager>& type) {
    type.Field("m_GameScenes", &GameManager::m_GameScenes);
    type.Field("m_CustomCursorTex", &GameManager::m_CustomCursorTex);
    type.Field("m_PreloadedMaterials", &GameManager::PreloadedMaterials);
    type.State("CurrentPlayer", &GameManager::CurrentPlayer);
    type.State("CurrentInterface", &GameManager::CurrentInterface);
    type.Operation("StartGame", &GameManager::StartGame);
    type.Operation("SetPlayerPosition", &GameManager::SetPlayerPosition);
    type.Operation("Quit", &GameManager::Quit);
}

void GameManager::StartGame(int index) const {
    // `ActiveScene` is handled before the cast. Another negative index becomes a huge unsigned
    // value there, which `at` rejects by throwing.
    if (index == ActiveScene)
        Scenes::LoadAsync(Scenes::ActiveName());
    else
        Scenes::LoadAsync(m_GameScenes.at(static_cast<std::size_t>(index)));
}

void GameManager::SetPlayerPosition() const {
    // There must be a current player here, since it is dereferenced before the spawn points are
    // looked for.
    Transform& player = CurrentPlayer->GetTransform();
    const Ref<PlayerSpawnPoints> spawnPoints = Find::First<PlayerSpawnPoints>();
    if (!spawnPoints)
        return;
    // A zero vector counts as no point: the position is then kept, but the rotation is still set.
    if (const Vector3 point = spawnPoints->GetRandomSpawnPoint(); point != Vector3())
        player.SetPosition(point);
    player.SetRotation(spawnPoints->GetRandomRotation());
}

void GameManager::Quit() const {
    Application::Quit();
}

void GameManager::OnCreate() {
    // The extra copy leaves before it can touch the cursor or subscribe to scene loads.
    if (Instance().Get() != this) {
        Object().Destroy();
        return;
    }
    if (m_CustomCursorTex)
        Cursor::SetPicture(m_CustomCursorTex);
    Object().SurviveSceneLoads();
    Scenes::Loaded().AddListener({this, &GameManager::OnSceneLoaded});
}

void GameManager::OnStart() {
    Graphics::WarmUpShaders();
}

void GameManager::OnSceneLoaded() {
    CurrentPlayer = Find::First<Player>();
    CurrentInterface = Find::First<UIManager>();
    if (CurrentPlayer && CurrentInterface)
        CurrentInterface->AttachToPlayer(CurrentPlayer);
}

}  // namespace hg
