/*
 * Keeps text preferences in one process-wide map and, once a file is named, copies the whole map
 * to it as a JSON object. Lookups read the map alone, while a change updates the map first and
 * then rewrites the file. KeepIn has to run before a lookup that should see stored values.
 */
#include "platform/vendors/consent/DefaultSharedPreferences.h"

#include <functional>
#include <map>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/engine/Debug.h"
#include "platform/os/Files.h"

namespace vendors::consent {
namespace {

using Values = std::map<std::string, std::string, std::less<>>;

Values& TheValues() {
    static Values s_values;
    return s_values;
}

std::optional<std::filesystem::path>& File() {
    static std::optional<std::filesystem::path> s_file;
    return s_file;
}

// A file that gives no text yields an empty map before the warning is reached. Broken JSON does
// not throw: it parses to a value that is no object.
Values Read(const std::filesystem::path& file) {
    const std::optional<std::string> text = platform::Files::ReadAllText(file);
    if (!text) return {};
    const nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
    Values values;
    if (json.is_object())
        for (const auto& [key, value] : json.items())
            if (value.is_string()) values.emplace(key, value.get<std::string>());
    // {"a":"1","b":2} leaves one value for two members, so the sizes differ and the loss is
    // logged.
    if (!json.is_object() || values.size() != json.size())
        engine::Debug::LogWarning("DefaultSharedPreferences: " + file.string() +
                                  " holds values that are not texts of a JSON object; they are dropped");
    return values;
}

}  // namespace

std::optional<std::string> DefaultSharedPreferences::GetString(std::string_view key) {
    const auto found = TheValues().find(key);
    if (found == TheValues().end()) return std::nullopt;
    return found->second;
}

void DefaultSharedPreferences::SetString(std::string_view key, std::string value) {
    TheValues().insert_or_assign(std::string(key), std::move(value));
    // A failed write leaves the new value in the map.
    if (File() && !platform::Files::WriteAllTextAtomic(*File(), nlohmann::json(TheValues()).dump()))
        engine::Debug::LogError("DefaultSharedPreferences: the values could not be written to " + File()->string());
}

void DefaultSharedPreferences::KeepIn(std::optional<std::filesystem::path> file) {
    File() = std::move(file);
    // Replaces what was set in memory before; without a file those values stay.
    if (File()) TheValues() = Read(*File());
}

void DefaultSharedPreferences::HostReset() {
    TheValues().clear();
    File().reset();
}

}  // namespace vendors::consent
