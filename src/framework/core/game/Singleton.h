#pragma once

#include "engine/scene/Find.h"

namespace hg {

/// A component that is reached by its type. It is looked up on first use and never created.
template <class T>
class Singleton : public Component {
public:
    /// Empty when the scene has no active one.
    static Ref<T> Instance() {
        if (!m_Instance)
            m_Instance = Find::First<T>();
        return m_Instance;
    }

private:
    static inline Ref<T> m_Instance;
};

/// A component that registers itself at creation. A second one removes itself, and leaves its object.
template <class T>
class SingletoneBehaviour : public Component {
public:
    static void Describe(Type<SingletoneBehaviour>& type) {
        type.Field("AddToDestroyOnLoad", &SingletoneBehaviour::AddToDestroyOnLoad);
    }

    /// Empty before its creation and after its destruction.
    static Ref<T> Instance() { return s_instance; }

    /// Makes the object survive scene loads.
    bool AddToDestroyOnLoad = false;

protected:
    void OnCreate() override {
        CreateInstance();
        if (AddToDestroyOnLoad)
            Object().SurviveSceneLoads();
    }

    virtual void CreateInstance() {
        if (s_instance) {
            Destroy();
            return;
        }
        s_instance = static_cast<T*>(this);
        OnCreatedInstance();
    }

    virtual void OnCreatedInstance() {}

private:
    static inline Ref<T> s_instance;
};

}  // namespace hg
