/*
 * Loads the quality levels from the settings file when the service is constructed, and throws a
 * `DataError` if a checked value is out of range. After that only `SetLevel` changes the level in
 * use, and it clamps where the constructor rejects.
 */
#include "engine/render/Quality.h"

#include "engine/data/DataFiles.h"
#include "engine/data/Type.h"

#include <fmt/core.h>

namespace hg {
namespace {

constexpr std::string_view SettingsFile = "settings/quality.json";
constexpr float MinRenderScale = 0.25f;

/// What every OpenGL ES 3.0 device offers.
constexpr int MaxSamples = 4;
constexpr int MaxShadowSize = 2048;

template <class T>
void CheckRange(std::string_view field, T value, T min, T max) {
    // Both ends are allowed.
    if (value < min || value > max)
        throw DataError(fmt::format("{} must lie within {}..{}", field, min, max));
}

// The upper limits for lamps and glows are the constants of `QualityLevel`. Glows and the shadow
// size may be 0, which turns them off, but a draw has at least one lamp to spend and a pixel at
// least one sample.
void Check(const QualityLevel& level) {
    CheckRange("RenderScale", level.RenderScale, MinRenderScale, 1.0f);
    CheckRange("Samples", level.Samples, 1, MaxSamples);
    CheckRange("LampsPerDraw", level.LampsPerDraw, 1, QualityLevel::MaxLampsPerDraw);
    CheckRange("Glows", level.Glows, 0, QualityLevel::MaxGlows);
    CheckRange("ShadowSize", level.ShadowSize, 0, MaxShadowSize);
}

}  // namespace

void QualityLevel::Describe(Type<QualityLevel>& type) {
    type.Field("Name", &QualityLevel::Name);
    type.Field("RenderScale", &QualityLevel::RenderScale);
    type.Field("Samples", &QualityLevel::Samples);
    type.Field("LampsPerDraw", &QualityLevel::LampsPerDraw);
    type.Field("Glows", &QualityLevel::Glows);
    type.Field("ShadowSize", &QualityLevel::ShadowSize);
    type.Field("DetailDistance", &QualityLevel::DetailDistance);
    type.Field("PlantDensity", &QualityLevel::PlantDensity);
    type.Field("HasNormalMaps", &QualityLevel::HasNormalMaps);
    type.Field("LightsLeavesByPixel", &QualityLevel::LightsLeavesByPixel);
    type.Field("BlendsMipLevels", &QualityLevel::BlendsMipLevels);
    type.Field("HasFilmLook", &QualityLevel::HasFilmLook);
}

void Quality::Describe(Type<Quality>& type) {
    type.Field("Levels", &Quality::m_levels);
    type.Field("Level", &Quality::m_level);
}

Quality::Quality() {
    InFile(SettingsFile, [this] {
        TypeOf<Quality>().Read(this, DataFiles::ReadJson(SettingsFile), {});
        // This has to follow `Read`, which fills both members. An empty list gives the range
        // 0..-1, which no level can meet, so a file without levels is rejected here. The cast
        // comes before the subtraction, which would wrap around in an unsigned type.
        CheckRange("Level", m_level, 0, static_cast<int>(m_levels.size()) - 1);
        for (const QualityLevel& level : m_levels)
            Check(level);
    });
}

void Quality::SetLevel(int level) {
    // With three levels, 7 becomes 2 and -1 becomes 0, so `Current` finds an entry.
    Instance().m_level = Clamp(level, 0, static_cast<int>(Levels().size()) - 1);
}

}  // namespace hg
