#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Hook.h"
#include "shell/saves/SaveSlot.h"

namespace hg {

class Animator;
class AudioSource;
class DataHandler;
class Label;
class Player;

/// A named part of the level, discovered by coming near its centre.
class MapChunk final : public Component, public ISavable {
public:
    static void Describe(Type<MapChunk>& type);

    /// Announces the zone, unless it has been discovered already.
    void OpenZone();
    bool PlayerInTrigger() const;

    Task<> Save(SaveSlot slot) override;
    Task<> Load(SaveSlot slot) override;

private:
    void OnStart() override;
    void OnFrame() override;
    std::string SaveKey() const;

    float playerDetectionRadius = 15.0f;  ///< Metres.
    bool isOpened = false;
    Ref<Label> zoneTitle;
    Ref<Animator> showingAnimator;
    std::string showTrigger = "show";
    std::string zoneName;  ///< A key of the translation table.
    Ref<AudioSource> openSound;
    Ref<Player> player;
    Hook<> onUnlocked;  ///< On discovery, and again when a game in which it was discovered is loaded.
    Ref<DataHandler> m_dataHandler;
};

}  // namespace hg
