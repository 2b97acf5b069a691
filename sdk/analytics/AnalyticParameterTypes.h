#pragma once
// The parameter classes of analytics events. A parameter class is the compile-time handle by which
// code sets and reads a value on an event (BaseSchema::SetDictValue / GetDictValue): its Name is the
// key under which the value travels, its Type the value type the key is declared with.
//
// The named parameters are generated at build time from ParameterCatalogue.csv into
// generated/AnalyticParameterCatalogue.h (included at the end); the five numbered slots of the generic event
// are the GenericParameter templates below. GetParameterType<T>() is the one instance of each class.

#include <algorithm>
#include <atomic>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "sdk/base/Json/JsonKey.h"

namespace ZRAnalytics::Analytics {

// The declared value types; OTHER stands for any type the catalogue does not use.
enum class ParameterValueType : std::int32_t { INT32, INT64, FLOAT32, FLOAT64, TEXT, BOOL, OTHER };

template <typename T>
[[nodiscard]] constexpr ParameterValueType ValueTypeOf() noexcept {
    if constexpr (std::same_as<T, std::int32_t>) return ParameterValueType::INT32;
    else if constexpr (std::same_as<T, std::int64_t>) return ParameterValueType::INT64;
    else if constexpr (std::same_as<T, float>) return ParameterValueType::FLOAT32;
    else if constexpr (std::same_as<T, double>) return ParameterValueType::FLOAT64;
    else if constexpr (std::same_as<T, std::string>) return ParameterValueType::TEXT;
    else if constexpr (std::same_as<T, bool>) return ParameterValueType::BOOL;
    else return ParameterValueType::OTHER;
}

namespace AnalyticParameterTypes {

class BaseParameterType {
public:
    BaseParameterType() noexcept : m_ordinal(s_instances.fetch_add(1, std::memory_order_relaxed)) {}
    BaseParameterType(const BaseParameterType&) = delete;
    BaseParameterType& operator=(const BaseParameterType&) = delete;
    virtual ~BaseParameterType() = default;

    [[nodiscard]] virtual std::string_view Name() const noexcept = 0;
    // The name as an event's table holds it.
    [[nodiscard]] virtual ZRCore::Utils::JsonKey Key() const = 0;
    [[nodiscard]] virtual ParameterValueType Type() const noexcept = 0;
    // A number of this instance's own, counted from 0 in the order instances are made: a position
    // in tables kept per parameter.
    [[nodiscard]] std::size_t Ordinal() const noexcept { return m_ordinal; }

private:
    static inline std::atomic<std::size_t> s_instances{0};
    std::size_t m_ordinal;
};

// A key text usable as a template argument.
template <std::size_t N>
struct ParameterKey {
    constexpr ParameterKey(const char (&text)[N]) noexcept { std::copy_n(text, N, chars); }  // NOLINT: implicit by design
    [[nodiscard]] constexpr std::string_view View() const noexcept { return {chars, N - 1}; }
    char chars[N]{};
};

// A parameter of the catalogue: a constant key and a declared value type.
template <ParameterKey KEY, typename T>
class NamedParameter final : public BaseParameterType {
public:
    using Value = T;
    static constexpr std::string_view NAME = KEY.View();

    [[nodiscard]] std::string_view Name() const noexcept override { return NAME; }
    // The constant name itself, not a copy: it lives as long as the program.
    [[nodiscard]] ZRCore::Utils::JsonKey Key() const override { return ZRCore::Utils::JsonKey::Static(NAME); }
    [[nodiscard]] ParameterValueType Type() const noexcept override { return ValueTypeOf<T>(); }
};

// A numbered slot of the generic event: "generic_" + type word + "_" + index. The type word of a
// type other than the four is spelled "unkown": the analytics tables use that spelling.
template <typename T, int INDEX>
class GenericParameter final : public BaseParameterType {
public:
    using Value = T;

    [[nodiscard]] static constexpr std::string_view TypeWord() noexcept {
        if constexpr (std::same_as<T, std::int32_t>) return "int";
        else if constexpr (std::same_as<T, std::string>) return "string";
        else if constexpr (std::same_as<T, float>) return "float";
        else if constexpr (std::same_as<T, bool>) return "bool";
        else return "unkown";
    }

    [[nodiscard]] std::string_view Name() const noexcept override { return m_name; }
    // A copy: the name is made at run time, and a table may outlive it at exit.
    [[nodiscard]] ZRCore::Utils::JsonKey Key() const override { return m_name; }
    [[nodiscard]] ParameterValueType Type() const noexcept override { return ValueTypeOf<T>(); }

private:
    std::string m_name = "generic_" + std::string(TypeWord()) + "_" + std::to_string(INDEX);
};

template <typename T>
using GenericParameter0 = GenericParameter<T, 0>;
template <typename T>
using GenericParameter1 = GenericParameter<T, 1>;
template <typename T>
using GenericParameter2 = GenericParameter<T, 2>;
template <typename T>
using GenericParameter3 = GenericParameter<T, 3>;
template <typename T>
using GenericParameter4 = GenericParameter<T, 4>;

// The one instance of a parameter class, made on first use.
template <std::derived_from<BaseParameterType> T>
[[nodiscard]] const T& GetParameterType() {
    static const T s_instance;
    return s_instance;
}

}  // namespace AnalyticParameterTypes
}  // namespace ZRAnalytics::Analytics

#include "generated/AnalyticParameterCatalogue.h"
