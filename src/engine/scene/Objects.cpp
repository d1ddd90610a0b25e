/*
 * Keeps the objects in one owning list and moves trees through their stages: built, linked,
 * brought into the scene, destroyed and finally freed. Building makes no life-cycle calls;
 * EnterScene numbers and indexes a tree, then activates, validates and catches up its components
 * through LifeCycle. Destruction runs the farewells, then moves ownership to m_destroyed, where
 * the memory stays until FreeDestroyed. That gap lets a component destroy itself or its object
 * from inside one of its own calls.
 */
#include "engine/scene/Objects.h"

#include "engine/scene/ComponentType.h"
#include "engine/scene/Find.h"
#include "engine/scene/LifeCycle.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace hg {
namespace {

template <class Visit>
void ForEachObject(std::span<SceneObject* const> roots, const Visit& visit) {
    for (const SceneObject* root : roots)
        root->ForEachInTree(Inactive::Include, visit);
}

// BuildLike must have recorded the whole tree in `copies` first, or a reference to a later object
// could not be redirected.
void CopyFields(const SceneObject& original, const CopyContext& copies) {
    for (const std::unique_ptr<Component>& component : original.Components()) {
        Component& copy = static_cast<Component&>(*copies.CopyOf(component.get()));
        component->GetType().Info.Copy(ComponentType::Whole(copy), ComponentType::Whole(*component), copies);
    }
}

SceneObject* ObjectToBuildUnder(const Ref<Transform>& parent) {
    if (parent && !parent->Object().IsInScene())
        throw std::logic_error("nothing can be added to the template " + parent->Object().Location());
    return parent ? &parent->Object() : nullptr;
}

}  // namespace

Objects::~Objects() = default;

SceneObject& Objects::Create(std::string name, const Ref<Transform>& parent) {
    SceneObject* object = &Instance().Build(std::move(name), ObjectToBuildUnder(parent));
    Instance().EnterScene({&object, 1});
    return *object;
}

Ref<SceneObject> Objects::Copy(const SceneObject& original, const CopyPlace& place) {
    return static_cast<SceneObject*>(CopyTree(original, place, original).Target());
}

Handle Objects::CopyTree(const SceneObject& original, const CopyPlace& place, const Tracked& wanted) {
    SceneObject* parent = ObjectToBuildUnder(place.Parent);

    // Built apart and linked afterwards, because the parent may lie inside the original.
    CopyContext copies;
    SceneObject* copy = &Instance().BuildLike(original, nullptr, copies);
    try {
        original.ForEachInTree(Inactive::Include, [&](const SceneObject& each) { CopyFields(each, copies); });
    } catch (...) {
        // The half-made tree is already in m_objects, so it has to be destroyed here before the
        // error goes on.
        copy->DestroyNow();
        throw;
    }

    Transform& transform = copy->GetTransform();
    // Linking comes before the pose, because a world position can only be turned into a local one
    // once the parent is known.
    transform.Link(parent ? &parent->GetTransform() : nullptr);
    if (place.Position)
        transform.SetPosition(*place.Position);
    if (place.Rotation)
        transform.SetRotation(*place.Rotation);

    // Taken before EnterScene, whose calls may already destroy the copy.
    const Handle result = copies.CopyOf(&wanted)->GetHandle();
    Instance().EnterScene({&copy, 1});
    return result;
}

SceneObject& Objects::BuildLike(const SceneObject& original, SceneObject* parent, CopyContext& copies) {
    SceneObject& copy = Build(original.m_name, parent);
    copy.m_tag = original.m_tag;
    copy.m_layer = original.m_layer;
    // Set directly, without a refresh; EnterScene works out the activity of the whole tree at
    // once.
    copy.m_isActiveSelf = original.m_isActiveSelf;
    copy.m_transform.m_local = original.m_transform.m_local;
    copies.Add(original, copy);
    copies.Add(original.m_transform, copy.m_transform);

    for (const std::unique_ptr<Component>& component : original.m_components)
        copies.Add(*component, copy.Attach(component->GetType()));
    for (const Transform* child : original.m_transform.m_children)
        BuildLike(child->Object(), &copy, copies);
    return copy;
}

SceneObject& Objects::Build(std::string name, SceneObject* parent) {
    SceneObject& object = *m_objects.emplace_back(new SceneObject(std::move(name)));
    // Bury uses this index to find the owner without a search, so it must be kept true whenever
    // m_objects is reordered.
    object.m_ownerIndex = m_objects.size() - 1;
    object.m_transform.Link(parent ? &parent->m_transform : nullptr);
    return object;
}

void Objects::Validate(std::span<SceneObject* const> roots) {
    CallTrees(roots, &Component::OnValidate);
}

void Objects::EnterScene(std::span<SceneObject* const> roots) {
    ForEachObject(roots, [this](SceneObject& object) {
        object.m_isInScene = true;
        object.m_transform.m_serial = ++m_lastSerial;
        Find::Instance().Add(object);
        for (const std::unique_ptr<Component>& component : object.m_components)
            Enrol(*component);
    });

    // Objects count as active from here on, so that validation can find them; their calls come after it.
    const auto activateAndValidate = [&](std::vector<Component*>& affected) {
        // Validate makes a nested CallInOrder while this batch is being gathered. With three
        // affected components in slots 0 to 2, validation uses the slots from 3 on and cuts the
        // batch back to three, leaving those for CatchUp.
        for (SceneObject* root : roots)
            root->SpreadActivity(affected);
        Validate(roots);
    };
    LifeCycle::Instance().CallInOrder(activateAndValidate, &Component::CatchUp);
}

