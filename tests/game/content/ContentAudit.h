#pragma once
// The checks the content sweep runs on one loaded record: every resource it refers to by path
// loads, every localisation key it names has an English text, and its file names no member that
// the record does not have (a misspelt member is otherwise ignored without a word). Each finding
// names the record's path and the field, so a failure says what is missing where.

#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/records/RecordJson.h"
#include "platform/engine/records/Reflection.h"
#include "platform/engine/records/ResourceRef.h"
#include "sdk/services/Localisation/LocalisationManager.h"

namespace zrtest::content {

class Findings {
public:
    void Add(std::string finding) { m_lines.push_back(std::move(finding)); }
    [[nodiscard]] bool Empty() const noexcept { return m_lines.empty(); }
    [[nodiscard]] std::string Report() const;

private:
    std::vector<std::string> m_lines;
};

// The shipped English table, read as the game reads it.
class EnglishTable {
public:
    EnglishTable();
    [[nodiscard]] bool Has(std::string_view key) const;

private:
    ZRLocalisation::Localisation::LocalisationManager m_manager;
};

// The record fields whose texts are localisation keys.
[[nodiscard]] bool IsLocalisationKeyField(std::string_view field) noexcept;

// Members of the file that the record, written back, does not have; "$type" names the kind.
void FindUnknownMembers(const nlohmann::json& file, const nlohmann::json& written, const std::string& where,
                        Findings& findings);

// The record file "<path>.json" under the shipped resources as JSON; null when it is missing.
[[nodiscard]] nlohmann::json ReadRecordFile(std::string_view path);

template <typename>
inline constexpr bool IS_RESOURCE_REF = false;
template <typename T>
inline constexpr bool IS_RESOURCE_REF<engine::ResourceRef<T>> = true;

template <typename>
inline constexpr bool IS_VECTOR = false;
template <typename T, typename A>
inline constexpr bool IS_VECTOR<std::vector<T, A>> = true;

// Walks a record's fields, nested records and lists included.
class RecordWalker {
public:
    RecordWalker(std::string origin, const EnglishTable& english, Findings& findings)
        : m_origin(std::move(origin)), m_english(english), m_findings(findings) {}

    template <typename T>
    void Walk(const T& value, const std::string& where, std::string_view field) {
        if constexpr (IS_RESOURCE_REF<T>) {
            if (value && !value.Get())
                m_findings.Add(m_origin + ": " + where + " refers to \"" + value.Path() + "\", which does not exist");
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (IsLocalisationKeyField(field) && !value.empty() && !m_english.Has(value))
                m_findings.Add(m_origin + ": " + where + " names the key \"" + value +
                               "\", which has no English text");
        } else if constexpr (IS_VECTOR<T>) {
            for (std::size_t i = 0; i < value.size(); ++i)
                Walk(value[i], where + "[" + std::to_string(i) + "]", field);
        } else if constexpr (engine::Record<T>) {
            value.ZrVisitFields([&](std::string_view name, const auto& member) {
                Walk(member, where.empty() ? std::string(name) : where + "." + std::string(name), name);
            });
        }
    }

private:
    std::string m_origin;
    const EnglishTable& m_english;
    Findings& m_findings;
};

// Loads the record at the path as Base, as the kind its "$type" names when that is one of Kinds,
// and runs every check on it; a record that does not load is a finding.
template <typename Base, typename... Kinds>
void AuditRecord(const std::string& path, const EnglishTable& english, Findings& findings) {
    const auto record = engine::Resources::Load<Base>(path);
    if (!record) {
        findings.Add(path + ": does not load");
        return;
    }
    RecordWalker walker(path, english, findings);
    nlohmann::json written;
    bool walked = false;
    const auto walkAs = [&]<typename Kind>() {
        const auto* kind = walked ? nullptr : dynamic_cast<const Kind*>(record.get());
        if (!kind) return;
        walker.Walk(*kind, "", "");
        written = engine::RecordJson::Write(*kind);
        walked = true;
    };
    (walkAs.template operator()<Kinds>(), ...);
    walkAs.template operator()<Base>();
    FindUnknownMembers(ReadRecordFile(path), written, path, findings);
}

}  // namespace zrtest::content
