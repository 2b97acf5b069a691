#pragma once
// The typed parse and write of one field kind, in the three places a value can stand: a field of
// an object, an element of an array, a value of a dictionary. The field kinds are bool, int32_t,
// int64_t, float, std::string, std::vector of a kind, std::map from text to a kind, and data
// objects held by value. An unsupported kind does not compile.
//
// "None" is held as the empty value: an empty text, an empty array, a default nested object.

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/Exceptions.h"
#include "sdk/base/Json/JsonValue.h"
#include "sdk/settings/Requests/ServerObjectBase.h"

namespace ZRServer::Server {

template <typename T>
concept ScalarFieldType = std::same_as<T, bool> || std::same_as<T, std::int32_t> || std::same_as<T, std::int64_t> ||
    std::same_as<T, float> || std::same_as<T, std::string>;

template <typename T>
concept DataObjectType = std::derived_from<T, Requests::ServerObjectBase>;

namespace detail {
// An array element or nested list that is not what the array holds fails the whole parse.
[[noreturn]] void ThrowWrongElement(std::string_view expected, const ZRCore::Utils::JsonValue& found,
                                    std::string_view key);
}  // namespace detail

template <typename T>
struct ServerFieldCodec;

template <ScalarFieldType T>
struct ServerFieldCodec<T> {
    static constexpr FieldKind KIND = Requests::ServerObjectBase::KindOf<T>();

    static void RegisterNested() noexcept {}

    static void ParseField(T& field, const ZRCore::Utils::JsonValue& value, std::string_view key, bool) {
        if (auto converted = Convert(value, key)) field = std::move(*converted);
    }
    // A null element leaves the slot's default.
    static void ParseElement(T& slot, const ZRCore::Utils::JsonValue& value, std::string_view key, bool) {
        if (!value.IsNull()) ParseField(slot, value, key, false);
    }
    static void ParseMember(std::map<std::string, T>& dictionary, std::string_view name,
                            const ZRCore::Utils::JsonValue& value, std::string_view key) {
        if (value.IsNull()) return;
        if (auto converted = Convert(value, key))
            dictionary[std::string(name)] = std::move(*converted);
        else
            Requests::ServerObjectBase::LogDictionaryMismatch(value, KIND, key);
    }
    [[nodiscard]] static ZRCore::Utils::JsonValue Write(const T& value, bool) { return value; }

private:
    // The value itself when it is of the kind, else its conversion, else nothing.
    [[nodiscard]] static std::optional<T> Convert(const ZRCore::Utils::JsonValue& value, std::string_view key) {
        if (const T* same = value.As<T>()) return *same;
        if (auto cast = Requests::ServerObjectBase::TryToCast(KIND, value, key)) return std::move(*cast->As<T>());
        return std::nullopt;
    }
};

template <typename E>
struct ServerFieldCodec<std::vector<E>> {
    static constexpr FieldKind KIND = FieldKind::ARRAY;

    static void RegisterNested() { ServerFieldCodec<E>::RegisterNested(); }

    // A value other than a list counts as an empty one; an empty list replaces the field only when
    // empty arrays are to be kept.
    static void ParseField(std::vector<E>& field, const ZRCore::Utils::JsonValue& value, std::string_view key,
                           bool initEmptyArrays) {
        const auto* list = Requests::ServerObjectBase::GetValue<ZRCore::Utils::JsonArray>(value, key);
        if (list != nullptr && !list->empty())
            field = Parse(*list, key, initEmptyArrays);
        else if (initEmptyArrays)
            field.clear();
    }
    // An inner list of an array of arrays; a null one stays empty.
    static void ParseElement(std::vector<E>& slot, const ZRCore::Utils::JsonValue& value, std::string_view key,
                             bool initEmptyArrays) {
        if (value.IsNull()) return;
        const auto* list = value.As<ZRCore::Utils::JsonArray>();
        if (list == nullptr) detail::ThrowWrongElement("a list", value, key);
        if (!list->empty() || initEmptyArrays) slot = Parse(*list, key, initEmptyArrays);
    }
    static void ParseMember(std::map<std::string, std::vector<E>>& dictionary, std::string_view name,
                            const ZRCore::Utils::JsonValue& value, std::string_view key) {
        const auto* list = Requests::ServerObjectBase::GetValue<ZRCore::Utils::JsonArray>(value, key);
        dictionary[std::string(name)] = list != nullptr ? Parse(*list, key, true) : std::vector<E>{};
    }
    [[nodiscard]] static ZRCore::Utils::JsonValue Write(std::vector<E>& values, bool onlyUploadableFields) {
        ZRCore::Utils::JsonArray list;
        list.reserve(values.size());
        for (auto& value : values) list.push_back(ServerFieldCodec<E>::Write(value, onlyUploadableFields));
        return list;
    }

private:
    [[nodiscard]] static std::vector<E> Parse(const ZRCore::Utils::JsonArray& list, std::string_view key,
                                              bool initEmptyArrays) {
        std::vector<E> parsed(list.size());
        for (std::size_t i = 0; i < list.size(); ++i)
            ServerFieldCodec<E>::ParseElement(parsed[i], list[i], key, initEmptyArrays);
        return parsed;
    }
};

template <typename V>
struct ServerFieldCodec<std::map<std::string, V>> {
    using Dictionary = std::map<std::string, V>;
    static constexpr FieldKind KIND = FieldKind::DICTIONARY;

