/*
 * Finds the member that a script's text names, and reads, sets or calls it. The constructor only
 * splits the text; each use then walks from the first member through any references to the last
 * one, which leaves a member and a path inside its value. Nothing found is kept between uses, so
 * objects may come and go. Errors are sorted on the way into mistakes of the script and things
 * that are absent just now.
 */
#include "drive/Field.h"

#include "drive/EngineState.h"
#include "drive/Errors.h"
#include "drive/Lookup.h"
#include "engine/base/Text.h"
#include "engine/scene/Address.h"

#include <algorithm>

namespace hg {
namespace {

const AddressResolver FromTopOfScene;
const ReadContext AnyMember{&FromTopOfScene, Detail::FieldsAndState};

bool IsOperation(const BoundMember& member) {
    return member.What->GetKind() == Member::Kind::Operation;
}

Data ValueOf(const BoundMember& member) {
    if (IsOperation(member))
        throw BadScript(fmt::format("'{}' is an operation, and has no value", member.What->Name()));
    return member.What->Write(member.Owner, Detail::FieldsAndState);
}

BoundMember MemberOf(Tracked& target, const std::string& name) {
    const BoundMember member = FindMember(target, name);
    if (!member)
        throw BadScript(fmt::format("'{}' has no member '{}'", target.Location(), name));
    return member;
}

/// A value that the member refuses is the script's fault, not the game's.
template <class Read>
decltype(auto) ReadFromScript(std::string_view field, Read read) {
    try {
        return read();
    } catch (const DataError& error) {
        throw BadScript(fmt::format("{}: {}", field, error.what()));
    }
}

}  // namespace

Field::Field(std::string text) : m_text(std::move(text)) {
    // A view of the member, since the parameter has been moved from by now.
    std::string_view members = m_text;
    // "Door:Lock.IsOpen" gives the object "Door", the type "Lock" and the key "IsOpen". Without a
    // colon the object stays empty.
    if (const std::size_t colon = members.find(':'); colon != std::string_view::npos) {
        m_object = members.substr(0, colon);
        members.remove_prefix(colon + 1);
    }

    const std::vector<std::string_view> names = Split(members, '.');
    // There must be a type and at least one member, so m_keys is never empty and its front can be
    // used unchecked later on.
    if (names.size() < 2 || std::ranges::any_of(names, &std::string_view::empty))
        throw BadScript(fmt::format("expected [OBJECT:]Type.member, found '{}'", m_text));
    m_type = names.front();
    m_keys.assign(names.begin() + 1, names.end());
}

Data Field::Get() const {
    const Place place = Locate();
    Data value = ValueOf(place.Member);
    for (const std::string& key : place.Inside)
        value = PartOf(value, key);
    return value;
}

void Field::Set(const Data& value) const {
    const Place place = Locate();
    // A member is written as a whole, so a change to a part of it starts from the value it has
    // now.
    const Data change = ChangeTo(ValueOf(place.Member), place.Inside, value);
    ReadFromScript(m_text, [&] { place.Member.What->Read(place.Member.Owner, change, AnyMember); });
}

void Field::Call(const Data& argument) const {
    const Place place = Locate();
    if (!IsOperation(place.Member))
        throw BadScript(fmt::format("'{}' is not an operation", m_text));

    const Member& operation = *place.Member.What;
    std::shared_ptr<const BoxedValue> boxed;
    // Only an operation without a parameter that is given no argument skips the boxing. An
    // argument for one that takes none still goes to Box, as does null for one that wants a value.
    if (operation.ValueType() != typeid(void) || !argument.IsNull())
        boxed = ReadFromScript(m_text, [&] { return operation.Box(argument, AnyMember); });
    // The box has to live until the call is over, as only its address is handed on. The call
    // stands outside ReadFromScript, so an error from the operation itself is not blamed on the
    // script.
    operation.Assign(place.Member.Owner, boxed ? boxed->Address() : nullptr);
}

Field::Place Field::Locate() const {
    // FirstMember uses up the first key, so the way inside starts at the second.
    Place place{FirstMember(), ValuePath(m_keys).subspan(1)};
    // Each reference followed uses up at least one key, so this ends even when objects refer to
    // each other in a circle.
    while (const std::optional<Place> further = FollowReference(place))
        place = *further;
    return place;
}

BoundMember Field::FirstMember() const {
    if (m_type != EngineTypeName)
        return MemberOf(LookUpComponent(m_object, m_type), m_keys.front());
    if (const BoundMember state = FindEngineState(m_keys.front()))
        return state;
    throw BadScript(fmt::format("{} has no member '{}'", EngineTypeName, m_keys.front()));
}

std::optional<Field::Place> Field::FollowReference(const Place& place) {
    // A reference at the very end is not followed, so that setting it replaces the reference
    // itself.
    if (place.Inside.empty())
        return std::nullopt;

    Data value = ValueOf(place.Member);
    for (ValuePath rest = place.Inside; !rest.empty(); rest = rest.subspan(1)) {
        // Text that starts with a slash is taken for an address. For "Signpost.Next.Text" the
        // value of Next leads to another object, "Text" is looked up there, and no keys remain.
        if (value.IsText() && value.AsText().starts_with('/'))
            return Place{MemberOf(LookUpAddress(value.AsText()), rest.front()), rest.subspan(1)};
        value = PartOf(value, rest.front());
    }
    return std::nullopt;
}

}  // namespace hg
