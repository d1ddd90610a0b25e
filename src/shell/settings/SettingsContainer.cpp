/*
 * Reads and writes the player's settings straight from the preferences, with no copy in memory, so
 * a reader gets what was last stored. Fractions are clamped on both ways, and a stored quality is
 * checked before it becomes a `GraphicsType`. A change of quality also reaches the engine and the
 * listeners.
 */
#include "shell/settings/SettingsContainer.h"

#include "engine/base/Scalar.h"
#include "engine/data/EnumType.h"
#include "engine/render/Quality.h"
#include "engine/storage/Preferences.h"

#include <array>
#include <cmath>

namespace hg {
namespace {

// Indexed by the number of the `GraphicsType`, so the order has to match the enumeration. The size
// also bounds which stored numbers count as a quality.
constexpr std::array<std::string_view, 4> GraphicsNames = {"Low", "Medium", "High", "Ultra"};

constexpr std::string_view SoundsKey = "Settings/Volume/Sounds";
constexpr std::string_view MusicKey = "Settings/Volume/Music";
constexpr std::string_view SensetiveKey = "Settings/Sensetive";
constexpr std::string_view SubtitlesKey = "Settings/Subtitle";
constexpr std::string_view GraphicsKey = "Settings/Graphics";
constexpr std::string_view FpsKey = "Settings/FPS";

constexpr float DefaultSounds = 0.8f;
constexpr float DefaultMusic = 0.5f;
constexpr float DefaultSensetive = 0.25f;

/// As a volume this is -60 dB, where 0 would have no level at all.
constexpr float LeastFraction = 0.001f;

// A slider at 0 stores 0.001 and a value of 1.5 stores 1, so the decibel formula never meets a
// zero from here.
void StoreFraction(std::string_view key, float value) {
    Preferences::SetFloat(key, Clamp(value, LeastFraction, 1.0f));
}

/// Held to the range in which it is stored, whatever the file says.
float ReadFraction(std::string_view key, float defaultValue) {
    const float stored = Preferences::GetFloat(key, defaultValue);
    // Clamping cannot be relied on to repair a NaN, so a value that is not finite gives way to the
    // default.
    return std::isfinite(stored) ? Clamp(stored, LeastFraction, 1.0f) : defaultValue;
}

}  // namespace

void Describe(EnumType<GraphicsType>& type) {
    for (std::size_t i = 0; i < GraphicsNames.size(); ++i)
        type.Value(GraphicsNames[i], static_cast<GraphicsType>(i));
}

std::string_view NameOf(GraphicsType graphics) {
    // The bounds check of `at` is what throws for a number outside the enumeration.
    return GraphicsNames.at(static_cast<std::size_t>(graphics));
}

namespace SettingsContainer {

float VolumeSounds() {
    return ReadFraction(SoundsKey, DefaultSounds);
}

void SetVolumeSounds(float volume) {
    StoreFraction(SoundsKey, volume);
}

float VolumeMusic() {
    return ReadFraction(MusicKey, DefaultMusic);
}

void SetVolumeMusic(float volume) {
    StoreFraction(MusicKey, volume);
}

float Sensetive() {
    return ReadFraction(SensetiveKey, DefaultSensetive);
}

void SetSensetive(float sensitivity) {
    StoreFraction(SensetiveKey, sensitivity);
}

bool EnableSubtitles() {
    return Preferences::GetInt(SubtitlesKey, 1) == 1;
}

void SetEnableSubtitles(bool isEnabled) {
    Preferences::SetInt(SubtitlesKey, isEnabled ? 1 : 0);
}

bool ShowFPS() {
    return Preferences::GetInt(FpsKey) == 1;
}

void SetShowFPS(bool isShown) {
    Preferences::SetInt(FpsKey, isShown ? 1 : 0);
}

GraphicsType Graphics() {
    const int stored = Preferences::GetInt(GraphicsKey);
    // Checked before the cast: 3 reads as `Ultra`, while -1 or 4 reads as `Low`.
    return stored >= 0 && stored < std::ssize(GraphicsNames) ? static_cast<GraphicsType>(stored) : GraphicsType::Low;
}

void SetGraphics(GraphicsType graphics) {
    // Choosing the current quality again neither writes nor raises the event.
    if (graphics == Graphics())
        return;
    Quality::SetLevel(static_cast<int>(graphics));
    Preferences::SetInt(GraphicsKey, static_cast<int>(graphics));
    // Comes last, so that a listener which asks `Graphics` or the engine already finds the new
    // quality.
    OnChangeGraphics().RaiseGuarded(graphics);
}

// Built on first use, so listeners can be added at any point of start-up without depending on the
// order in which other statics are built.
Event<GraphicsType>& OnChangeGraphics() {
    static Event<GraphicsType> event;
    return event;
}

}  // namespace SettingsContainer

}  // namespace hg