void Objects::Enrol(Component& component) {
    component.m_serial = ++m_lastSerial;
    Find::Instance().Add(component);
}

void Objects::CallTrees(std::span<SceneObject* const> roots, void (Component::*call)()) {
    const auto gather = [&](std::vector<Component*>& components) {
        ForEachObject(roots, [&](const SceneObject& object) {
            for (const std::unique_ptr<Component>& component : object.m_components)
                components.push_back(component.get());
        });
    };
    LifeCycle::Instance().CallInOrder(gather, call);
}

void Objects::RefreshActivity(std::span<SceneObject* const> roots) {
    const auto gather = [&](std::vector<Component*>& affected) {
        for (SceneObject* root : roots)
            root->SpreadActivity(affected);
    };
    LifeCycle::Instance().CallInOrder(gather, &Component::CatchUp);
}

void Objects::DestroyTrees(std::span<SceneObject* const> roots) {
    // All are disabled before any is told of its end, and all are told before any reference goes empty.
    ForEachObject(roots, [](SceneObject& object) { object.m_isDying = true; });
    RefreshActivity(roots);
    CallTrees(roots, &Component::BidFarewell);
    for (SceneObject* root : roots) {
        // Only the root is unlinked; the links below it must stay for the walk that buries the
        // tree.
        root->m_transform.Link(nullptr);
        root->ForEachInTree(Inactive::Include, [this](SceneObject& object) { Bury(object); });
    }
}

void Objects::DestroyScene() {
    // Only roots are asked, so a child goes or stays with its root. Templates are outside the
    // scene and stay.
    DestroyRoots([](const SceneObject& root) { return root.m_isInScene && !root.m_survivesLoads; });
}

void Objects::DestroyAll() {
    // The scene goes first, so templates still exist while its components say farewell.
    DestroyRoots([](const SceneObject& root) { return root.m_isInScene; });
    DestroyRoots([](const SceneObject&) { return true; });
}

void Objects::DestroyRoots(bool (*isChosen)(const SceneObject& root)) {
    // Whatever is made during the farewells belongs to the scene that is going.
    std::vector<SceneObject*> roots;
    // Each round collects its roots before destroying any, since burial reorders m_objects. Dying
    // roots are left out, so none is taken twice, and the loop ends with a round that finds
    // nothing.
    do {
        roots.clear();
        for (const std::unique_ptr<SceneObject>& object : m_objects) {
            if (!object->m_transform.m_parent && !object->m_isDying && isChosen(*object))
                roots.push_back(object.get());
        }
        std::sort(roots.begin(), roots.end(), SceneOrder());
        DestroyTrees(roots);
    } while (!roots.empty());
}

void Objects::DestroyLater(Tracked& target, float delay) {
    // A negative or NaN delay fails the comparison and counts as zero.
    m_doomed.push_back({target, Time::PreciseNow() + (delay > 0.0f ? delay : 0.0f)});
}

void Objects::DestroyDue() {
    // By index: one destruction may ask for more, and the iterators of a range would dangle when the list grows.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t i = 0; i < m_doomed.size(); ++i) {
        // A copy, because a destruction can append to m_doomed and move its storage. A request
        // without delay made meanwhile is reached by this same loop.
        const Doomed doomed = m_doomed[i];
        if (doomed.DueTime > Time::PreciseNow())
            continue;
        if (const Ref<SceneObject> object = doomed.Target.As<SceneObject>())
            object->DestroyNow();
        else if (const Ref<Component> component = doomed.Target.As<Component>())
            component->DestroyNow();
    }
    // Entries not yet due stay, unless their target was destroyed some other way. A repeated
    // request finds its target gone and is dropped here too.
    std::erase_if(m_doomed, [](const Doomed& doomed) { return !doomed.Target; });
}

void Objects::DestroyComponent(Component& component) {
    SceneObject& object = component.Object();
    // The transform is a member of the object and cannot go alone.
    if (&component == &object.m_transform) {
        object.DestroyNow();
        return;
    }

    component.BidFarewell();
    Bury(component);
    const auto isIt = [&](const std::unique_ptr<Component>& each) { return each.get() == &component; };
    // Looked up after the farewell, which may have changed the list.
    const auto place = std::find_if(object.m_components.begin(), object.m_components.end(), isIt);
    if (place != object.m_components.end()) {
        m_destroyed.push_back(std::move(*place));
        object.m_components.erase(place);
    }
}

void Objects::Bury(SceneObject& object) {
    // A farewell may have destroyed part of the tree already, and a second burial would use a
    // stale index and move the wrong owner.
    if (!object.GetHandle().IsAlive())
        return;
    for (const std::unique_ptr<Component>& component : object.m_components)
        Bury(*component);
    Find::Instance().Remove(object);
    object.m_transform.Retire();
    object.Retire();
    object.m_isInScene = false;
    object.m_isDying = true;

    // The last object fills the gap: of five objects, burying index 1 gives the one at index 4 the
    // index 1, swaps the two owners and takes the end off. If the object is itself the last, the
    // swap changes nothing.
    m_objects.back()->m_ownerIndex = object.m_ownerIndex;
    std::swap(m_objects[object.m_ownerIndex], m_objects.back());
    m_destroyed.push_back(std::move(m_objects.back()));
    m_objects.pop_back();
}

void Objects::Bury(Component& component) {
    Find::Instance().Remove(component);
    component.Retire();
}

void Objects::FreeDestroyed() {
    if (m_destroyed.empty())
        return;
    // The call lists hold raw pointers, so they must let go before the memory is freed.
    LifeCycle::Instance().Tidy();
    m_destroyed.clear();
}

}  // namespace hg
