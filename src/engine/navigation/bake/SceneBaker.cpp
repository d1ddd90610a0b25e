/*
 * Bakes a scene's mesh ahead of time into the file that its surface names. The scene is built and
 * its fields are read, then the surface gathers its triangles just as it would when enabled
 * without a file. Their fingerprint is compared with that of the existing file, and the slow bake
 * runs only when they differ.
 */
#include "engine/navigation/bake/SceneBaker.h"

#include "engine/data/DataError.h"
#include "engine/navigation/NavigationSurface.h"
#include "engine/navigation/bake/MeshBaker.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/storage/StorageError.h"

#include <algorithm>
#include <fstream>

namespace hg {
namespace {

template <class T>
std::vector<Ref<T>> AllIn(const SceneBuilder& builder) {
    std::vector<Ref<T>> found;
    for (const SceneObject* root : builder.Roots())
        std::ranges::copy(root->GetAllInChildren<T>(Inactive::Include), std::back_inserter(found));
    return found;
}

// A file that cannot be loaded as a mesh counts as out of date, so it is replaced and does not
// stop the build.
bool IsUpToDate(const std::string& file, std::uint64_t fingerprint) {
    try {
        return BakedMesh::Load(file)->Fingerprint == fingerprint;
    } catch (const DataError&) {
        return false;
    }
}

/// A write that is cut short leaves a file that fails its checksum, and so is baked again.
void Write(const std::filesystem::path& path, const std::string& bytes) {
    // Not looked at, because if the folder is missing, opening the file fails and is reported
    // below.
    std::error_code seenWhenWriting;
    std::filesystem::create_directories(path.parent_path(), seenWhenWriting);
    std::ofstream stream(path, std::ios::binary);
    // Flushing inside the test brings out errors that would otherwise pass unseen when the stream
    // closes.
    if (!(stream << bytes << std::flush))
        throw StorageError("cannot write " + path.string());
}

SceneBaker::Outcome BakeSurface(const NavigationSurface& surface, const SceneBuilder& builder,
                                const std::filesystem::path& folder) {
    // Normalized first, so that `maps/../../x` becomes `../x` and is refused, while `maps/../x` is
    // just `x`.
    const std::filesystem::path file = std::filesystem::path(surface.File()).lexically_normal();
    if (file.is_absolute() || *file.begin() == "..")
        throw DataError("its File must lie inside the data folder");

    const std::vector<Vector3> corners = surface.GatherTriangles(AllIn<Collider>(builder));
    if (IsUpToDate(surface.File(), BakedMesh::FingerprintOf(corners, surface.Settings())))
        return SceneBaker::Outcome::UpToDate;
    Write(folder / file, BakeMesh(corners, surface.Settings())->ToBytes());
    return SceneBaker::Outcome::Baked;
}

}  // namespace

SceneBaker::Outcome SceneBaker::Bake(std::string_view sceneFile) const {
    SceneBuilder builder;
    builder.BuildScene(sceneFile);
    const std::vector<Ref<NavigationSurface>> surfaces = AllIn<NavigationSurface>(builder);
    if (surfaces.empty())
        return Outcome::NothingToBake;

    // Must come before File, Settings or the colliders are used. A scene without a surface has
    // been let go by then.
    builder.ReadFields();
    const NavigationSurface& surface = *surfaces.back();
    try {
        // Thrown inside the try, so that this error is also given its place, that of the last
        // surface.
        if (surfaces.size() > 1)
            throw DataError("a scene can have only one NavigationSurface");
        return surface.File().empty() ? Outcome::NothingToBake : BakeSurface(surface, builder, m_folder);
    } catch (DataError& error) {
        error.AddField("NavigationSurface");
        error.AddFile(sceneFile, surface.Object().Location().substr(1));
        // Passes on the same error with what was added to it.
        throw;
    }
}

}  // namespace hg
