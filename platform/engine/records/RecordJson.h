#pragma once
// JSON for records: writing, reading from defaults, and the overlay of a record from a JSON text
// by field name (members absent from the text keep their values).
//
// Every field type goes through a JsonAdapter<T> specialisation with
//     static nlohmann::json Write(const T&);
//     static void Overlay(T& field, const nlohmann::json& json, JsonOverlay& overlay);
// Reading is an overlay onto a default value, so an adapter needs only these two. The adapters
// below cover bool, integers, float, double, std::string, enums (as their underlying number, as
// the engine writes them), std::vector, std::map from text (as an object), records (ZR_FIELDS),
// the glm vectors, Quaternion, Color ({"r","g","b","a"}) and AnimationCurve ({"keys": [{"time",
// "value","inTangent","outTangent"}], "preWrapMode", "postWrapMode"}); other types add a
// specialisation (ResourceRef.h does).
//
// Overlay rules: unknown members are ignored; nested records, Vector2..4 and Quaternion overlay
// member by member; arrays (std::vector) and dictionaries (std::map) are replaced whole, each
// element starting from its type's defaults; a value of the wrong kind leaves its field unchanged
// and adds a warning naming the field path ("m_areas[2].m_speed: expected a number, found \"fast\"").
// A text that nests deeper than BoundedJson::MAX_DEPTH does not parse.

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "platform/engine/maths/AnimationCurve.h"
#include "platform/engine/maths/Color.h"
#include "platform/engine/records/Reflection.h"

namespace engine {

// Specialised per field type; the primary template is empty so that JsonField reads "no adapter".
template <typename T>
struct JsonAdapter {};

// One overlay pass: the path of the field being overlaid and the warnings so far.
class JsonOverlay {
public:
    template <typename T>
    void Apply(T& field, const nlohmann::json& json) {
        JsonAdapter<T>::Overlay(field, json, *this);
    }
    template <typename T>
    void Member(T& field, const nlohmann::json& json, std::string_view name) {
        const std::size_t mark = EnterMember(name);
        Apply(field, json);
        Leave(mark);
    }
    template <typename T>
    void Element(T& field, const nlohmann::json& json, std::size_t index) {
        const std::size_t mark = EnterElement(index);
        Apply(field, json);
        Leave(mark);
    }

    // Records a problem with the current field: "<path>: <problem>".
    void Warn(std::string_view problem);
    // The current field keeps its value because the JSON holds something else.
    void WrongKind(std::string_view expected, const nlohmann::json& found);

    [[nodiscard]] std::vector<std::string> TakeWarnings() noexcept { return std::move(m_warnings); }

private:
    std::size_t EnterMember(std::string_view name);
    std::size_t EnterElement(std::size_t index);
    void Leave(std::size_t mark) noexcept { m_path.resize(mark); }

    std::string m_path;
    std::vector<std::string> m_warnings;
};

template <typename T>
concept JsonField = requires(const T& in, T& out, const nlohmann::json& json, JsonOverlay& overlay) {
    { JsonAdapter<T>::Write(in) } -> std::same_as<nlohmann::json>;
    JsonAdapter<T>::Overlay(out, json, overlay);
};

struct OverlayResult {
    bool ok = true;     // false when the text did not parse; nothing was changed then
    std::string error;  // why it did not parse
    std::vector<std::string> warnings;
};

struct ParsedJson {
    nlohmann::json value;
    std::string error;  // empty when the text parsed
    [[nodiscard]] bool ok() const noexcept { return error.empty(); }
};

class RecordJson {
public:
    template <JsonField T>
    [[nodiscard]] static nlohmann::json Write(const T& value) {
        return JsonAdapter<T>::Write(value);
    }
    template <JsonField T>
    [[nodiscard]] static std::string ToText(const T& value, bool pretty = false) {
        // Invalid UTF-8 in a text field is written as U+FFFD rather than thrown.
        return Write(value).dump(pretty ? 4 : -1, ' ', false, nlohmann::json::error_handler_t::replace);
    }

    // A value from T's defaults overlaid from the JSON. Warnings are dropped; overlay a default
    // value to see them.
    template <JsonField T>
    [[nodiscard]] static T Read(const nlohmann::json& json) {
        T value{};
        JsonOverlay overlay;
        overlay.Apply(value, json);
        return value;
    }

