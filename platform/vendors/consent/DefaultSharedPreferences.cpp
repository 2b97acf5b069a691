#include "platform/vendors/consent/DefaultSharedPreferences.h"

#include <functional>
#include <map>
#include <utility>

namespace vendors::consent {
namespace {

std::map<std::string, std::string, std::less<>>& Values() {
    static std::map<std::string, std::string, std::less<>> s_values;
    return s_values;
}

}  // namespace

std::optional<std::string> DefaultSharedPreferences::GetString(std::string_view key) {
    const auto found = Values().find(key);
    if (found == Values().end()) return std::nullopt;
    return found->second;
}

void DefaultSharedPreferences::SetString(std::string_view key, std::string value) {
    Values().insert_or_assign(std::string(key), std::move(value));
}

}  // namespace vendors::consent
