/*
 * Moves data between backend answers and the fields of a concrete object, driven by the key table
 * registered for the object's runtime class. An answer is kept first and parsed either at once or
 * on the first Populate, which GenerateHashTable and GetCacheDependecies trigger themselves.
 * Parsing walks the table and lets each entry's field handler store its value; TryToCast and the
 * number helpers above it turn a value of one kind into another. Clone joins both directions by
 * writing one object to a table and parsing that into the other.
 */
#include "sdk/settings/Requests/ServerObjectBase.h"

#include <charconv>
#include <cmath>
#include <system_error>
#include <typeinfo>
#include <utility>

#include <fmt/format.h>

#include "platform/engine/Exceptions.h"
#include "platform/engine/Overloaded.h"
#include "platform/engine/TypeName.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/base/Debugging/SharedSystems.h"

namespace ZRServer::Requests {

using Server::FieldKind;
using ZRCore::Debugging::Debugger;
using ZRCore::Utils::JsonArray;
using ZRCore::Utils::JsonObject;
using ZRCore::Utils::JsonValue;

namespace {

// The names messages give the kinds: those of the runtime's type codes and collections.
std::string_view KindName(FieldKind kind) noexcept {
    switch (kind) {
        case FieldKind::BOOL:
            return "Boolean";
        case FieldKind::INT32:
            return "Int32";
        case FieldKind::INT64:
            return "Int64";
        case FieldKind::FLOAT:
            return "Single";
        case FieldKind::TEXT:
            return "String";
        case FieldKind::ARRAY:
            return "ArrayList";
        // Both kinds arrive as a JSON object, so messages cannot tell them apart.
        case FieldKind::DICTIONARY:
        case FieldKind::DATA_OBJECT:
            return "Hashtable";
    }
    return "Object";
}

// A double has no FieldKind, so its name is spelled out here; IsNumber does not accept it either.
std::string_view TypeName(const JsonValue& value) noexcept {
    return value.Visit(engine::Overloaded{
        [](std::nullptr_t) { return std::string_view("null"); },
        [](bool) { return KindName(FieldKind::BOOL); },
        [](std::int32_t) { return KindName(FieldKind::INT32); },
        [](std::int64_t) { return KindName(FieldKind::INT64); },
        [](float) { return KindName(FieldKind::FLOAT); },
        [](double) { return std::string_view("Double"); },
        [](const std::string&) { return KindName(FieldKind::TEXT); },
        [](const JsonArray&) { return KindName(FieldKind::ARRAY); },
        [](const JsonObject&) { return KindName(FieldKind::DICTIONARY); },
    });
}

void WarnPrecision(std::string_view from, FieldKind to, std::string_view key) {
    Debugger::Warning(fmt::format("Potential loss of precision. Casting from {} to {} for server object {}", from,
                                  KindName(to), key));
}

[[noreturn]] void ThrowOverflow(FieldKind kind, std::string_view key) {
    throw ZRCore::OverflowException(
        fmt::format("Value was either too large or too small for an {} for server object {}", KindName(kind), key));
}

// The integer as the 32-bit or 64-bit kind; a value outside the kind's range fails the parse.
JsonValue IntegerAs(FieldKind kind, std::int64_t value, std::string_view key) {
    // Callers pass only the two integer kinds. 3000000000 is returned as it is for INT64 but
    // throws for INT32, where the largest value is 2147483647.
    if (kind == FieldKind::INT64) return value;
    if (!std::in_range<std::int32_t>(value)) ThrowOverflow(kind, key);
    return static_cast<std::int32_t>(value);
}

// Halves round to even (the default rounding mode).
JsonValue RoundedAs(FieldKind kind, float value, std::string_view key) {
    // 2.5 gives 2 and 3.5 gives 4. The range test must precede the cast below, because casting a
    // double that does not fit into an int64 is undefined.
    const double rounded = std::nearbyint(static_cast<double>(value));
    // 2^63 is the first double past the 64-bit range; NaN fails every comparison.
    if (!(rounded >= -0x1p63 && rounded < 0x1p63)) ThrowOverflow(kind, key);
    // The second range check is for INT32: 3e9 passes the 64-bit test above and fails here.
    return IntegerAs(kind, static_cast<std::int64_t>(rounded), key);
}

// Callers check IsNumber first; the last handler exists so that the visit covers the remaining
// kinds, and gives an empty text.
std::string NumberText(const JsonValue& number) {
    return number.Visit(engine::Overloaded{
        [](float value) { return fmt::format("{}", value); },
        [](std::int32_t value) { return std::to_string(value); },
        [](std::int64_t value) { return std::to_string(value); },
        [](const auto&) { return std::string(); },
    });
}

[[noreturn]] void ThrowNotANumber(FieldKind kind, std::string_view text, std::string_view key) {
    throw ZRCore::FormatException(
        fmt::format("\"{}\" is not a valid {} for server object {}", text, KindName(kind), key));
}

template <typename Number>
Number ParseEntireText(FieldKind kind, std::string_view text, std::string_view key) {
    Number value{};
    // from_chars reports success after reading just a prefix, so the end position is compared too:
    // "1.5" read as an integer stops at the point and is rejected.
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range) ThrowOverflow(kind, key);
    if (error != std::errc() || stop != text.data() + text.size()) ThrowNotANumber(kind, text, key);
    return value;
}

// A number written as text: blanks around it and a leading "+" allowed, nothing else.
JsonValue ParseNumberText(FieldKind kind, std::string_view text, std::string_view key) {
    constexpr std::string_view BLANKS = " \t\r\n";
    const auto first = text.find_first_not_of(BLANKS);
    // Covers an empty text and one of blanks alone. The throw also guarantees that
    // find_last_not_of below finds a character.
    if (first == std::string_view::npos) ThrowNotANumber(kind, text, key);
    text = text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
    // from_chars takes no leading "+", so " +42 " is cut to "42". In "+-5" the plus stays and
    // makes the parse fail; without that test it would be read as -5.
    if (text.starts_with('+') && !text.substr(1).starts_with('-')) text.remove_prefix(1);
    // Only digits, signs, points and exponents: the float parser would also take "inf" and "nan".
    if (text.find_first_not_of("0123456789+-.eE") != std::string_view::npos) ThrowNotANumber(kind, text, key);
    if (kind == FieldKind::FLOAT) return ParseEntireText<float>(kind, text, key);
    // Integers are read at 64 bits and narrowed afterwards, so "3000000000" for an INT32 field is
    // reported as an overflow, not as a malformed number. Exponents work for floats only: "1e3" is
    // refused here.
    return IntegerAs(kind, ParseEntireText<std::int64_t>(kind, text, key), key);
}

bool IsNumeric(FieldKind kind) noexcept {
    return kind == FieldKind::INT32 || kind == FieldKind::INT64 || kind == FieldKind::FLOAT;
}

}  // namespace

