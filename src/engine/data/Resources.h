#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Service.h"
#include "engine/data/Asset.h"
#include "engine/data/Data.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace hg {

class TypeInfo;
template <class T>
const TypeInfo& TypeOf();

/// Loads assets by path and by type, and keeps them for the rest of the run.
/// A missing or broken file is a `DataError` that names it. Loading a described asset needs Type.h.
class Resources final : public Service<Resources> {
public:
    /// Reads a file that holds several things, such as a model. It registers them with `Add` as "file#name",
    /// and returns the file's objects in the form of a template.
    using Importer = Data (*)(const std::string& path);

    ~Resources();

    template <class T>
    static Ref<T> Load(std::string_view path) {
        return static_cast<T&>(Instance().Obtain(TypeName<T>(), path, &Read<T>));
    }

    /// Every JSON asset of the type in and below `folder`, in the order of their paths.
    template <class T>
    static std::vector<Ref<T>> LoadAll(std::string_view folder) {
        std::vector<Ref<T>> assets;
        for (const std::string& path : PathsOfType(TypeName<T>(), folder))
            assets.push_back(Load<T>(path));
        return assets;
    }

    /// The first asset of the type: among those loaded, or else in the folder "tables". Empty when there is none.
    template <class T>
    static Ref<T> FindFirst() {
        if (Asset* loaded = Instance().FirstLoaded(TypeName<T>()))
            return static_cast<T*>(loaded);
        const std::vector<std::string> paths = PathsOfType(TypeName<T>(), "tables");
        return paths.empty() ? nullptr : Load<T>(paths.front());
    }

    /// Registers an asset that was not read from a file of its own. A path that is taken is a `DataError`.
    template <class T>
    static T& Add(std::string_view path, std::unique_ptr<T> asset) {
        return static_cast<T&>(Instance().Keep(TypeName<T>(), path, std::move(asset)));
    }

    static void AddImporter(std::string extension, Importer importer);

    /// Whether `path` names a JSON file or one that an importer reads.
    static bool IsDocument(std::string_view path);

    /// The contents of such a file, read once.
    static const Data& Document(std::string_view path);

    /// The paths of the files that `Document` has read, for tools that look for unused data.
    static std::vector<std::string> DocumentPaths();

    /// Lets assets refer to templates, of which this layer knows nothing.
    static void SetTemplateResolver(const IReferenceResolver* resolver) { Instance().m_templateResolver = resolver; }

private:
    using Reader = Asset& (*)(const std::string& path);
    using AssetsByPath = std::map<std::string, std::unique_ptr<Asset>, std::less<>>;

    template <class T>
    static Asset& Read(const std::string& path) {
        if constexpr (requires { T::Load(path); }) {
            return Add<T>(path, T::Load(path));
        } else if constexpr (requires { &T::Describe; }) {
            // Registered before it is read, so that assets may refer to each other.
            T& asset = Add(path, std::make_unique<T>());
            ReadFields(asset, TypeOf<T>(), &asset);
            return asset;
        } else {
            ThrowNotInFile(TypeName<T>());
        }
    }

    static void ReadFields(Asset& asset, const TypeInfo& type, void* object);
    static std::vector<std::string> PathsOfType(std::string_view type, std::string_view folder);
    [[noreturn]] static void ThrowNotInFile(std::string_view type);

    Asset& Obtain(std::string_view type, std::string_view path, Reader read);
    Asset& Keep(std::string_view type, std::string_view path, std::unique_ptr<Asset> asset);

    /// Takes back what an importer registered before it gave up on a file.
    void DropAssetsInside(std::string_view file);

    Asset* Loaded(std::string_view type, std::string_view path);
    Asset* FirstLoaded(std::string_view type);
    Importer ImporterFor(std::string_view path) const;

    std::map<std::string_view, AssetsByPath> m_assetsByType;
    std::map<std::string, Data, std::less<>> m_documents;
    std::map<std::string, Importer, std::less<>> m_importers;
    const IReferenceResolver* m_templateResolver = nullptr;
};

}  // namespace hg
