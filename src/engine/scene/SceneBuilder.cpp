/*
 * Turns JSON descriptions into linked objects with components attached, without bringing them into
 * the scene. BuildScene or BuildTemplate walks the files recursively, setting plain entries at
 * once and queuing component fields in m_unread. ReadFields then works through that queue, in one
 * go or in portions, when the objects it may refer to exist. Release hands over the roots; those
 * not released are destroyed by the destructor. Queued fields point into the loaded documents, so
 * these must stay until the reading is done.
 */
#include "engine/scene/SceneBuilder.h"

#include "engine/base/Hash.h"
#include "engine/data/DataFiles.h"
#include "engine/scene/Address.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Objects.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace hg {
namespace {

/// Templates within templates multiply, so a few small files could otherwise ask for all memory.
constexpr std::size_t MaxObjects = 1'000'000;
constexpr std::size_t MaxOpenFiles = 16;

/// Runs `read`, and names the file and the object in any `DataError` that it throws.
template <class Read>
void InObject(std::string_view file, const SceneObject* object, const Read& read) {
    try {
        read();
    } catch (DataError& error) {
        // Location begins with a slash, so '/ship/mast' is reported as 'ship/mast'; without an
        // object the path is empty.
        error.AddFile(file, object ? object->Location().substr(1) : "");
        throw;
    }
}

void CheckName(std::string_view name) {
    const bool isSpecial = name.empty() || name == "." || name == ".." || name == "~" || Resources::IsDocument(name);
    // Locations join names with a slash, so a name holding one would read as two objects.
    if (isSpecial || name.find_first_of("/:") != std::string_view::npos)
        throw DataError(fmt::format("'{}' cannot be the name of an object", name));
}

// Checks the other entries before fetching the key, so a 'name' beside 'include' is refused
// instead of being quietly ignored.
const Data& OnlyEntry(const Data& record, std::string_view key) {
    for (const DataEntry& entry : record.AsRecord()) {
        if (entry.Key != key)
            throw DataError(fmt::format("'{}' cannot stand beside '{}'", entry.Key, key));
    }
    return record.At(key);
}

template <class T>
T ReadAs(const Data& data) {
    T value{};
    FromData(value, data);
    return value;
}

}  // namespace

/// Finds objects in what is being built, instead of in the running scene.
class SceneBuilder::Resolver final : public AddressResolver {
public:
    Resolver(const SceneBuilder& builder, SceneObject& self, SceneObject* top)
        : AddressResolver(&self, top), m_builder(builder) {}

private:
    SceneObject* ChildNamed(const SceneObject* parent, std::string_view name) const override {
        const auto found = m_builder.m_children.find({parent, name});
        return found == m_builder.m_children.end() ? nullptr : found->second;
    }

    const SceneBuilder& m_builder;
};

std::size_t SceneBuilder::ChildKeyHash::operator()(const ChildKey& key) const {
    return Hash(key.Name, std::hash<const void*>()(key.Parent));
}

SceneBuilder::~SceneBuilder() {
    Objects::Instance().DestroyTrees(m_roots);
}

void SceneBuilder::BuildScene(std::string_view file) {
    // The member keeps the text alive, since scopes and m_openFiles hold only views of it.
    m_sceneFile = file;
    AddFile(m_sceneFile, nullptr);
    for (SceneObject* root : m_roots)
        AssignIds(*root, Hash(file));
}

SceneObject& SceneBuilder::BuildTemplate(std::string_view file) {
    // 'props/crate.big.json' gives 'crate': the name starts after the last slash and ends at the
    // first dot. Without a slash rfind gives npos, and adding one wraps to 0.
    const std::string_view fileName = file.substr(file.rfind('/') + 1);
    SceneObject& root = AddObject(fileName.substr(0, fileName.find('.')), nullptr);
    ApplyTemplate(file, root);
    return root;
}

