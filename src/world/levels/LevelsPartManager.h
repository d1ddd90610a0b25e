#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/core/game/Singleton.h"
#include "shell/game/ShellLinks.h"
#include "shell/saves/SaveSlot.h"

namespace hg {

class AudioClip;
class AudioMixer;
class AudioSource;
class DataHandler;
class GameEventController;
class Material;

/// Takes the player in and out of the interiors, which are sets of objects switched behind a loading screen.
/// The game is paused during a switch, and a switch asked for during another is ignored.
class LevelsPartManager final : public SingletoneBehaviour<LevelsPartManager>, public ISavable, public ILevelSwitcher {
public:
    /// In place of a part's id.
    static constexpr int Outside = -1;

    struct LevelPartData {
        struct SwitchObjectData {
            static void Describe(Type<SwitchObjectData>& type);

            void SetActive(bool value) const;

            std::vector<Ref<SceneObject>> enable;   ///< Active only inside the part.
            std::vector<Ref<SceneObject>> disable;  ///< Active only outside it.
        };

        static void Describe(Type<LevelPartData>& type);

        /// Whether it has ever been entered, in this game or any other. It is a preference.
        bool WasLoaded() const;
        void SetWasLoaded(bool value) const;

        int ID = 0;
        SwitchObjectData Objects;
        Ref<Transform> EnterPoint;
        Ref<Transform> ExitPoint;
        Ref<AudioClip> EnterSound;
        Ref<AudioClip> ExitSound;
        bool wasLoaded = false;  ///< Counts until there is a preference.
        bool Rain = false;
        bool Thunder = false;
        bool Fog = false;
        bool ProbesOnMaterial = false;
    };

    /// Sets the mixer's two levels from volumes of 0..1.
    struct VolumeController {
        void SetEffects(float volume) const;
        void SetMusic(float volume) const;

        Ref<AudioMixer> mixer;
    };

    static void Describe(Type<LevelsPartManager>& type);

    /// The first part with that id, or null.
    const LevelPartData* FindData(int id) const;

    /// Into and out of a part. An unknown id does nothing.
    Task<> LoadScene(int id);
    Task<> UnloadScene(int id);

    /// Out of the current part, if the player is in one.
    void ReturnToMain();

    bool IsSwitching() const { return m_isSwitching; }

    /// In a part that has no fog.
    bool InBuilding() const { return m_inBuilding; }

    /// Game time since the last switch ended.
    float CurrentSceneActiveTime() const;

    Task<> Save(SaveSlot slot) override;
    Task<> Load(SaveSlot slot) override;
    Event<int>& SwitchBegan() override { return OnLevelBeginSwitch; }

private:
    enum class Way { In, Out };

    void OnStart() override;

    Task<> Switch(int id, Way way);
    Task<> ShowLoaderScreen();
    void Restore(const LevelPartData& part, Way way);
    void Arrange(const LevelPartData& part, Way way);
    void SetProbes(bool isOn) const;
    void TrySave() const;

    std::vector<LevelPartData> Scenes;

public:
    int CurrentScene = Outside;

private:
    Ref<Transform> Player;
    Ref<AudioSource> SoundSource;
    Ref<SceneObject> LoaderScreen;
    float LoaderScreenDuration = 3.0f;  ///< Unscaled seconds.
    Ref<AudioMixer> mixer;
    std::vector<Ref<Material>> materialsWithProbes;

public:
    /// With the id of the part being entered, or `Outside`. A loaded game raises them too.
    Event<int> OnLevelBeginSwitch;
    Event<int> OnLevelEndSwitch;

private:
    Ref<GameEventController> Events;
    Ref<DataHandler> dataHandler;
    bool m_inBuilding = false;
    float _lastSceneSwitchTime = 0.0f;  ///< Game time at which the last switch ended.
    VolumeController _volume;
    bool m_isSwitching = false;
};

}  // namespace hg
