#pragma once

#include "engine/data/Context.h"
#include "engine/data/TypeInfo.h"

#include <string_view>

namespace hg {

class SceneObject;

/// Resolves addresses, "PATH[:Type[#N]]", as seen from one object. The data format page lists their forms.
class AddressResolver : public IReferenceResolver {
public:
    /// "." is `self`. A plain path starts at `top`, or at the top of the scene when that is null.
    explicit AddressResolver(SceneObject* self = nullptr, SceneObject* top = nullptr) : m_self(self), m_top(top) {}
    virtual ~AddressResolver() = default;

    Tracked& Resolve(std::string_view address, const ReferenceKind& kind) const override;

protected:
    /// A null `parent` is the top of the scene. Null when there is no such child.
    virtual SceneObject* ChildNamed(const SceneObject* parent, std::string_view name) const;

private:
    SceneObject* ObjectAt(std::string_view path) const;

    SceneObject* m_self;
    SceneObject* m_top;
};

/// "AudioSource#2" taken apart: the second component of that type. Without a number it is the first.
struct ComponentKey {
    /// Throws a `DataError` for a number that is not positive.
    explicit ComponentKey(std::string_view key);

    std::string_view TypeName;
    int Number = 1;
};

/// A declared member of an object or a component; empty when there is none of that name.
BoundMember FindMember(Tracked& target, std::string_view name);

}  // namespace hg
