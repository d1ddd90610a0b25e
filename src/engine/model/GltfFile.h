#pragma once

#include "engine/base/Rotation.h"
#include "engine/data/DataError.h"

#include <tiny_gltf.h>

#include <cstdint>
#include <span>

namespace hg {

// A file's space is right-handed. Mirroring X makes it ours, and keeps what is up and what is in front.
inline Vector3 Mirrored(Vector3 v) {
    return {-v.x, v.y, v.z};
}

inline Quaternion Mirrored(Quaternion q) {
    return {q.w, q.x, -q.y, -q.z};
}

/// A parsed .glb file, for the importer only. Nothing in it is trusted: whatever is out of range is a `DataError`.
class GltfFile {
public:
    explicit GltfFile(std::string path);

    const std::string& Path() const { return m_path; }
    const tinygltf::Model& Model() const { return m_model; }

    /// The element of one of the model's lists that an index from the file names.
    template <class T>
    static const T& At(const std::vector<T>& list, int index) {
        if (index < 0 || static_cast<std::size_t>(index) >= list.size())
            throw DataError("the index " + std::to_string(index) + " points at nothing");
        return list[static_cast<std::size_t>(index)];
    }

    /// The name of an element of one of the model's lists. One without a name is called by its index.
    template <class T>
    static std::string NameAt(const std::vector<T>& list, int index) {
        const std::string& name = At(list, index).name;
        return name.empty() ? std::to_string(index) : name;
    }

    /// "file#name", under which such an element is registered as an asset.
    template <class T>
    std::string AssetPath(const std::vector<T>& list, int index) const {
        return m_path + '#' + NameAt(list, index);
    }

    /// An accessor's numbers, all finite, `components` to an element. Normalised whole numbers come as fractions.
    std::vector<float> Floats(int accessor, int components) const;
    std::vector<std::uint32_t> Integers(int accessor, int components) const;
    int ComponentCount(int accessor) const;

    std::string_view Bytes(int bufferView) const;

    /// Where those bytes start in the file.
    std::size_t FileOffset(int bufferView) const;

private:
    template <class T>
    std::vector<T> Numbers(int accessorIndex, int components) const;

    std::string m_path;
    tinygltf::Model m_model;
    std::size_t m_bufferOffset = 0;
};

}  // namespace hg
