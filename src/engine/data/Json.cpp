/*
 * Turns JSON text into a `Data` tree and back. The parser drives the reading: it calls a
 * `TreeBuilder` for each value, key and bracket, and the builder keeps unfinished containers on a
 * stack, moving each into its parent as it closes. Writing recurses over the tree and appends to
 * one string.
 */
#include "engine/data/Json.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <utility>

namespace hg {
namespace {

/// Readers of data recurse, so the depth of what they are given must be bounded.
constexpr std::size_t MaxDepth = 128;

/// Builds a `Data` tree straight from the parser's calls.
class TreeBuilder final : public nlohmann::json::json_sax_t {
public:
    Data TakeResult() { return std::move(m_result); }

    bool null() override { return Add({}); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(std::int64_t value) override { return Add(value); }
    bool number_float(double value, const std::string&) override { return Add(value); }
    bool string(std::string& text) override { return Add(text); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Data::Record()); }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(Data::List()); }
    bool end_array() override { return Close(); }

    // Values up to 9223372036854775807 stay integers; a larger one becomes a double and may lose
    // its last digits.
    bool number_unsigned(std::uint64_t value) override {
        if (std::in_range<std::int64_t>(value))
            return Add(static_cast<std::int64_t>(value));
        return Add(static_cast<double>(value));
    }

    bool key(std::string& key) override {
        // The null is a placeholder that the next `Add` at this level replaces. A repeated key is
        // appended as another entry.
        m_open.back().AsRecord().push_back({key, {}});
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) override {
        // The parser's message starts with its own error code in brackets.
        const std::string_view message = error.what();
        // Without a space, `find` gives npos, npos + 1 wraps to 0, and the whole message is kept.
        throw DataError(std::string(message.substr(message.find(' ') + 1)));
    }

private:
    // Puts a finished value in its place: the result itself, the end of the open list, or the open
    // record's last entry, whose key has just arrived.
    bool Add(Data value) {
        if (m_open.empty())
            m_result = std::move(value);
        else if (m_open.back().IsList())
            m_open.back().AsList().push_back(std::move(value));
        else
            m_open.back().AsRecord().back().Value = std::move(value);
        return true;
    }

    bool Open(Data container) {
        // Checked before the push, so 128 containers may be open at once and the 129th throws.
        if (m_open.size() == MaxDepth)
            throw DataError(fmt::format("nested more than {} levels deep", MaxDepth));
        m_open.push_back(std::move(container));
        return true;
    }

    bool Close() {
        // It must leave the stack before `Add`, which would otherwise see the container as its own
        // parent.
        Data container = std::move(m_open.back());
        m_open.pop_back();
        return Add(std::move(container));
    }

    std::vector<Data> m_open;
    Data m_result;
};

std::string Quoted(const std::string& text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Declared ahead because writing an entry or a list comes back to this overload.
void Append(std::string& json, const Data& data);

void Append(std::string& json, const DataEntry& entry) {
    json += Quoted(entry.Key) + ':';
    Append(json, entry.Value);
}

template <class Element>
void AppendAll(std::string& json, char open, const std::vector<Element>& all, char close) {
    json += open;
    for (const Element& element : all) {
        // The address tells the first element apart even when a later one is equal to it. An empty
        // list never gets here, so `front()` is valid.
        if (&element != &all.front())
            json += ',';
        Append(json, element);
    }
    json += close;
}

// Integers are tested before other numbers, so that a large one keeps all its digits. Infinity and
// NaN have no form in JSON and are written as 0.
void Append(std::string& json, const Data& data) {
    if (data.IsRecord())
        AppendAll(json, '{', data.AsRecord(), '}');
    else if (data.IsList())
        AppendAll(json, '[', data.AsList(), ']');
    else if (data.IsText())
        json += Quoted(data.AsText());
    else if (data.IsInteger())
        json += std::to_string(data.AsInt64());
    else if (data.IsNumber())
        json += fmt::format("{}", std::isfinite(data.AsDouble()) ? data.AsDouble() : 0.0);
    else if (data.IsBool())
        json += data.AsBool() ? "true" : "false";
    else
        json += "null";
}

}  // namespace

Data ParseJson(std::string_view text) {
    // Makes anything but white space and comments after the value an error.
    constexpr bool Strict = true;
    constexpr bool AllowComments = true;
    TreeBuilder builder;
    nlohmann::json::sax_parse(text, &builder, nlohmann::json::input_format_t::json, Strict, AllowComments);
    return builder.TakeResult();
}

std::string ToJson(const Data& data) {
    std::string json;
    Append(json, data);
    return json;
}

}  // namespace hg
