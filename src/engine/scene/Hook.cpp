/*
 * Reads, writes, copies and runs the calls that data attaches to an event. `Read` resolves each
 * entry to a target and a bound member and checks the argument type, so `Invoke` can pass plain
 * addresses. The list is replaced as a whole and not edited in place, so an `Invoke` under way can
 * go on with the one it holds.
 */
#include "engine/scene/Hook.h"

#include "engine/data/Codec.h"
#include "engine/scene/Address.h"

#include <fmt/core.h>

namespace hg {
namespace {

constexpr std::string_view CallKey = "call";
constexpr std::string_view ArgumentKey = "with";

void RefuseOtherKeys(const Data& call) {
    for (const DataEntry& entry : call.AsRecord()) {
        if (entry.Key != CallKey && entry.Key != ArgumentKey)
            throw DataError(fmt::format("a call has no '{}'", entry.Key));
    }
}

}  // namespace

void HookCalls::Read(const Data& data, const ReadContext& context, const std::type_info& offered) {
    // Built aside, so an entry that throws leaves the previous calls in place.
    std::vector<Call> calls;
    for (const Data& each : data.AsList())
        calls.push_back(InElement(calls.size(), [&] { return ReadCall(each, context, offered); }));
    m_calls = std::make_shared<std::vector<Call>>(std::move(calls));
}

HookCalls::Call HookCalls::ReadCall(const Data& data, const ReadContext& context, const std::type_info& offered) {
    if (!data.IsText())
        RefuseOtherKeys(data);
    const std::string& address = data.IsText() ? data.AsText() : data.At(CallKey).AsText();
    const Data* argument = data.IsText() ? nullptr : data.Find(ArgumentKey);

    const std::size_t dot = address.rfind('.');
    if (dot == std::string::npos)
        throw DataError(fmt::format("expected [OBJECT:]Type.Member, found '{}'", address));
    // "Barn/Door:Hinge.Open" gives the target "Barn/Door:Hinge" and the member "Open".
    // "Hinge.Open" has no colon and becomes ".:Hinge", a component of the object that owns the
    // hook.
    const std::string target = (address.find(':') == std::string::npos ? ".:" : "") + address.substr(0, dot);

    Call call;
    call.Target = ResolveReference(target, KindOf<Tracked>(), context);
    call.Member = FindMember(*call.Target, std::string_view(address).substr(dot + 1));
    if (!call.Member || !call.Member.What->CanAssign())
        throw DataError(fmt::format("'{}' is nothing that can be called or set", address));

    const std::type_info& taken = call.Member.What->ValueType();
    // A fixed argument is boxed as the member's own type, so the event's type does not matter.
    // Otherwise the types must be identical, as `Invoke` passes an untyped address and nothing
    // converts it; a member that takes void fits any event.
    if (argument)
        call.FixedArgument = InField(ArgumentKey, [&] { return call.Member.What->Box(*argument, context); });
    else if (taken != typeid(void) && taken != offered)
        throw DataError(fmt::format("'{}' takes {}, which this event does not offer", address, ReadableName(taken)));
    return call;
}

Data HookCalls::Write() const {
    Data::List list;
    if (!m_calls)
        return list;
    for (const Call& call : *m_calls) {
        if (!call.Target)
            continue;
        Data& entry = list.emplace_back();
        // The record form is written even for a call that was read as plain text.
        entry.Set(CallKey, fmt::format("{}.{}", call.Target->Location(), call.Member.What->Name()));
        if (call.FixedArgument)
            entry.Set(ArgumentKey, call.FixedArgument->Write());
    }
    return list;
}

void HookCalls::CopyFrom(const HookCalls& original, const CopyContext& context) {
    m_calls.reset();
    if (!original.m_calls)
        return;
    std::vector<Call> calls = *original.m_calls;
    for (Call& call : calls) {
        // A target that was copied along is replaced by its copy; others stay shared with the
        // original. The member has to be found again, since it is bound to the address of its
        // owner.
        if (Tracked* copy = context.CopyOf(call.Target.Get())) {
            call.Target = copy;
            call.Member = FindMember(*copy, call.Member.What->Name());
        }
        if (call.FixedArgument)
            call.FixedArgument = call.FixedArgument->Copy(context);
    }
    m_calls = std::make_shared<std::vector<Call>>(std::move(calls));
}

void HookCalls::Invoke(const void* offered) const {
    // Held here, because a call may replace the list.
    const std::shared_ptr<const std::vector<Call>> calls = m_calls;
    if (!calls)
        return;
    for (const Call& call : *calls) {
        const void* argument = call.FixedArgument ? call.FixedArgument->Address() : offered;
        // Tested just before each call, because an earlier call in the list may have destroyed
        // this target.
        if (call.Target)
            Guarded(*call.Target, [&] { call.Member.What->Assign(call.Member.Owner, argument); });
    }
}

}  // namespace hg
