#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/records/Reflection.h"

namespace ZRVorna {

// One transaction of the currency ledger: a change of a currency balance or of an item count.
struct Mutation {
    enum class ObjectType : std::int32_t { BANK = 0, INVENTORY = 1 };

    // Also the suffix of the record's preferences key.
    std::int32_t mutationIndex = 0;
    std::int32_t amount = 0;
    std::string type;
    std::string description;
    ObjectType objectType = ObjectType::BANK;
    // The currency code or the item code.
    std::string objectKey;

    ZR_FIELDS(mutationIndex, amount, type, description, objectType, objectKey)

    // The stored form: one JSON object with the fields as members in declaration order.
    [[nodiscard]] std::string ToJson() const;
    // The record of a stored text, members matched by field name; nothing when the text is not a
    // JSON object or a member holds a value of the wrong kind.
    [[nodiscard]] static std::optional<Mutation> FromJson(std::string_view text);
};

}  // namespace ZRVorna
