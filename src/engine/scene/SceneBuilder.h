#pragma once

#include "engine/data/Data.h"
#include "engine/scene/SceneObject.h"

#include <deque>
#include <limits>
#include <unordered_map>
#include <unordered_set>

namespace hg {

/// Puts the objects of a scene or a template together outside the scene: first every object and component,
/// then their fields, so that a reference may point anywhere. No life-cycle call is made.
/// Faulty data throws a `DataError`, and whatever was not released is destroyed with the builder.
class SceneBuilder {
public:
    SceneBuilder() = default;
    SceneBuilder(const SceneBuilder&) = delete;
    SceneBuilder& operator=(const SceneBuilder&) = delete;
    ~SceneBuilder();

    void BuildScene(std::string_view file);

    /// `file` must outlive the builder.
    SceneObject& BuildTemplate(std::string_view file);

    /// Reads the fields of at most `count` more components. Returns whether all have been read.
    bool ReadFields(std::size_t count = std::numeric_limits<std::size_t>::max());

    std::span<SceneObject* const> Roots() const { return m_roots; }

    /// Hands over the objects at the top.
    std::vector<SceneObject*> Release();

private:
    class Resolver;

    /// Where a piece of data was written: its file, and the object at which its plain paths start.
    struct Scope {
        std::string_view File;
        SceneObject* Top = nullptr;
    };

    /// A template's fields are queued before those of whoever uses it, so the later ones win.
    struct UnreadFields {
        Component* Target;
        const Data* Fields;
        Scope Where;
    };

    struct ChildKey {
        const SceneObject* Parent;
        std::string_view Name;

        bool operator==(const ChildKey&) const = default;
    };

    struct ChildKeyHash {
        std::size_t operator()(const ChildKey& key) const;
    };

    void AddFile(std::string_view file, SceneObject* parent);
    void AddObjects(const Data& list, SceneObject* parent, const Scope& scope);
    SceneObject& AddObject(std::string_view name, SceneObject* parent);
    void Apply(const Data& description, SceneObject& object, const Scope& scope);
    void ApplyOwnEntry(const DataEntry& entry, SceneObject& object, const Scope& scope);
    void ApplyTemplate(std::string_view file, SceneObject& object);
    void ApplyOverrides(const Data& overrides, SceneObject& object, const Scope& scope);
    void AddComponent(const DataEntry& entry, SceneObject& object, const Scope& scope);
    void AssignIds(SceneObject& object, std::uint64_t parentId);

    template <class Read>
    void WithinFile(std::string_view file, const Read& read);

    std::deque<Data> m_documents;
    std::vector<std::string_view> m_openFiles;
    std::vector<SceneObject*> m_roots;
    std::unordered_map<ChildKey, SceneObject*, ChildKeyHash> m_children;
    std::unordered_map<const SceneObject*, std::string_view> m_pinnedIds;
    std::unordered_set<std::uint64_t> m_usedIds;
    std::vector<UnreadFields> m_unread;
    std::size_t m_readCount = 0;
    std::string m_sceneFile;
};

}  // namespace hg
