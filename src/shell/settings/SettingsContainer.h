#pragma once

#include "engine/base/Event.h"
#include "engine/data/Context.h"

#include <string_view>

namespace hg {

/// Also the index of the engine's quality level. Preferences hold these numbers.
enum class GraphicsType { Low = 0, Medium = 1, High = 2, Ultra = 3 };

void Describe(EnumType<GraphicsType>& type);

/// "High" for `High`. A value that is no quality throws.
std::string_view NameOf(GraphicsType graphics);

/// The player's settings, kept as preferences. The volumes and the sensitivity are stored and read clamped to 0.001..1.
namespace SettingsContainer {

float VolumeSounds();
void SetVolumeSounds(float volume);

float VolumeMusic();
void SetVolumeMusic(float volume);

float Sensetive();
void SetSensetive(float sensitivity);

bool EnableSubtitles();
void SetEnableSubtitles(bool isEnabled);

bool ShowFPS();
void SetShowFPS(bool isShown);

/// A stored quality that does not exist reads as `Low`.
GraphicsType Graphics();

/// When it is a change: sets the engine's quality level, stores it and tells the listeners.
void SetGraphics(GraphicsType graphics);
Event<GraphicsType>& OnChangeGraphics();

}  // namespace SettingsContainer

}  // namespace hg
