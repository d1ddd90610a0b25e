/*
 * Finds, reads and keeps assets by type and path, and documents by path. `Obtain` looks among the
 * loaded assets first; failing that, it calls the type's reader or, for a file with an importer,
 * reads the whole document, which registers the assets inside it. A load that throws takes back
 * what it had registered, so that a later request can try again.
 */
#include "engine/data/Resources.h"

#include "engine/data/DataFiles.h"
#include "engine/data/TypeInfo.h"

#include <fmt/core.h>

namespace hg {
namespace {

constexpr std::string_view JsonExtension = ".json";
constexpr std::string_view TypeKey = "type";

// A document of another shape is a plain false rather than an error, which lets `PathsOfType` pass
// over it.
bool DeclaresType(const Data& document, std::string_view type) {
    const Data* declared = document.IsRecord() ? document.Find(TypeKey) : nullptr;
    return declared && declared->IsText() && declared->AsText() == type;
}

}  // namespace

Resources::~Resources() = default;

// A second importer for the same extension replaces the first.
void Resources::AddImporter(std::string extension, Importer importer) {
    Instance().m_importers[std::move(extension)] = importer;
}

bool Resources::IsDocument(std::string_view path) {
    return path.ends_with(JsonExtension) || Instance().ImporterFor(path);
}

std::vector<std::string> Resources::DocumentPaths() {
    std::vector<std::string> paths;
    paths.reserve(Instance().m_documents.size());
    for (const auto& [path, document] : Instance().m_documents)
        paths.push_back(path);
    return paths;
}

const Data& Resources::Document(std::string_view path) {
    auto& documents = Instance().m_documents;
    if (const auto found = documents.find(path); found != documents.end())
        return found->second;

    const Importer import = Instance().ImporterFor(path);
    try {
        Data document = InFile(path, [&] { return import ? import(std::string(path)) : DataFiles::ReadJson(path); });
        // Stored only once it is complete. A map does not move its elements, so the returned
        // reference survives later insertions.
        return documents.emplace(path, std::move(document)).first->second;
    } catch (...) {
        // Left in place, these assets would pass for a finished import, and the next attempt would
        // fail in `Keep` because their paths are taken.
        Instance().DropAssetsInside(path);
        throw;
    }
}

void Resources::DropAssetsInside(std::string_view file) {
    // The '#' limits the match to this file: for "a.glb", "a.glb#Door" goes but "a.glb2#Door"
    // stays.
    const std::string prefix = std::string(file) + '#';
    for (auto& [type, assets] : m_assetsByType)
        std::erase_if(assets, [&](const auto& entry) { return entry.first.starts_with(prefix); });
}

void Resources::ReadFields(Asset& asset, const TypeInfo& type, void* object) {
    try {
        const Data record = DataFiles::ReadJson(asset.Path());
        if (!DeclaresType(record, type.Name()))
            throw DataError(fmt::format(R"(expected a record with "{}": "{}")", TypeKey, type.Name()));
        for (const DataEntry& entry : record.AsRecord()) {
            if (entry.Key != TypeKey)
                type.ReadEntry(object, entry, {.Resolver = Instance().m_templateResolver});
        }
        // Comes after the last entry, so the asset sees all of its fields set.
        asset.OnLoaded();
    } catch (...) {
        // Erasing destroys `asset`, so its path is copied first and nothing may use the asset
        // afterwards.
        Instance().m_assetsByType[type.Name()].erase(std::string(asset.Path()));
        throw;
    }
}

std::vector<std::string> Resources::PathsOfType(std::string_view type, std::string_view folder) {
    std::vector<std::string> paths = DataFiles::List(folder, JsonExtension);
    // Reads every JSON file below the folder, whatever its type, so a single broken one makes the
    // whole search throw.
    std::erase_if(paths, [&](const std::string& path) { return !DeclaresType(Document(path), type); });
    return paths;
}

void Resources::ThrowNotInFile(std::string_view type) {
    throw DataError(fmt::format("there is no such {}", type));
}

Asset& Resources::Obtain(std::string_view type, std::string_view path, Reader read) {
    if (Asset* asset = Loaded(type, path))
        return *asset;

    // "a.glb#Door" gives "a.glb". Without a '#', `find` returns npos and the path stays whole.
    const std::string_view file = path.substr(0, path.find('#'));
    if (!ImporterFor(file))
        return InFile(path, [&]() -> Asset& { return read(std::string(path)); });

    // Called for what the importer registers, not for the result. A document that was read before
    // returns at once, and the second look-up then decides.
    Document(file);
    return InFile(path, [&]() -> Asset& {
        if (Asset* imported = Loaded(type, path))
            return *imported;
        ThrowNotInFile(type);
    });
}

// Takes ownership in either case: when the path is taken, the asset already there stays and the
// new one is destroyed.
Asset& Resources::Keep(std::string_view type, std::string_view path, std::unique_ptr<Asset> asset) {
    asset->m_path = path;
    const auto [place, isNew] = m_assetsByType[type].try_emplace(std::string(path), std::move(asset));
    if (!isNew)
        throw DataError(fmt::format("there are two of {} at '{}'", type, path));
    return *place->second;
}

Asset* Resources::Loaded(std::string_view type, std::string_view path) {
    // A type not seen before gets an empty map here. The key is the view itself, so the text
    // behind `type` must last as long as this object.
    const AssetsByPath& assets = m_assetsByType[type];
    const auto found = assets.find(path);
    return found == assets.end() ? nullptr : found->second.get();
}

// First by path, not by time of loading.
Asset* Resources::FirstLoaded(std::string_view type) {
    const AssetsByPath& assets = m_assetsByType[type];
    return assets.empty() ? nullptr : assets.begin()->second.get();
}

Resources::Importer Resources::ImporterFor(std::string_view path) const {
    // Tried in sorted order, so when both ".alt.json" and ".json" fit, ".alt.json" is taken.
    for (const auto& [extension, importer] : m_importers) {
        if (path.ends_with(extension))
            return importer;
    }
    return nullptr;
}

}  // namespace hg
