#pragma once

#include <optional>
#include <string>

#include "sdk/analytics/BaseSchema.h"

namespace ZRAnalytics::Analytics::AdSchemaValues {

// The ad events send a text only when it is not empty and a number only when it is present.
template <typename TParam>
void SetWhenNotEmpty(BaseSchema& schema, const std::optional<std::string>& text) {
    if (text && !text->empty()) schema.SetDictValue<TParam>(*text);
}

template <typename TParam, typename TNumber>
void SetWhenPresent(BaseSchema& schema, std::optional<TNumber> number) {
    if (number) schema.SetDictValue<TParam>(*number);
}

}  // namespace ZRAnalytics::Analytics::AdSchemaValues