bool ServerObjectBase::IsNewer(const ServerObjectBase*) const { return true; }

void ServerObjectBase::Initialise(std::string) {}

void ServerObjectBase::ParseResponePartial(const JsonObject&, bool) {}

std::string ServerObjectBase::GetObjectID() const { return {}; }

std::vector<std::string> ServerObjectBase::GetCacheDependecies() {
    Populate();
    return {};
}

// The answer is moved into the object before parsing, so that a partial parse can be completed
// later by Populate.
void ServerObjectBase::ParseResponse(JsonObject responseData, bool populateNow) {
    m_responseData = std::move(responseData);
    if (populateNow) {
        ParseResponseInternal(*m_responseData, false);
        // Set after the parse, so an exception skips it and leaves the flag as it was.
        m_populated = true;
    } else {
        ParseResponePartial(*m_responseData, false);
    }
}

void ServerObjectBase::Populate() {
    if (m_populated) return;
    if (m_responseData) ParseResponseInternal(*m_responseData, false);
    // Also set when there is no answer, so an object filled in code counts as populated. The kept
    // answer is not released.
    m_populated = true;
}

JsonObject ServerObjectBase::GenerateHashTable(bool onlyUploadableFields) {
    Populate();
    JsonObject table;
    // typeid of the dereferenced object yields the concrete class, which is the key the tables are
    // registered under.
    const Server::KeyTable* keys = Server::ServerObjectMappings::GetTable(typeid(*this));
    if (keys == nullptr) return table;
    for (const auto& [key, entry] : *keys) {
        if (onlyUploadableFields && !entry.uploadable) continue;
        // The flag is handed on to the field's writer, so it can apply to nested content as well.
        table.Set(key, entry.field->Write(*this, onlyUploadableFields));
    }
    return table;
}

