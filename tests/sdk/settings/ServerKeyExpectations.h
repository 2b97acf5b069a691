#pragma once
// Expectations on the key tables of backend data objects. A server key that differs from its field
// name fills the field it names and writes back under the same key, and a member spelt with the
// field name instead is no key at all.

#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "sdk/base/Json/JsonSerializer.h"
#include "sdk/base/Json/JsonValue.h"
#include "sdk/settings/Server/ServerObjectMappings.h"

namespace zrtest {

struct RemappedKey {
    std::string serverKey;
    std::string fieldName;
    // Written back exactly: a nested object's value is its whole written table (see Written).
    ZRCore::Utils::JsonValue value;
};

// The written table of a default T with some members replaced.
template <typename T>
[[nodiscard]] ZRCore::Utils::JsonObject Written(std::vector<ZRCore::Utils::JsonMember> members = {}) {
    T object;
    ZRCore::Utils::JsonObject table = object.GenerateHashTable(false);
    for (auto& member : members) table.Set(std::move(member.key), std::move(member.value));
    return table;
}

// The server keys of T in table order (the first T built makes the table).
template <typename T>
[[nodiscard]] std::vector<std::string> KeysOf() {
    [[maybe_unused]] const T object;
    return ZRServer::Server::ServerObjectMappings::GetKeys(typeid(T));
}

struct KeyOrder {
    const char* className;
    std::function<std::vector<std::string>()> keys;  // KeysOf<the class>
    std::vector<std::string> expected;
};

inline void ExpectKeyOrders(const std::vector<KeyOrder>& orders) {
    for (const KeyOrder& order : orders) EXPECT_EQ(order.keys(), order.expected) << order.className;
}

template <typename T>
void ExpectRemappedKeys(const std::vector<RemappedKey>& keys) {
    using ZRCore::Utils::JsonObject;
    using ZRCore::Utils::JsonSerializer;
    SCOPED_TRACE(typeid(T).name());
    T parsed;  // builds the key table
    JsonObject byServerKey;
    JsonObject byFieldName;
    for (const auto& key : keys) {
        const auto* field = ZRServer::Server::ServerObjectMappings::GetValue(typeid(T), key.serverKey);
        ASSERT_NE(field, nullptr) << key.serverKey;
        EXPECT_EQ(field->Name(), key.fieldName) << key.serverKey;
        byServerKey.Set(key.serverKey, key.value);
        byFieldName.Set(key.fieldName, key.value);
    }

    parsed.ParseResponse(byServerKey, true);
    const JsonObject written = parsed.GenerateHashTable(false);
    for (const auto& key : keys) {
        const auto* value = written.Find(key.serverKey);
        ASSERT_NE(value, nullptr) << key.serverKey;
        EXPECT_EQ(*value, key.value) << key.serverKey << ": " << JsonSerializer::JsonEncode(*value).value_or("");
        EXPECT_FALSE(written.Contains(key.fieldName)) << key.fieldName;
    }

    T ignoring;
    ignoring.ParseResponse(byFieldName, true);
    EXPECT_EQ(ignoring.GenerateHashTable(false), Written<T>());
}

}  // namespace zrtest