bool SceneBuilder::ReadFields(std::size_t count) {
    for (; count > 0 && m_readCount < m_unread.size(); --count) {
        // Counted before the reading, so an entry that throws is not read again. With five queued
        // and a count of 2, three calls return false, false and true.
        const UnreadFields& unread = m_unread[m_readCount++];
        Component& component = *unread.Target;
        const TypeInfo& type = component.GetType().Info;
        const Resolver resolver(*this, component.Object(), unread.Where.Top);
        InObject(unread.Where.File, &component.Object(), [&] {
            InField(type.Name(), [&] { type.Read(ComponentType::Whole(component), *unread.Fields, {&resolver}); });
        });
    }
    return m_readCount == m_unread.size();
}

std::vector<SceneObject*> SceneBuilder::Release() {
    return std::exchange(m_roots, {});
}

template <class Read>
void SceneBuilder::WithinFile(std::string_view file, const Read& read) {
    // Only files still open are compared, so a file may be used many times side by side, but not
    // inside itself, directly or through others.
    if (std::find(m_openFiles.begin(), m_openFiles.end(), file) != m_openFiles.end())
        throw DataError(fmt::format("{} contains itself", file));
    if (m_openFiles.size() == MaxOpenFiles)
        throw DataError(fmt::format("files are nested more than {} deep", MaxOpenFiles));
    m_openFiles.push_back(file);
    InFile(file, read);
    m_openFiles.pop_back();
}

void SceneBuilder::AddFile(std::string_view file, SceneObject* parent) {
    WithinFile(file, [&] {
        // A deque keeps its elements in place as it grows, which m_unread, m_pinnedIds and the
        // scopes rely on when they point into these documents.
        const Data& document = m_documents.emplace_back(DataFiles::ReadJson(file));
        AddObjects(OnlyEntry(document, "objects"), parent, {file, parent});
    });
}

void SceneBuilder::AddObjects(const Data& list, SceneObject* parent, const Scope& scope) {
    // Checked once in here so that a wrong type is reported with its place.
    InObject(scope.File, parent, [&] { list.AsList(); });
    for (const Data& description : list.AsList()) {
        SceneObject* object = nullptr;
        InObject(scope.File, parent, [&] {
            if (description.Find("include"))
                AddFile(OnlyEntry(description, "include").AsText(), parent);
            else
                object = &AddObject(description.At("name").AsText(), parent);
        });
        if (object)
            Apply(description, *object, scope);
    }
}

SceneObject& SceneBuilder::AddObject(std::string_view name, SceneObject* parent) {
    CheckName(name);
    if (m_children.contains({parent, name}))
        throw DataError(fmt::format("there are two objects named '{}'", name));
    // m_children has one entry for each object, whatever its depth, so its size is the object
    // count.
    if (m_children.size() == MaxObjects)
        throw DataError(fmt::format("there are more than {} objects", MaxObjects));

    SceneObject& object = Objects::Instance().Build(std::string(name), parent);
    // The key views the object's own name, which lives as long as the object; the name passed in
    // may not. Renaming an object during the build would break the lookup.
    m_children[{parent, object.Name()}] = &object;
    if (!parent)
        m_roots.push_back(&object);
    return object;
}

void SceneBuilder::Apply(const Data& description, SceneObject& object, const Scope& scope) {
    InObject(scope.File, &object, [&] {
        // The template comes first so that the entries beside it win. Children follow, and
        // overrides come last because they may address objects from either.
        if (const Data* file = description.Find("template"))
            InField("template", [&] { ApplyTemplate(file->AsText(), object); });
        for (const DataEntry& entry : description.AsRecord())
            InField(entry.Key, [&] { ApplyOwnEntry(entry, object, scope); });
    });
    if (const Data* children = description.Find("children"))
        AddObjects(*children, &object, scope);
    if (const Data* overrides = description.Find("overrides"))
        ApplyOverrides(*overrides, object, scope);
}