    static void RegisterNested() { ServerFieldCodec<V>::RegisterNested(); }

    // Fills the dictionary it holds: entries the answer names are replaced, others stay.
    static void ParseField(Dictionary& field, const ZRCore::Utils::JsonValue& value, std::string_view key, bool) {
        const auto* table = Requests::ServerObjectBase::GetValue<ZRCore::Utils::JsonObject>(value, key);
        if (table == nullptr) return;
        for (const auto& member : *table) ServerFieldCodec<V>::ParseMember(field, member.key, member.value, key);
    }
    static void ParseElement(Dictionary& slot, const ZRCore::Utils::JsonValue& value, std::string_view key, bool) {
        ParseField(slot, value, key, false);
    }
    // A dictionary of dictionaries: the inner one is keyed in messages by its name.
    static void ParseMember(std::map<std::string, Dictionary>& dictionary, std::string_view name,
                            const ZRCore::Utils::JsonValue& value, std::string_view) {
        ParseField(dictionary[std::string(name)], value, name, false);
    }
    [[nodiscard]] static ZRCore::Utils::JsonValue Write(Dictionary& values, bool onlyUploadableFields) {
        ZRCore::Utils::JsonObject table;
        for (auto& [name, value] : values) table.Set(name, ServerFieldCodec<V>::Write(value, onlyUploadableFields));
        return table;
    }
};

template <DataObjectType T>
struct ServerFieldCodec<T> {
    static constexpr FieldKind KIND = FieldKind::DATA_OBJECT;

    // A throw-away object builds the class's key table (and its nested ones) before the outer
    // class's registration goes on; a class that refers to itself has its table already.
    static void RegisterNested() { static_cast<void>(T{}); }

    // A value other than a table counts as an empty one: the object keeps its values.
    static void ParseField(T& field, const ZRCore::Utils::JsonValue& value, std::string_view key, bool) {
        const auto* table = Requests::ServerObjectBase::GetValue<ZRCore::Utils::JsonObject>(value, key);
        field.ParseResponse(table != nullptr ? *table : ZRCore::Utils::JsonObject{}, true);
    }
    // A null element leaves the new object's defaults.
    static void ParseElement(T& slot, const ZRCore::Utils::JsonValue& value, std::string_view key, bool) {
        if (value.IsNull()) return;
        const auto* table = value.As<ZRCore::Utils::JsonObject>();
        if (table == nullptr) detail::ThrowWrongElement("a table", value, key);
        slot.ParseResponse(*table, true);
    }
    static void ParseMember(std::map<std::string, T>& dictionary, std::string_view name,
                            const ZRCore::Utils::JsonValue& value, std::string_view key) {
        ParseField(dictionary[std::string(name)], value, key, false);
    }
    [[nodiscard]] static ZRCore::Utils::JsonValue Write(T& value, bool onlyUploadableFields) {
        return value.GenerateHashTable(onlyUploadableFields);
    }
};

// The field `member` of the class Owner, reached on an object of that class or a class derived from it.
template <typename Owner, typename T>
class MemberField final : public ServerField {
public:
    MemberField(T Owner::*member, std::string_view name) noexcept : m_member(member), m_name(name) {}

    [[nodiscard]] std::string_view Name() const noexcept override { return m_name; }
    [[nodiscard]] FieldKind Kind() const noexcept override { return ServerFieldCodec<T>::KIND; }
    void Parse(Requests::ServerObjectBase& object, const ZRCore::Utils::JsonValue& value, std::string_view key,
               bool initEmptyArrays) const override {
        ServerFieldCodec<T>::ParseField(Field(object), value, key, initEmptyArrays);
    }
    [[nodiscard]] ZRCore::Utils::JsonValue Write(Requests::ServerObjectBase& object,
                                                 bool onlyUploadableFields) const override {
        return ServerFieldCodec<T>::Write(Field(object), onlyUploadableFields);
    }

private:
    // The table of a class is only ever used on objects of that class.
    [[nodiscard]] T& Field(Requests::ServerObjectBase& object) const noexcept {
        return static_cast<Owner&>(object).*m_member;
    }

    T Owner::*m_member;
    std::string_view m_name;
};

}  // namespace ZRServer::Server
