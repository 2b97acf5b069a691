#pragma once
// Definitions of analytics parameters, as the baked resource and the analytics server publish
// them: {"parameters": [{"field": key, "dataType": type, "length": n}, ...]}. Entry names match
// whatever their case. The look-up keeps the first definition of a field.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace ZRAnalytics::Analytics {

struct ParameterDefinition {
    std::string field;     // the parameter key
    std::string dataType;  // as published; compared after lower-casing
    std::int32_t length = 0;
};

// The data types a definition can name ("integer" and "bigint" admit the same, as do "double" and
// "float"); NONE for any other text.
enum class ParameterDataType : std::uint8_t { BOOLEAN, INTEGER, TIMESTAMP, FLOAT, VARCHAR, NUMERIC, NONE };

// A known field's definition with its data type, read once when the definitions were built rather
// than for every value checked.
struct ParameterCheck {
    const ParameterDefinition* definition = nullptr;  // null: the field has no definition
    ParameterDataType dataType = ParameterDataType::NONE;
};

class ParameterDefinitions {
public:
    // Why a text is not definitions: not JSON (or not an object), no "parameters" list, or a list
    // whose entries are not definitions.
    enum class ReadFailure { NOT_JSON, NO_PARAMETERS, MALFORMED };

    ParameterDefinitions() = default;
    // Builds the look-up at once; a repeated field is reported and the first one kept.
    explicit ParameterDefinitions(std::vector<ParameterDefinition> parameters);

    // The definitions of the JSON form; otherwise nothing, with the failure and the reader's message.
    [[nodiscard]] static std::optional<ParameterDefinitions> FromJson(std::string_view json, ReadFailure& failure,
                                                                      std::string& message);

    // The data type the text names, whatever its case.
    [[nodiscard]] static ParameterDataType DataTypeOf(std::string_view dataType) noexcept;

    [[nodiscard]] ParameterCheck TryGetParameterDefinition(std::string_view field) const;
    [[nodiscard]] const std::vector<ParameterDefinition>& Parameters() const noexcept { return m_parameters; }

private:
    struct TextHash {
        using is_transparent = void;
        [[nodiscard]] std::size_t operator()(std::string_view text) const noexcept {
            return std::hash<std::string_view>{}(text);
        }
    };

    struct Entry {
        std::size_t position;  // in m_parameters
        ParameterDataType dataType;
    };

    std::vector<ParameterDefinition> m_parameters;
    std::unordered_map<std::string, Entry, TextHash, std::equal_to<>> m_parameterDictionary;
};

}  // namespace ZRAnalytics::Analytics
