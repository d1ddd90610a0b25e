#pragma once

#include "engine/base/Service.h"
#include "engine/data/Context.h"

#include <string>
#include <vector>

namespace hg {

/// What the renderer may spend.
struct QualityLevel {
    static constexpr int MaxLampsPerDraw = 6;
    static constexpr int MaxGlows = 4;

    static void Describe(Type<QualityLevel>& type);

    std::string Name;
    float RenderScale = 1.0f;     ///< The size of the world's picture against the screen's. The interface stays sharp.
    int Samples = 1;              ///< For each pixel, against jagged edges.
    int LampsPerDraw = 4;         ///< The brightest ones win.
    int Glows = 4;                ///< How many lamps may glow in the fog at once. Those that show most win.
    int ShadowSize = 0;           ///< Pixels across the torch's shadow map; 0 for no shadow.
    float DetailDistance = 1.0f;  ///< Scales the distances at which small things are no longer drawn.
    float PlantDensity = 1.0f;    ///< The share of the small plants that is drawn.
    bool HasNormalMaps = true;
    bool LightsLeavesByPixel = true;  ///< Otherwise cut-outs with no shader of their own are lit at their vertices.
    bool BlendsMipLevels = true;
    bool HasFilmLook = true;  ///< Vignette and grain, which cost a pass over the whole picture.
};

/// The levels of "settings/quality.json", cheapest first, and which of them is in use.
class Quality final : public Service<Quality> {
public:
    static void Describe(Type<Quality>& type);

    Quality();

    static int Level() { return Instance().m_level; }

    /// An index out of range means the nearest level.
    static void SetLevel(int level);

    static const std::vector<QualityLevel>& Levels() { return Instance().m_levels; }
    static const QualityLevel& Current() { return Levels().at(static_cast<std::size_t>(Level())); }

private:
    std::vector<QualityLevel> m_levels;
    int m_level = 0;
};

}  // namespace hg
