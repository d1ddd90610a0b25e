#pragma once

#include "drive/ValuePath.h"
#include "engine/data/TypeInfo.h"

#include <string>
#include <vector>

namespace hg {

/// "[OBJECT:]Type.member[.member]", looked up afresh at each use. The way may lead through references.
/// What the scene lacks just now is `Missing`, and what it could never have is a `BadScript`.
class Field {
public:
    explicit Field(std::string text);

    const std::string& Text() const { return m_text; }

    Data Get() const;
    void Set(const Data& value) const;

    /// `argument` is null for an operation that takes none.
    void Call(const Data& argument) const;

private:
    /// The last member on the way, and the way on into its value.
    struct Place {
        BoundMember Member;
        ValuePath Inside;
    };

    Place Locate() const;
    BoundMember FirstMember() const;

    /// Empty when the way inside meets no reference.
    static std::optional<Place> FollowReference(const Place& place);

    std::string m_text;
    std::string m_object;
    std::string m_type;
    std::vector<std::string> m_keys;
};

}  // namespace hg
