#pragma once

#include "engine/particles/Sprites.h"

#include <memory>

namespace hg {

/// Streams sprites to the device, which it leaves alone until there is one to draw.
class SpriteBuffers {
public:
    SpriteBuffers();
    ~SpriteBuffers();

    void Draw(std::span<const SpriteVertex> vertices);

private:
    struct Device;

    std::unique_ptr<Device> m_device;
};

}  // namespace hg
