/*
 * Supplies the parts of the content checks that need no templates: joining findings into a report,
 * looking keys up in the English table, and comparing a record's file with the same record written
 * back. A misspelt member shows up because the written form has no such name. Callers hand one
 * Findings object through the checks and print its report at the end.
 */
#include "tests/game/content/ContentAudit.h"

#include <array>
#include <fstream>

#include "platform/engine/Resources.h"
#include "platform/engine/records/RecordTypes.h"

namespace zrtest::content {

namespace {

using ZRLocalisation::Localisation::LocalisationManager;

// The fields of the game's records that hold localisation keys rather than texts.
constexpr std::array<std::string_view, 25> KEY_FIELDS = {
    "crimeDescriptionKey",     "dispatchTextLocalisedKey", "caseSolvedLocalisedKey",  "passBtnTextLocalisedKey",
    "failBtnTxtLocalisedKey",  "failTextLocalisedKey",     "displayText",             "bribeText",
    "rejectedBribeText",       "introKeys",                "unlockTextKey",           "priceFormat",
    "playerChoiceLetGoPatrol", "playerChoiceLetGo",        "playerChoiceFine",        "playerChoiceArrest",
    "politeInstructions",      "firmInstructions",         "threateningInstructions", "m_bribeFlavourTexts",
    "m_ramBadFlavourText",     "m_ramNeutralFlavourText",  "m_ramGoodFlavourText",    "localisationKeys",
    "flavourTextList"};

}  // namespace

std::string Findings::Report() const {
    std::string report;
    for (const auto& line : m_lines) report += line + "\n";
    return report;
}

EnglishTable::EnglishTable() {
    m_manager.ReadLanguageFile(LocalisationManager::DEFAULT_LANGUAGE);
    m_manager.SetCurrentLanguage(LocalisationManager::DEFAULT_LANGUAGE);
}

bool EnglishTable::Has(std::string_view key) const {
    // A key counts as present when it holds a single text or an array with at least one entry.
    return m_manager.GetString(key) != LocalisationManager::KEY_NOT_FOUND || m_manager.GetArrayCount(key) > 0;
}

bool IsLocalisationKeyField(std::string_view field) noexcept {
    for (const auto name : KEY_FIELDS)
        if (name == field) return true;
    return false;
}

void FindUnknownMembers(const nlohmann::json& file, const nlohmann::json& written, const std::string& where,
                        Findings& findings) {
    if (file.is_object() && written.is_object()) {
        for (const auto& [name, value] : file.items()) {
            // This member names the record's kind and is not one of its fields, so it is not
            // compared.
            if (name == engine::RecordTypes::TYPE_KEY) continue;
            const auto match = written.find(name);
            // The place grows with the depth, for example from Levels/C01 to Levels/C01.drivers
            // and then Levels/C01.drivers[0].
            const std::string member = where + "." + name;
            if (match == written.end())
                findings.Add(where + ": the member \"" + name + "\" is not a field of its record");
            else
                FindUnknownMembers(value, *match, member, findings);
        }
    } else if (file.is_array() && written.is_array()) {
        // Elements are compared up to the shorter length. Values whose shapes differ, such as a
        // text against an object, fall through both branches without a finding.
        for (std::size_t i = 0; i < file.size() && i < written.size(); ++i)
            FindUnknownMembers(file[i], written[i], where + "[" + std::to_string(i) + "]", findings);
    }
}

nlohmann::json ReadRecordFile(std::string_view path) {
    std::ifstream file(engine::Resources::Root() / (std::string(path) + ".json"));
    if (!file) return nullptr;
    // Exceptions are turned off, so text that does not parse gives a discarded value, which
    // callers can tell from the null of a missing file.
    return nlohmann::json::parse(file, nullptr, false);
}

}  // namespace zrtest::content