    // A JSON value only: a text literal converts to json as readily as to std::string_view.
    template <JsonField T, std::same_as<nlohmann::json> Json>
    static OverlayResult Overlay(T& value, const Json& json) {
        JsonOverlay overlay;
        overlay.Apply(value, json);
        return {true, {}, overlay.TakeWarnings()};
    }
    // The record is touched only once the whole text has parsed.
    template <JsonField T>
    static OverlayResult Overlay(T& value, std::string_view jsonText) {
        const ParsedJson parsed = Parse(jsonText);
        if (!parsed.ok()) return {false, parsed.error, {}};
        return Overlay(value, parsed.value);
    }

    [[nodiscard]] static ParsedJson Parse(std::string_view text);
};

// A type written as a JSON object of named members. Members::Visit(value, visitor) calls
// visitor(name, member) for each member, const or not as the value is.
template <typename T, typename Members>
struct JsonObjectAdapter {
    static nlohmann::json Write(const T& value) {
        auto object = nlohmann::json::object();
        Members::Visit(value, [&object](std::string_view name, const auto& member) {
            object[std::string(name)] = RecordJson::Write(member);
        });
        return object;
    }
    static void Overlay(T& value, const nlohmann::json& json, JsonOverlay& overlay) {
        if (!json.is_object()) return overlay.WrongKind("an object", json);
        Members::Visit(value, [&json, &overlay](std::string_view name, auto& member) {
            if (const auto found = json.find(name); found != json.end()) overlay.Member(member, *found, name);
        });
    }
};

namespace detail {

// The double whose shortest text is the shortest text of `value` (0.1f gives 0.1, not
// 0.10000000149011612), so that the written JSON shows floats as they were typed.
[[nodiscard]] double WithShortestText(float value) noexcept;

template <std::integral T, std::integral From>
[[nodiscard]] std::optional<T> Narrow(From value) noexcept {
    if (std::in_range<T>(value)) return static_cast<T>(value);
    return std::nullopt;
}

// The JSON number as a T when it is integral (3 or 3.0) and in T's range.
template <std::integral T>
[[nodiscard]] std::optional<T> ExactInteger(const nlohmann::json& json) {
    if (json.is_number_unsigned()) return Narrow<T>(json.get<std::uint64_t>());
    if (json.is_number_integer()) return Narrow<T>(json.get<std::int64_t>());
    if (!json.is_number_float()) return std::nullopt;
    const double number = json.get<double>();
    if (std::trunc(number) != number) return std::nullopt;
    // Through the 64-bit type that holds it exactly; beyond both it is out of every range.
    if (number >= -0x1p63 && number < 0x1p63) return Narrow<T>(static_cast<std::int64_t>(number));
    if (number >= 0 && number < 0x1p64) return Narrow<T>(static_cast<std::uint64_t>(number));
    return std::nullopt;
}

struct RecordFields {
    static void Visit(auto& record, auto&& visitor) { record.ZrVisitFields(visitor); }
};
struct VectorComponents {
    static void Visit(auto& vector, auto&& visitor) {
        constexpr std::string_view names[] = {"x", "y", "z", "w"};
        for (glm::length_t i = 0; i < vector.length(); ++i) visitor(names[i], vector[i]);
    }
};
// By name, not index: glm may store a quaternion w first.
struct QuaternionComponents {
    static void Visit(auto& rotation, auto&& visitor) {
        visitor("x", rotation.x);
        visitor("y", rotation.y);
        visitor("z", rotation.z);
        visitor("w", rotation.w);
    }
};
struct ColorChannels {
    static void Visit(auto& color, auto&& visitor) {
        visitor("r", color.r);
        visitor("g", color.g);
        visitor("b", color.b);
        visitor("a", color.a);
    }
};
struct KeyframeMembers {
    static void Visit(auto& key, auto&& visitor) {
        visitor("time", key.time);
        visitor("value", key.value);
        visitor("inTangent", key.inTangent);
        visitor("outTangent", key.outTangent);
    }
};
}  // namespace detail

// Values nlohmann-json holds as they are.
template <typename T>
    requires std::same_as<T, bool> || std::same_as<T, std::string>
struct JsonAdapter<T> {
    static nlohmann::json Write(const T& value) { return value; }
    static void Overlay(T& field, const nlohmann::json& json, JsonOverlay& overlay) {
        constexpr bool boolean = std::same_as<T, bool>;
        if (boolean ? json.is_boolean() : json.is_string())
            field = json.get<T>();
        else
            overlay.WrongKind(boolean ? "a boolean" : "a string", json);
    }
};

template <typename T>
    requires std::integral<T> && (!std::same_as<T, bool>)
struct JsonAdapter<T> {
    static nlohmann::json Write(T value) { return value; }
    static void Overlay(T& field, const nlohmann::json& json, JsonOverlay& overlay) {
        if (const auto value = detail::ExactInteger<T>(json)) {
            field = *value;
            return;
        }
        using Limits = std::numeric_limits<T>;
        overlay.WrongKind(fmt::format("an integer in [{}, {}]", +Limits::min(), +Limits::max()), json);
    }
};

template <typename T>
    requires std::same_as<T, float> || std::same_as<T, double>
struct JsonAdapter<T> {
    static nlohmann::json Write(T value) {
        if constexpr (std::same_as<T, float>)
            return detail::WithShortestText(value);
        else
            return value;
    }
    static void Overlay(T& field, const nlohmann::json& json, JsonOverlay& overlay) {
        if (!json.is_number()) return overlay.WrongKind("a number", json);
        const double value = json.get<double>();
        if constexpr (std::same_as<T, float>) {
            // The largest float plus half its last unit: from there on a number rounds to infinity.
            constexpr double limit = 0x1.ffffffp127;
            if (std::abs(value) >= limit) return overlay.WrongKind("a number in the range of a float", json);
            // Just above the largest float ("3.4028235e38") is still the largest float.
            constexpr double largest = std::numeric_limits<float>::max();
            field = static_cast<float>(std::clamp(value, -largest, largest));
        } else {
            field = value;
        }
    }
};

template <typename T>
    requires std::is_enum_v<T>
struct JsonAdapter<T> {
    using Underlying = std::underlying_type_t<T>;
    static nlohmann::json Write(T value) { return RecordJson::Write(static_cast<Underlying>(value)); }
    static void Overlay(T& field, const nlohmann::json& json, JsonOverlay& overlay) {
        auto raw = static_cast<Underlying>(field);
        JsonAdapter<Underlying>::Overlay(raw, json, overlay);
        field = static_cast<T>(raw);
    }
};

template <JsonField T, typename Allocator>
struct JsonAdapter<std::vector<T, Allocator>> {
    static nlohmann::json Write(const std::vector<T, Allocator>& values) {
        auto array = nlohmann::json::array();
        for (const auto& value : values) array.push_back(RecordJson::Write(value));
        return array;
    }
    static void Overlay(std::vector<T, Allocator>& field, const nlohmann::json& json, JsonOverlay& overlay) {
        if (!json.is_array()) return overlay.WrongKind("an array", json);
        std::vector<T, Allocator> replaced;
        replaced.reserve(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            T element{};
            overlay.Element(element, json[i], i);
            replaced.push_back(std::move(element));
        }
        field = std::move(replaced);
    }
};

template <JsonField T, typename Compare, typename Allocator>
struct JsonAdapter<std::map<std::string, T, Compare, Allocator>> {
    using Dictionary = std::map<std::string, T, Compare, Allocator>;
    static nlohmann::json Write(const Dictionary& values) {
        auto object = nlohmann::json::object();
        for (const auto& [name, value] : values) object[name] = RecordJson::Write(value);
        return object;
    }
    static void Overlay(Dictionary& field, const nlohmann::json& json, JsonOverlay& overlay) {
        if (!json.is_object()) return overlay.WrongKind("an object", json);
        Dictionary replaced;
        for (const auto& [name, value] : json.items()) {
            T element{};
            overlay.Member(element, value, name);
            replaced.emplace(name, std::move(element));
        }
        field = std::move(replaced);
    }
};

template <Record T>
struct JsonAdapter<T> : JsonObjectAdapter<T, detail::RecordFields> {};

template <glm::length_t L, typename T, glm::qualifier Q>
struct JsonAdapter<glm::vec<L, T, Q>> : JsonObjectAdapter<glm::vec<L, T, Q>, detail::VectorComponents> {};

template <typename T, glm::qualifier Q>
struct JsonAdapter<glm::qua<T, Q>> : JsonObjectAdapter<glm::qua<T, Q>, detail::QuaternionComponents> {};

template <>
struct JsonAdapter<Color> : JsonObjectAdapter<Color, detail::ColorChannels> {};

template <>
struct JsonAdapter<Keyframe> : JsonObjectAdapter<Keyframe, detail::KeyframeMembers> {};

// The keys as an array (replaced whole, kept in time order by the curve) and the wrap modes.
template <>
struct JsonAdapter<AnimationCurve> {
    static nlohmann::json Write(const AnimationCurve& curve);
    static void Overlay(AnimationCurve& curve, const nlohmann::json& json, JsonOverlay& overlay);
};

}  // namespace engine
