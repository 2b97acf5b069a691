#pragma once
// One loaded localisation table: its language id ("locale"), its version, the texts by dotted key
// and the lists by list key.
//
// The table's JSON: {"locale": text, "version": 32-bit integer, "text": {...}}. Inside "text" a
// member is a text (a leaf), an array of texts (a list) or an object (a group, whose members
// follow the same rules); member names hold no ".". A leaf's key is the names on its path joined
// by "." ("PopUpSettings.AdPreferences"); a list's key is its group's path, ".", and its name
// ("Generic.Names", or ".Tips" directly under "text").

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sdk/base/Json/JsonValue.h"

namespace ZRLocalisation::Localisation {

class LocalisedLanguage {
public:
    using TextTable = std::map<std::string, std::string, std::less<>>;
    using ListTable = std::map<std::string, std::vector<std::string>, std::less<>>;

    LocalisedLanguage(std::string id, std::int32_t version) : m_id(std::move(id)), m_version(version) {}

    // Reads a table's JSON text, naming `source` in what it logs to the engine's console. Nothing,
    // logged, without a text "locale" and a 32-bit "version". A "text" that is not an object, or
    // that holds a value of another kind, is logged and the table keeps what was read before it.
    [[nodiscard]] static std::optional<LocalisedLanguage> Read(std::string_view json, std::string_view source);

    [[nodiscard]] const std::string& ID() const noexcept { return m_id; }
    [[nodiscard]] std::int32_t Version() const noexcept { return m_version; }
    // Every text by its dotted key.
    [[nodiscard]] const TextTable& Strings() const noexcept { return m_strings; }
    [[nodiscard]] const ListTable& Arrays() const noexcept { return m_arrays; }
    // Whether "text" has a text or group of that name itself (lists do not count).
    [[nodiscard]] bool HasTopLevelMember(std::string_view name) const { return m_topLevelMembers.contains(name); }

private:
    // Adds the members of one group; the description of the first one that cannot be read, if any.
    [[nodiscard]] std::optional<std::string> ReadGroup(const ZRCore::Utils::JsonObject& group, const std::string& path);

    std::string m_id;
    std::int32_t m_version;
    TextTable m_strings;
    ListTable m_arrays;
    std::set<std::string, std::less<>> m_topLevelMembers;
};

}  // namespace ZRLocalisation::Localisation
