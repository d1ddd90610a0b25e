/*
 * Holds an object's labels, components and activity, and leaves what affects others to the
 * services: Find for names and tags, Objects for destruction, LifeCycle for batched calls. An
 * object is effectively active when its own flag is set, it is in the scene and not dying, and its
 * parent, if it has one, is active. SpreadActivity keeps that result in m_isActive down the tree,
 * and the components affected are then caught up as one batch.
 */
#include "engine/scene/SceneObject.h"

#include "engine/scene/ComponentType.h"
#include "engine/scene/Find.h"
#include "engine/scene/LifeCycle.h"
#include "engine/scene/Objects.h"

namespace hg {

void SceneObject::Describe(Type<SceneObject>& type) {
    type.State("Name", &SceneObject::Name);
    type.State("Tag", &SceneObject::Tag);
    type.State("Layer", &SceneObject::GetLayer);
    type.State("Active", &SceneObject::IsActive);
    type.State("ActiveSelf", &SceneObject::IsActiveSelf, &SceneObject::SetActive);
    type.State("PersistentId", &SceneObject::PersistentId);
    type.Operation("SetActive", &SceneObject::SetActive);
    type.Operation("Destroy", &SceneObject::Destroy);
}

SceneObject::SceneObject(std::string name) : m_name(std::move(name)) {
    // The transform is a member and not in m_components, so it does not come through Attach and is
    // adopted here.
    Adopt(m_transform, ComponentType::Of<Transform>());
}

void SceneObject::SetName(std::string name) {
    Find::Instance().Relabel(*this, m_name, std::move(name));
}

void SceneObject::SetTag(std::string tag) {
    Find::Instance().Relabel(*this, m_tag, std::move(tag));
}

void SceneObject::SetLayer(Layer layer) {
    if (layer == m_layer)
        return;
    m_layer = layer;
    // Walks the live list, so OnLayerChanged must not add or remove components of this object.
    for (const std::unique_ptr<Component>& component : m_components)
        component->OnLayerChanged();
}

std::string SceneObject::Location() const {
    const Transform* parent = m_transform.m_parent;
    return (parent ? parent->Object().Location() : "") + "/" + m_name;
}

void SceneObject::SetActive(bool active) {
    m_isActiveSelf = active;
    RefreshActivity();
}

void SceneObject::SurviveSceneLoads() {
    // DestroyScene reads the mark on roots only, so the whole tree is kept.
    m_transform.Root().Object().m_survivesLoads = true;
}

void SceneObject::Destroy(float delay) {
    Objects::Instance().DestroyLater(*this, delay);
}

void SceneObject::DestroyNow() {
    SceneObject* self = this;
    Objects::Instance().DestroyTrees({&self, 1});
}

Component& SceneObject::Add(std::string_view typeName) {
    if (m_isDying)
        throw std::logic_error(Location() + " is being destroyed, and takes no more components");
    Component& component = Attach(ComponentTypes::Named(typeName));
    if (m_isInScene) {
        // Indexed before the call, so that validation can find it. Outside the scene none of this
        // happens; EnterScene does it later.
        Objects::Instance().Enrol(component);
        Guarded(component, [&] { component.OnValidate(); });
        component.CatchUp();
    }
    return component;
}

Component& SceneObject::Attach(const ComponentType& type) {
    Component& component = *m_components.emplace_back(type.Create());
    Adopt(component, type);
    return component;
}

void SceneObject::Adopt(Component& component, const ComponentType& type) {
    component.m_object = this;
    component.m_transform = &m_transform;
    component.m_type = &type;
    component.m_priority = type.Info.Priority();
}

void SceneObject::RefreshActivity() {
    LifeCycle::Instance().CallInOrder([this](std::vector<Component*>& affected) { SpreadActivity(affected); },
                                      &Component::CatchUp);
}

void SceneObject::SpreadActivity(std::vector<Component*>& affected) {
    const Transform* parent = m_transform.m_parent;
    const bool active = m_isActiveSelf && m_isInScene && !m_isDying && (!parent || parent->Object().m_isActive);
    // Nothing below can change when this result does not: with the parent off, switching a child
    // on stores its flag and stops here.
    if (active == m_isActive)
        return;

    // Set before the recursion, because the children read it from their parent.
    m_isActive = active;
    m_transform.StopAllRoutines();
    for (const std::unique_ptr<Component>& component : m_components) {
        component->StopAllRoutines();
        affected.push_back(component.get());
    }
    for (const Transform* child : m_transform.m_children)
        child->Object().SpreadActivity(affected);
}

}  // namespace hg
