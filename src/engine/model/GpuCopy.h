#pragma once

#include "engine/data/Asset.h"

#include <memory>

namespace hg {

/// What the graphics device holds of an asset. Only the renderer knows what is inside.
class GpuCopy {
public:
    virtual ~GpuCopy() = default;
};

/// An asset that is sent to the graphics device when it is first drawn, and takes that copy with it when it goes.
class UploadedAsset : public Asset {
public:
    std::unique_ptr<GpuCopy>& Uploaded() const { return m_uploaded; }

private:
    mutable std::unique_ptr<GpuCopy> m_uploaded;
};

}  // namespace hg
