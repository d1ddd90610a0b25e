#pragma once

#include "engine/base/Service.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace hg {

class Data;

/// One of the 32 layers that objects are sorted into for casts, contacts and cameras. Data names it.
struct Layer {
    int Index = 0;

    bool operator==(const Layer&) const = default;
};

/// A set of layers. In data it is a list of names, "Everything", or {"except": [names]}.
struct LayerMask {
    std::uint32_t Bits = 0;

    static constexpr LayerMask Everything() { return {~std::uint32_t{0}}; }
    static constexpr LayerMask Of(Layer layer) { return {std::uint32_t{1} << layer.Index}; }

    constexpr bool Contains(Layer layer) const { return (Bits & Of(layer).Bits) != 0; }
    bool operator==(const LayerMask&) const = default;
};

/// The names of the layers, in the order of "settings/layers.json".
class Layers final : public Service<Layers> {
public:
    static constexpr int Count = 32;

    Layers();

    /// Throws a `DataError` for an unknown name.
    static Layer Named(std::string_view name);
    static const std::vector<std::string>& Names() { return Instance().m_names; }

private:
    std::vector<std::string> m_names;
};

void FromData(Layer& layer, const Data& data);
void FromData(LayerMask& mask, const Data& data);
Data ToData(Layer layer);
Data ToData(LayerMask mask);

}  // namespace hg
