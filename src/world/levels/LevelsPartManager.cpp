/*
 * Moves the player between the outdoors and the interiors by switching sets of objects on and off.
 * A played switch runs through Switch(): pause, begin event, loading screen, Arrange(), player
 * moved, end event, autosave. A loaded game goes through Restore() instead, which shares only
 * Arrange() and the two events. CurrentScene holds the part the player is in and is what gets
 * saved, while m_isSwitching keeps two played switches from overlapping.
 */
#include "world/levels/LevelsPartManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/ScopeExit.h"
#include "engine/base/Text.h"
#include "engine/data/Type.h"
#include "engine/model/Material.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveStore.h"
#include "engine/time/Time.h"
#include "shell/game/GameCoreController.h"
#include "shell/saves/DataHandler.h"
#include "shell/settings/SettingUITab.h"
#include "shell/settings/SettingsContainer.h"
#include "shell/ui/DesktopCursor.h"
#include "world/story/GameEventController.h"

namespace hg {
namespace {

constexpr std::string_view CurrentKey = "Levels_Current";

// Part 2 gives "Level_2_loaded". The key holds the id alone, so giving a part another id makes the
// game forget that it was entered.
std::string EnteredKey(int id) {
    return Format("Level_{0}_loaded", id);
}

float ToDecibels(float volume) {
    constexpr float Silence = 0.001f;
    // A volume of 0 is converted as 0.001, so the conversion is never handed zero; anything above
    // 1 counts as 1.
    return SettingUITab::ToMusicLevel(Clamp(volume, Silence, 1.0f));
}

void SetAllActive(const std::vector<Ref<SceneObject>>& objects, bool active) {
    for (const Ref<SceneObject>& object : objects) {
        if (object)
            object->SetActive(active);
    }
}

}  // namespace

void LevelsPartManager::LevelPartData::SwitchObjectData::Describe(Type<SwitchObjectData>& type) {
    type.Field("enable", &SwitchObjectData::enable);
    type.Field("disable", &SwitchObjectData::disable);
}

// The second list is handled last, so an object named in both ends up inactive inside the part and
// active outside.
void LevelsPartManager::LevelPartData::SwitchObjectData::SetActive(bool value) const {
    SetAllActive(enable, value);
    SetAllActive(disable, !value);
}

void LevelsPartManager::LevelPartData::Describe(Type<LevelPartData>& type) {
    type.Field("ID", &LevelPartData::ID);
    type.Field("Objects", &LevelPartData::Objects);
    type.Field("EnterPoint", &LevelPartData::EnterPoint);
    type.Field("ExitPoint", &LevelPartData::ExitPoint);
    type.Field("EnterSound", &LevelPartData::EnterSound);
    type.Field("ExitSound", &LevelPartData::ExitSound);
    type.Field("wasLoaded", &LevelPartData::wasLoaded);
    type.Field("Rain", &LevelPartData::Rain);
    type.Field("Thunder", &LevelPartData::Thunder);
    type.Field("Fog", &LevelPartData::Fog);
    type.Field("ProbesOnMaterial", &LevelPartData::ProbesOnMaterial);
}

bool LevelsPartManager::LevelPartData::WasLoaded() const {
    // The field is merely the default: once a preference is stored, a stored 0 wins even over a
    // field that is true.
    return Preferences::GetInt(EnteredKey(ID), wasLoaded ? 1 : 0) == 1;
}

void LevelsPartManager::LevelPartData::SetWasLoaded(bool value) const {
    Preferences::SetInt(EnteredKey(ID), value ? 1 : 0);
}

void LevelsPartManager::VolumeController::SetEffects(float volume) const {
    mixer->SetDecibels("effect", ToDecibels(volume));
}

void LevelsPartManager::VolumeController::SetMusic(float volume) const {
    mixer->SetDecibels("music", ToDecibels(volume));
}

void LevelsPartManager::Describe(Type<LevelsPartManager>& type) {
    type.Base<SingletoneBehaviour>();
    type.Field("Scenes", &LevelsPartManager::Scenes);
    type.State("CurrentScene", &LevelsPartManager::CurrentScene);
    type.Field("Player", &LevelsPartManager::Player);
    type.Field("SoundSource", &LevelsPartManager::SoundSource);
    type.Field("LoaderScreen", &LevelsPartManager::LoaderScreen);
    type.Field("LoaderScreenDuration", &LevelsPartManager::LoaderScreenDuration);
    type.Field("mixer", &LevelsPartManager::mixer);
    type.Field("materialsWithProbes", &LevelsPartManager::materialsWithProbes);
    type.State("InBuilding", &LevelsPartManager::InBuilding);
    type.State("CurrentSceneActiveTime", &LevelsPartManager::CurrentSceneActiveTime);
    type.State("IsSwitching", &LevelsPartManager::IsSwitching);
    type.Operation("ReturnToMain", &LevelsPartManager::ReturnToMain);
}

// The pointer leads into Scenes itself, so it holds only as long as that list is not changed.
const LevelsPartManager::LevelPartData* LevelsPartManager::FindData(int id) const {
    const auto found = std::ranges::find(Scenes, id, &LevelPartData::ID);
    return found == Scenes.end() ? nullptr : &*found;
}

Task<> LevelsPartManager::LoadScene(int id) {
    return Switch(id, Way::In);
}

Task<> LevelsPartManager::UnloadScene(int id) {
    return Switch(id, Way::Out);
}

void LevelsPartManager::ReturnToMain() {
    if (CurrentScene == Outside || m_isSwitching)
        return;
    UnloadScene(CurrentScene);
    // The id was passed by value above, so the switch still knows which part to leave. Setting
    // this here lets others read Outside at once, without waiting for the loading screen.
    CurrentScene = Outside;
}

float LevelsPartManager::CurrentSceneActiveTime() const {
    // Until the first switch ends the stored time is 0, so this gives the whole game time so far.
    // Loading a game does not restart it.
    return Time::Now() - _lastSceneSwitchTime;
}

Task<> LevelsPartManager::Save(SaveSlot slot) {
    SaveStore::Save(CurrentKey, CurrentScene, slot.WorldFilePath());
    co_return;
}

Task<> LevelsPartManager::Load(SaveSlot slot) {
    const int saved = SaveStore::Load<int>(CurrentKey, slot.WorldFilePath());
    const Way way = saved < 0 ? Way::Out : Way::In;
    // Saved outdoors and already outdoors: there is no part to leave, so no events are raised
    // either.
    if (way == Way::Out && CurrentScene == Outside)
        co_return;
    // To go in, the saved part is needed; to go out, the part the player is in now, since its
    // objects have to be switched back. An id that the level does not have leaves everything as it
    // is.
    if (const LevelPartData* part = FindData(way == Way::In ? saved : CurrentScene))
        Restore(*part, way);
}

void LevelsPartManager::OnStart() {
    _volume = {mixer};
    Events = Find::First<GameEventController>();
    dataHandler = Find::First<DataHandler>();
    // The switch is a value on the materials themselves, so it is put to the outdoor state before
    // any part is arranged.
    SetProbes(false);
}

// Holds a pointer into Scenes across the wait, so the list must stay unchanged until the switch is
// over.
Task<> LevelsPartManager::Switch(int id, Way way) {
    const LevelPartData* part = FindData(id);
    if (!part || m_isSwitching)
        co_return;
    m_isSwitching = true;
    // Clears the flag on every way out of the coroutine. It goes last, so a listener of the end
    // event that asks for another switch is still ignored.
    const ScopeExit done([this] { m_isSwitching = false; });
    const bool isEntering = way == Way::In;

    GameCoreController::SetPause(true);
    OnLevelBeginSwitch.RaiseGuarded(isEntering ? id : Outside);
    // Stored before the wait, so the part already counts as entered while the loading screen is
    // up.
    if (isEntering)
        part->SetWasLoaded(true);
    if (SoundSource)
        SoundSource->PlayOneShot(isEntering ? part->EnterSound : part->ExitSound);
    co_await ShowLoaderScreen();

    // The objects change and the player moves while the loading screen still covers the view.
    Arrange(*part, way);
    Player->SetPosition((isEntering ? part->EnterPoint : part->ExitPoint)->Position());
    if (LoaderScreen)
        LoaderScreen->SetActive(false);
    OnLevelEndSwitch.RaiseGuarded(CurrentScene);
    GameCoreController::SetPause(false);
    _lastSceneSwitchTime = Time::Now();
    // Comes after Arrange(), so the save already holds the new CurrentScene.
    TrySave();
}

Task<> LevelsPartManager::ShowLoaderScreen() {
    if (LoaderScreen)
        LoaderScreen->SetActive(true);
    _volume.SetEffects(0.0f);
    _volume.SetMusic(0.0f);
    // The game is paused by now, so the wait goes by unscaled time: 3.0 seconds become 3000
    // milliseconds.
    co_await Wait::UnscaledMilliseconds(RoundToInt(LoaderScreenDuration * 1000.0f));
    // The levels come back from the player's settings, not from what the mixer held before the
    // silence.
    _volume.SetEffects(SettingsContainer::VolumeSounds());
    _volume.SetMusic(SettingsContainer::VolumeMusic());
    DesktopCursor::SetEnabled(false);
}

// The quiet counterpart of Switch() for loading: no pause, screen, sound or autosave, and the
// player is not moved to the enter or exit point. The events are still raised, in the same order
// around Arrange().
void LevelsPartManager::Restore(const LevelPartData& part, Way way) {
    OnLevelBeginSwitch.RaiseGuarded(way == Way::In ? part.ID : Outside);
    Arrange(part, way);
    OnLevelEndSwitch.RaiseGuarded(CurrentScene);
}

void LevelsPartManager::Arrange(const LevelPartData& part, Way way) {
    const bool isInside = way == Way::In;
    part.Objects.SetActive(isInside);
    CurrentScene = isInside ? part.ID : Outside;
    // A foggy part counts as open air: CurrentScene holds its id, yet InBuilding() stays false.
    m_inBuilding = isInside && !part.Fog;
    SetProbes(isInside && part.ProbesOnMaterial);
}

void LevelsPartManager::SetProbes(bool isOn) const {
    for (const Ref<Material>& material : materialsWithProbes)
        material->SetFloat("_ProbesOn", isOn ? 1.0f : 0.0f);
}

void LevelsPartManager::TrySave() const {
    // No autosave while a scenario plays. A level without an event controller has no scenarios to
    // wait for and saves each time.
    if (dataHandler && !(Events && Events->IsScenarioPlaying()))
        dataHandler->Autosave();
}

}  // namespace hg
