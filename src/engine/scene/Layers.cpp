/*
 * Loads the layer names and converts layers and masks between their data form and bit numbers. A
 * name's position in the file is its layer's index and thus its bit in a mask.
 */
#include "engine/scene/Layers.h"

#include "engine/data/Codec.h"
#include "engine/data/DataFiles.h"

#include <fmt/core.h>

#include <algorithm>

namespace hg {
namespace {

constexpr std::string_view File = "settings/layers.json";
constexpr const char* EverythingName = "Everything";

}  // namespace

Layers::Layers() {
    InFile(File, [&] {
        Codec<std::vector<std::string>>::Read(m_names, DataFiles::ReadJson(File), {});
        // The upper limit matches the 32 bits of a `LayerMask`.
        if (m_names.empty() || std::ssize(m_names) > Count)
            throw DataError(fmt::format("expected 1 to {} names", Count));
    });
}

Layer Layers::Named(std::string_view name) {
    const auto found = std::find(Names().begin(), Names().end(), name);
    if (found == Names().end())
        throw DataError(fmt::format("there is no layer '{}' in {}", name, File));
    return {static_cast<int>(found - Names().begin())};
}

void FromData(Layer& layer, const Data& data) {
    layer = Layers::Named(data.AsText());
}

void FromData(LayerMask& mask, const Data& data) {
    if (data == EverythingName) {
        mask = LayerMask::Everything();
        return;
    }
    if (data.IsRecord()) {
        // Reads the inner value as a mask of its own and inverts it: excluding layer 2 alone turns
        // 0x4 into 0xFFFFFFFB. Bits of layers without a name end up set too.
        FromData(mask, data.At("except"));
        mask.Bits = ~mask.Bits;
        return;
    }
    mask = {};
    for (const Data& name : data.AsList())
        mask.Bits |= LayerMask::Of(Layers::Named(name.AsText())).Bits;
}

Data ToData(Layer layer) {
    // `at` throws `std::out_of_range` for an index that has no name.
    return Layers::Names().at(layer.Index);
}

Data ToData(LayerMask mask) {
    if (mask == LayerMask::Everything())
        return EverythingName;
    Data::List names;
    for (const std::string& name : Layers::Names()) {
        if (mask.Contains(Layers::Named(name)))
            names.emplace_back(name);
    }
    return names;
}

}  // namespace hg
