/*
 * Chooses the concrete painter by overload, so callers get one through the Painter interface
 * without including either derived class.
 */
#include "engine/render/outdoors/Painter.h"

#include "engine/render/outdoors/TerrainPainter.h"
#include "engine/render/outdoors/VegetationPainter.h"

namespace hg {

std::unique_ptr<Painter> Painter::Of(const TerrainData& data) {
    return std::make_unique<TerrainPainter>(data);
}

std::unique_ptr<Painter> Painter::Of(const Vegetation& vegetation) {
    return std::make_unique<VegetationPainter>(vegetation);
}

}  // namespace hg
