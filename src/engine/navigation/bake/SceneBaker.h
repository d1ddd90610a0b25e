#pragma once

#include "engine/base/Service.h"

#include <filesystem>
#include <string_view>

namespace hg {

/// Writes the navigation meshes of scenes into a folder of generated data. While one exists, surfaces do not load
/// their files, which may be missing or stale.
class SceneBaker final : public Service<SceneBaker> {
public:
    enum class Outcome { NothingToBake, UpToDate, Baked };

    /// `folder` must be one of the engine's data folders.
    explicit SceneBaker(std::filesystem::path folder) : m_folder(std::move(folder)) {}

    /// Builds the scene without bringing it to life, and bakes only if its colliders or settings have changed.
    /// Throws a `DataError` for a faulty scene and a `StorageError` when the mesh cannot be written.
    Outcome Bake(std::string_view sceneFile) const;

private:
    std::filesystem::path m_folder;
};

}  // namespace hg
