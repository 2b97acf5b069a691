/*
 * Turns published JSON into a list of definitions and a look-up by field. FromJson parses the
 * text, finds the list and reads each entry, and the constructor then indexes the result by
 * position and resolves each type name once. Reading is all or nothing, whereas a repeated field
 * is only reported. Member names and type names are compared without regard to case, but the
 * look-up of a field is exact.
 */
#include "sdk/analytics/ParameterDefinitions.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <utility>

#include <nlohmann/json.hpp>

#include "sdk/base/Debugging/Debugger.h"

namespace ZRAnalytics::Analytics {

namespace {

// Texts of different lengths are never equal. The casts matter because std::tolower is undefined
// for negative char values, which bytes above 127 can be.
bool SameName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// The member of the name in any case; null when there is none.
const nlohmann::json* Member(const nlohmann::json& object, std::string_view name) {
    // Scans the members because the object's own find is case-sensitive. If names differ only in
    // case, the first in key order wins: "Field" sorts before "field".
    for (auto it = object.begin(); it != object.end(); ++it)
        if (SameName(it.key(), name)) return &it.value();
    return nullptr;
}

// A missing member keeps the definition's default; a member of the wrong kind is no definition.
std::optional<ParameterDefinition> ReadDefinition(const nlohmann::json& entry) {
    if (!entry.is_object()) return std::nullopt;
    ParameterDefinition definition;
    const nlohmann::json* field = Member(entry, "field");
    // The field name is the one required member; unlike the two below, a null here rejects the
    // entry.
    if (!field || !field->is_string()) return std::nullopt;
    definition.field = field->get<std::string>();
    if (const nlohmann::json* dataType = Member(entry, "dataType"); dataType && !dataType->is_null()) {
        if (!dataType->is_string()) return std::nullopt;
        definition.dataType = dataType->get<std::string>();
    }
    if (const nlohmann::json* length = Member(entry, "length"); length && !length->is_null()) {
        // A number written with a fraction, such as 10.0, is a float to the parser and is refused.
        if (!length->is_number_integer()) return std::nullopt;
        const auto value = length->get<std::int64_t>();
        // Checked before the narrowing cast: 2147483648 is one above the maximum and rejects the
        // entry instead of wrapping to a negative length.
        if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
            return std::nullopt;
        definition.length = static_cast<std::int32_t>(value);
    }
    return definition;
}

}  // namespace

ParameterDefinitions::ParameterDefinitions(std::vector<ParameterDefinition> parameters)
    : m_parameters(std::move(parameters)) {
    // A repeated field stays in m_parameters but gets no look-up entry: for a, b, a the list holds
    // three definitions while the look-up maps a to 0 and b to 1.
    for (std::size_t i = 0; i < m_parameters.size(); ++i) {
        const ParameterDefinition& definition = m_parameters[i];
        if (!m_parameterDictionary.emplace(definition.field, Entry{i, DataTypeOf(definition.dataType)}).second)
            ZRCore::Debugging::Debugger::Error("Duplicate field '" + definition.field + "' detected.");
    }
}

// An unknown or empty type name gives NONE and does not reject the definition, so the field is
// still found by the look-up.
ParameterDataType ParameterDefinitions::DataTypeOf(std::string_view dataType) noexcept {
    struct Name {
        std::string_view text;
        ParameterDataType type;
    };
    constexpr Name NAMES[] = {{"boolean", ParameterDataType::BOOLEAN}, {"integer", ParameterDataType::INTEGER},
                              {"bigint", ParameterDataType::INTEGER},  {"timestamp", ParameterDataType::TIMESTAMP},
                              {"double", ParameterDataType::FLOAT},    {"float", ParameterDataType::FLOAT},
                              {"varchar", ParameterDataType::VARCHAR}, {"numeric", ParameterDataType::NUMERIC}};
    for (const Name& name : NAMES)
        if (SameName(dataType, name.text)) return name.type;
    return ParameterDataType::NONE;
}

// Writes failure and message only when it returns nothing; on success both keep what the caller
// had in them.
std::optional<ParameterDefinitions> ParameterDefinitions::FromJson(std::string_view json, ReadFailure& failure,
                                                                   std::string& message) {
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(json);
    } catch (const nlohmann::json::exception& exception) {
        failure = ReadFailure::NOT_JSON;
        message = exception.what();
        return std::nullopt;
    }
    if (!document.is_object()) {
        failure = ReadFailure::NOT_JSON;
        message = "the definitions are not a JSON object";
        return std::nullopt;
    }
    const nlohmann::json* list = Member(document, "parameters");
    if (!list || !list->is_array()) {
        failure = ReadFailure::NO_PARAMETERS;
        message = "no parameters list";
        return std::nullopt;
    }
    std::vector<ParameterDefinition> parameters;
    parameters.reserve(list->size());
    for (const nlohmann::json& entry : *list) {
        std::optional<ParameterDefinition> definition = ReadDefinition(entry);
        // One bad entry discards the whole list, including the definitions already read. An empty
        // list is accepted and gives no definitions.
        if (!definition) {
            failure = ReadFailure::MALFORMED;
            message = "a parameter entry is not a definition: " + entry.dump();
            return std::nullopt;
        }
        parameters.push_back(std::move(*definition));
    }
    return ParameterDefinitions(std::move(parameters));
}

// The pointer refers into m_parameters, so it must not outlive this object's list. Entries hold
// positions and not pointers, which lets a copied object resolve to its own definitions.
ParameterCheck ParameterDefinitions::TryGetParameterDefinition(std::string_view field) const {
    const auto found = m_parameterDictionary.find(field);
    if (found == m_parameterDictionary.end()) return {};
    return {&m_parameters[found->second.position], found->second.dataType};
}

}  // namespace ZRAnalytics::Analytics
