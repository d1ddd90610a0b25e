/*
 * Discovers a named zone once the player comes within its radius, announces it and remembers that
 * in the save of the game. Every frame an unopened zone tests the distance, and OpenZone() then
 * shows the title, plays the effects and sets isOpened, which ends the testing. Loading restores
 * the flag without the announcement.
 */
#include "world/levels/MapChunk.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/Type.h"
#include "engine/scene/Find.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/Label.h"
#include "framework/core/entity/Player.h"
#include "framework/core/extensions/Extensions.h"
#include "shell/localization/Localization.h"
#include "shell/saves/DataHandler.h"

namespace hg {

void MapChunk::Describe(Type<MapChunk>& type) {
    type.Field("playerDetectionRadius", &MapChunk::playerDetectionRadius);
    type.Field("isOpened", &MapChunk::isOpened);
    type.Field("zoneTitle", &MapChunk::zoneTitle);
    type.Field("showingAnimator", &MapChunk::showingAnimator);
    type.Field("showTrigger", &MapChunk::showTrigger);
    type.Field("zoneName", &MapChunk::zoneName);
    type.Field("openSound", &MapChunk::openSound);
    type.Field("player", &MapChunk::player);
    type.Field("onUnlocked", &MapChunk::onUnlocked);
    type.Operation("OpenZone", &MapChunk::OpenZone);
}

void MapChunk::OpenZone() {
    if (isOpened)
        return;
    zoneTitle->SetText(Localization::Translate(zoneName));
    if (showingAnimator)
        showingAnimator->SetTrigger(showTrigger);
    onUnlocked.Invoke();
    if (openSound)
        openSound->Play();
    isOpened = true;
}

bool MapChunk::PlayerInTrigger() const {
    // The edge itself is outside: with a radius of 15, a player at 14.9 discovers the zone and one
    // at exactly 15 does not.
    return Distance(GetTransform().Position(), player->GetTransform().Position()) < playerDetectionRadius;
}

Task<> MapChunk::Save(SaveSlot slot) {
    SaveStore::Save(SaveKey(), isOpened, slot.GameFilePath());
    co_return;
}

Task<> MapChunk::Load(SaveSlot slot) {
    isOpened = SaveStore::Load<bool>(SaveKey(), slot.GameFilePath());
    // Only the hook runs again, so that whatever depends on the discovery is set up; title,
    // animation and sound stay out of it.
    if (isOpened)
        onUnlocked.Invoke();
    co_return;
}

void MapChunk::OnStart() {
    // A player assigned in the scene is kept; the search only fills a gap.
    if (!player)
        player = Find::First<Player>();
    m_dataHandler = Find::First<DataHandler>(Inactive::Include);
}

void MapChunk::OnFrame() {
    // A continued game begins where a new one does, and would announce that place before the player is put back.
    const bool isGameLoading = m_dataHandler && m_dataHandler->IsLoading();
    // The distance comes last, so an opened zone costs no more than a flag test.
    if (!isOpened && !isGameLoading && PlayerInTrigger())
        OpenZone();
}

std::string MapChunk::SaveKey() const {
    // Built from the persistent id, so that zones sharing one save file keep separate entries and
    // find them again after loading.
    return "Chunk_" + std::to_string(SceneObjectExtension::GetPersistentID(Object()));
}

}  // namespace hg
