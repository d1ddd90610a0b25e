#pragma once

#include "engine/base/Tracked.h"
#include "engine/data/Context.h"

#include <memory>
#include <string>
#include <string_view>

namespace hg {

/// Something loaded once from the data folder and shared: a table, a picture, a sound. It is held by `Ref`.
///
/// A type with `static std::unique_ptr<T> Load(const std::string& path)` reads its own format. Otherwise a type with
/// a `Describe` is read from a JSON record whose "type" entry is the type's name.
class Asset : public Tracked {
public:
    /// Empty for an asset made at run time.
    const std::string& Path() const { return m_path; }

    /// The name within a model, or else the file's name without folder and extension.
    std::string_view Name() const;

    std::string Location() const override { return m_path.empty() ? Tracked::Location() : m_path; }

    /// Called when the fields have been read. Throw a `DataError` to refuse the file.
    virtual void OnLoaded() {}

protected:
    /// Names a copy, which belongs to no file.
    void Rename(std::string name) { m_path = "#" + std::move(name); }

private:
    friend class Resources;

    std::string m_path;
};

/// A text file. Its path may leave out ".txt".
struct TextAsset final : Asset {
    static std::unique_ptr<TextAsset> Load(const std::string& path);

    std::string Text;
};

}  // namespace hg