void SceneBuilder::ApplyOwnEntry(const DataEntry& entry, SceneObject& object, const Scope& scope) {
    const std::string_view key = entry.Key;
    if (key == "position") {
        object.GetTransform().SetLocalPosition(ReadAs<Vector3>(entry.Value));
    } else if (key == "rotation") {
        object.GetTransform().SetLocalRotation(ReadAs<Quaternion>(entry.Value));
    } else if (key == "scale") {
        const bool isUniform = entry.Value.IsNumber();
        object.GetTransform().SetLocalScale(isUniform ? Vector3(entry.Value.AsFloat()) : ReadAs<Vector3>(entry.Value));
    } else if (key == "active") {
        // Written directly, since no call or index update is due before the object enters the
        // scene.
        object.m_isActiveSelf = entry.Value.AsBool();
    } else if (key == "tag") {
        object.m_tag = entry.Value.AsText();
    } else if (key == "layer") {
        object.m_layer = ReadAs<Layer>(entry.Value);
    } else if (key == "templateLayer") {
        const Layer layer = ReadAs<Layer>(entry.Value);
        // Reaches the object and what its template put below it; children in the same description
        // are added later and keep their own layers.
        object.ForEachInTree(Inactive::Include, [layer](SceneObject& each) { each.m_layer = layer; });
    } else if (key == "id") {
        m_pinnedIds[&object] = entry.Value.AsText();
    } else if (key == "components") {
        for (const DataEntry& component : entry.Value.AsRecord())
            AddComponent(component, object, scope);
    } else if (key != "name" && key != "template" && key != "children" && key != "overrides") {
        throw DataError("an object has no such field");
    }
}

void SceneBuilder::ApplyTemplate(std::string_view file, SceneObject& object) {
    WithinFile(file, [&] { Apply(Resources::Document(file), object, {file, &object}); });
}

void SceneBuilder::ApplyOverrides(const Data& overrides, SceneObject& object, const Scope& scope) {
    InObject(scope.File, &object, [&] { InField("overrides", [&] { overrides.AsRecord(); }); });
    for (const DataEntry& entry : overrides.AsRecord()) {
        SceneObject* target = nullptr;
        InObject(scope.File, &object, [&] {
            const Resolver resolver(*this, object, &object);
            target = &static_cast<SceneObject&>(resolver.Resolve(entry.Key, KindOf<SceneObject>()));
            if (!target->GetTransform().IsWithin(object.GetTransform()))
                throw DataError(fmt::format("'{}' is not below it, and cannot be overridden here", entry.Key));
        });
        // The scope stays that of the file holding the override, so plain paths in it start from
        // that file's top object, not from the target.
        Apply(entry.Value, *target, scope);
    }
}

void SceneBuilder::AddComponent(const DataEntry& entry, SceneObject& object, const Scope& scope) {
    const ComponentKey key(entry.Key);
    const ComponentType& type = ComponentTypes::Named(key.TypeName);

    int toGo = key.Number;
    for (const std::unique_ptr<Component>& component : object.Components()) {
        // Only components of the same type count down. With two attached, number 2 reaches 0 at
        // the second and queues more fields for it; number 3 ends at 1 and attaches a third;
        // number 4 ends at 2 and is refused.
        if (&component->GetType() == &type && --toGo == 0) {
            m_unread.push_back({component.get(), &entry.Value, scope});
            return;
        }
    }
    if (toGo > 1)
        throw DataError(fmt::format("'{}' skips a number", entry.Key));
    m_unread.push_back({&object.Attach(type), &entry.Value, scope});
}

void SceneBuilder::AssignIds(SceneObject& object, std::uint64_t parentId) {
    const auto pinned = m_pinnedIds.find(&object);
    const bool isPinned = pinned != m_pinnedIds.end();
    // A pinned id depends only on its text and the scene file, so it survives renaming and moving.
    // Other ids hash the name onto the parent's id, so such a change also alters the ids below,
    // down to any pinned one.
    const std::uint64_t id =
        isPinned ? Hash(pinned->second, Hash(m_sceneFile)) : Hash(object.Name(), Hash("/", parentId));
    // Two uses of a template that pins an id would otherwise share it.
    if (isPinned && !m_usedIds.insert(id).second)
        InObject(m_sceneFile, &object, [&] { throw DataError(fmt::format("the id '{}' is taken", pinned->second)); });

    object.m_persistentId = static_cast<std::int64_t>(id);
    for (const Transform* child : object.GetTransform().Children())
        AssignIds(child->Object(), id);
}

}  // namespace hg