// Only fields with a server key are copied: InventoryGroup::consumable, for one, keeps its old
// value. The source is not const because writing it may first parse its kept answer. This object's
// own kept answer and populated flag are not touched.
void ServerObjectBase::Clone(ServerObjectBase& other) {
    // Across classes the keys differ: a clone would fill the wrong fields from the other's table.
    if (typeid(other) != typeid(*this)) {
        Debugger::Error(fmt::format("Cannot clone a {} into a {}", engine::FullTypeName(typeid(other)),
                                    engine::FullTypeName(typeid(*this))));
        return;
    }
    const JsonObject written = other.GenerateHashTable(false);
    if (const Server::KeyTable* keys = Server::ServerObjectMappings::GetTable(typeid(*this)))
        ParseResponseForKeys(written, *keys, true);
}

// A class without a table is logged and the call returns normally, so the caller still marks the
// object as populated.
void ServerObjectBase::ParseResponseInternal(const JsonObject& responseData, bool initEmptyArrays) {
    const Server::KeyTable* keys = Server::ServerObjectMappings::GetTable(typeid(*this));
    if (keys == nullptr) {
        Debugger::Error("s_map does not contain type: " + engine::FullTypeName(typeid(*this)));
        return;
    }
    ParseResponseForKeys(responseData, *keys, initEmptyArrays);
}

void ServerObjectBase::ParseResponseForKeys(const JsonObject& responseData, const Server::KeyTable& keysToParse,
                                            bool initEmptyArrays) {
    // The loop follows the table, not the answer, so keys the class does not know are ignored
    // without a message.
    for (const auto& [key, entry] : keysToParse) {
        const JsonValue* value = responseData.Find(key);
        if (value == nullptr || value->IsNull()) continue;
        entry.field->Parse(*this, *value, key, initEmptyArrays);
    }
}

// Bools and doubles are excluded, so TryToCast offers no text conversion for them.
bool ServerObjectBase::IsNumber(const JsonValue& value) noexcept {
    return value.Is<std::int32_t>() || value.Is<std::int64_t>() || value.Is<float>();
}

// The target kind is settled first, then the kind found. An empty result means no conversion
// exists, while a conversion that was tried and failed throws.
std::optional<JsonValue> ServerObjectBase::TryToCast(FieldKind expected, const JsonValue& found, std::string_view key) {
    if (expected == FieldKind::TEXT) {
        if (!IsNumber(found)) return std::nullopt;
        Debugger::Error(fmt::format("Types do not match. Casting to a string from a {} for server object {}",
                                    TypeName(found), key));
        return NumberText(found);
    }
    if (!IsNumeric(expected)) return std::nullopt;
    if (const auto* text = found.As<std::string>()) {
        Debugger::Error(fmt::format("Types do not match. Casting from a string to a {} for server object {}",
                                    KindName(expected), key));
        return ParseNumberText(expected, *text, key);
    }
    if (const auto* number = found.As<float>()) {
        if (expected == FieldKind::FLOAT) return found;
        WarnPrecision(TypeName(found), expected, key);
        return RoundedAs(expected, *number, key);
    }
    if (const auto* number = found.As<std::int32_t>()) {
        // Not logged, although a float holds integers exactly only up to 16777216: 16777217
        // becomes 16777216.
        if (expected == FieldKind::FLOAT) return static_cast<float>(*number);
        return IntegerAs(expected, *number, key);
    }
    if (const auto* number = found.As<std::int64_t>()) {
        // The warning precedes the range check, so an int64 of 3000000000 for an INT32 field logs
        // first and then throws.
        if (expected != FieldKind::INT64) WarnPrecision(TypeName(found), expected, key);
        if (expected == FieldKind::FLOAT) return static_cast<float>(*number);
        return IntegerAs(expected, *number, key);
    }
    // Reached by null, bools, doubles, arrays and objects when a number is expected.
    return std::nullopt;
}

// Only logs; GetValue returns null after it, which leaves the decision to its caller.
void ServerObjectBase::LogKindMismatch(const JsonValue& value, FieldKind requested, std::string_view key) {
    Debugger::Error(fmt::format("Type mismatch for server object {}: found a {} but expecting a {}", key,
                                TypeName(value), KindName(requested)));
}

void ServerObjectBase::LogDictionaryMismatch(const JsonValue& value, FieldKind expected, std::string_view key) {
    Debugger::Warning(fmt::format("Types do not match! Found a {} but expecting a {} for server object {}",
                                  TypeName(value), KindName(expected), key),
                      SharedSystems::SERVER_OBJECT);
}

}  // namespace ZRServer::Requests
