/*
 * Checks how the manager chooses a language table, when a newer version replaces it, and how texts
 * and lists are looked up by dotted key. A test writes table resources through m_tables, then
 * calls SetCurrentLanguage or ReadLanguageFile, which read them on demand, and compares the
 * answers. A table therefore has to be written before the call that is to find it. A failed lookup
 * is expected to give KEY_NOT_FOUND, an empty list or a count of 0, and several tests also look
 * for the logged reason.
 */
#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/base/Debugging/SharedSystems.h"
#include "sdk/services/Localisation/LocalisationManager.h"
#include "tests/sdk/services/Localisation/LocalisationTables.h"
#include "tests/support/EngineTest.h"
#include "tests/support/SdkLogCapture.h"
#include "tests/support/TempFolder.h"

namespace ZRLocalisation::Localisation {
namespace {

// The view names a whole literal, so its data is a terminated text.
constexpr const char* KEY_NOT_FOUND = LocalisationManager::KEY_NOT_FOUND.data();

class LocalisationManagerTest : public zrtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Gives the debugger its system names before any test makes the manager log, since the
        // expected log lines carry such a name, as in "DEFAULT ERROR".
        ZRCore::Debugging::Debugger::Init(SharedSystems::NAMES);
    }

    zrtest::LocalisationTables m_tables;
    zrtest::SdkLogCapture m_sdkLog;
    // Declared last and so destroyed first, while the log capture and the table folder still
    // exist.
    LocalisationManager m_manager;
};

// One row of the fallback test: the tables that exist, the language asked for, and the language
// and texts that must result.
struct LanguageChoice {
    const char* name;
    std::vector<std::string> tables;  // resource ids, each table registered under its own id
    std::string deviceLanguage;
    std::string currentId;
    std::string currentTable;  // whose texts answer; KEY_NOT_FOUND for none
};

void PrintTo(const LanguageChoice& choice, std::ostream* out) { *out << choice.name; }

class LocalisationLanguageChoiceTest : public LocalisationManagerTest,
                                       public testing::WithParamInterface<LanguageChoice> {};

TEST_P(LocalisationLanguageChoiceTest, FallsBackToTheBaseLanguageThenToEnglish) {
    // WriteNamed makes the table answer "Table.Name" with its own id, which shows whose texts are
    // in use and not just which id is reported.
    for (const std::string& table : GetParam().tables) m_tables.WriteNamed(table);

    m_manager.SetCurrentLanguage(GetParam().deviceLanguage);

    EXPECT_EQ(m_manager.GetCurrentLanguage(), GetParam().currentId);
    EXPECT_EQ(m_manager.GetString("Table.Name"), GetParam().currentTable);
}

// For "pt_BR" the order is the table "pt_BR", then "pt" from the part before the "_", then "en".
// With no table at all the language still becomes "en", but lookups give KEY_NOT_FOUND.
INSTANTIATE_TEST_SUITE_P(Languages, LocalisationLanguageChoiceTest,
                         testing::Values(LanguageChoice{"Regional", {"en", "pt", "pt_BR"}, "pt_BR", "pt_BR", "pt_BR"},
                                         LanguageChoice{"Base", {"en", "pt"}, "pt_BR", "pt", "pt"},
                                         LanguageChoice{"English", {"en"}, "pt_BR", "en", "en"},
                                         LanguageChoice{"Script", {"en", "zh_Hant"}, "zh_Hant", "zh_Hant", "zh_Hant"},
                                         // The "_" at the first character leaves no base: the table "" is not tried.
                                         LanguageChoice{"LeadingUnderscore", {"en", ""}, "_BR", "en", "en"},
                                         LanguageChoice{"EmptyLanguage", {"en"}, "", "en", "en"},
                                         LanguageChoice{"NoTableAtAll", {}, "fr_FR", "en", KEY_NOT_FOUND}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LocalisationManagerTest, ATableRegistersUnderItsOwnLocale) {
    m_tables.WriteNamed("en");
    // The resource id "de" and the locale "de_DE" inside the table differ on purpose. Registration
    // goes by the locale, so the file is found and read, yet no table exists under "de".
    m_tables.Write("de", "de_DE", 1, R"({"Table": {"Name": "de_DE"}})");
    m_manager.SetCurrentLanguage("en");

    m_manager.SetCurrentLanguage("de");

    // The reported language is the id that was asked for, even though the texts still come from
    // "en".
    EXPECT_EQ(m_manager.GetCurrentLanguage(), "de");
    EXPECT_TRUE(m_manager.DoLanguageExist("de_DE"));
    EXPECT_FALSE(m_manager.DoLanguageExist("de"));
    EXPECT_EQ(m_manager.GetString("Table.Name"), "en");  // the previous table stays in use
}

TEST_F(LocalisationManagerTest, OnlyAStrictlyGreaterVersionReplacesATable) {
    // The four resources share the locale "en", so they compete for one registration, and the
    // version inside each decides. The resource id plays no part in that.
    m_tables.Write("en", "en", 2, R"({"Word": "two"})");
    m_tables.Write("enSame", "en", 2, R"({"Word": "same"})");
    m_tables.Write("enOlder", "en", 1, R"({"Word": "one"})");
    m_tables.Write("enNewer", "en", 3, R"({"Word": "three"})");
    m_manager.SetCurrentLanguage("en");
    EXPECT_EQ(m_manager.GetCurrentVersion(), 2);

    // Reading the registered resource again is refused like any other equal version: 2 is not
    // greater than 2.
    EXPECT_FALSE(m_manager.ReadLanguageFile("en"));
    EXPECT_FALSE(m_manager.ReadLanguageFile("enSame"));
    EXPECT_FALSE(m_manager.ReadLanguageFile("enOlder"));
    EXPECT_EQ(m_manager.GetString("Word"), "two");

    EXPECT_TRUE(m_manager.ReadLanguageFile("enNewer"));
    // The new texts answer at once, without another SetCurrentLanguage call.
    EXPECT_EQ(m_manager.GetString("Word"), "three");
    EXPECT_EQ(m_manager.GetCurrentVersion(), 3);
}

// The authoring aid writes where the game writes its own resources, and only under a plain id.
TEST_F(LocalisationManagerTest, ASavedTableIsReadBackAndAnIdNamingAnotherPlaceIsRefused) {
    const zrtest::TempFolder data;
    // Redirects the save into the temporary folder, which must outlive the read below. The folder
    // starts empty, so the file count at the end covers just what this test wrote.
    engine::Application::SetPersistentDataPath(data.Path().string());
    EXPECT_TRUE(m_manager.SaveLanguageToFile(R"({"locale": "xx", "version": 1, "text": {"Word": "saved"}})", "xx"));
    EXPECT_TRUE(m_manager.ReadLanguageFile("xx"));
    m_manager.SetCurrentLanguage("xx");
    EXPECT_EQ(m_manager.GetString("Word"), "saved");

    // The ids stand for a step to the parent folder, a subfolder, an empty name and a space. The
    // refusal has to quote the id as given, which tells the four log lines apart.
    for (const char* id : {"../xx", "a/b", "", "x y"}) {
        EXPECT_FALSE(m_manager.SaveLanguageToFile("{}", id)) << '"' << id << '"';
        EXPECT_TRUE(m_sdkLog.Contains(std::string("refused the language id '") + id + "'")) << '"' << id << '"';
    }
    std::size_t files = 0;
    // The recursive iterator visits folders as well as files: three nested folders and one table
    // make 4. A refused id that had still written something would raise the count.
    for ([[maybe_unused]] const auto& entry : std::filesystem::recursive_directory_iterator(data.Path())) ++files;
    EXPECT_EQ(files, 4u) << "Resources, Configs, Localisation and the one table";
}

TEST_F(LocalisationManagerTest, WithoutATableThereIsNoVersionAndNoKey) {
    m_manager.SetCurrentLanguage("en");

    // A missing version is an empty optional, which keeps it distinct from any number a table
    // could hold.
    EXPECT_EQ(m_manager.GetCurrentVersion(), std::nullopt);
    EXPECT_EQ(m_manager.GetString("Generic.GameName"), KEY_NOT_FOUND);
    EXPECT_EQ(m_manager.GetArrayCount(".Tips"), 0);
    EXPECT_FALSE(m_manager.ContainsKey("Generic"));
}

// One table with texts, groups and lists, for the key lookups.
class LocalisationLookupTest : public LocalisationManagerTest {
protected:
    void SetUp() override {
        LocalisationManagerTest::SetUp();
        // The name "L" appears under both A.B and A.C, so a list lookup that used the bare name
        // would mix the two up.
        m_tables.Write("en", "en", 1, R"({
            "Title": "Patrol",
            "Tips": ["tip one"],
            "Empty": [],
            "Generic": {"MoneyFormat": "$#,0", "Names": ["Ann", "Bob"], "Deep": {"Er": "deeper"}},
            "A": {"B": {"L": ["in B"]}, "C": {"L": ["in C"]}}
        })");
        m_manager.SetCurrentLanguage("en");
    }
};

TEST_F(LocalisationLookupTest, TextsAreFoundByTheirWholeDottedPath) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"Title", "Patrol"},
        {"Generic.MoneyFormat", "$#,0"},
        {"Generic.Deep.Er", "deeper"},
        {"Generic", KEY_NOT_FOUND},                // a group
        {"Generic.MoneyFormat.X", KEY_NOT_FOUND},  // a text where a group is needed
        {"Generic.Names", KEY_NOT_FOUND},          // a list
        {"Generic.Missing", KEY_NOT_FOUND},
        {"Missing.Key", KEY_NOT_FOUND},
        {"", KEY_NOT_FOUND},
    };
    // The key is streamed into the failure message because the loop would otherwise not show which
    // pair failed.
    for (const auto& [key, text] : cases) EXPECT_EQ(m_manager.GetString(key), text) << key;
}

TEST_F(LocalisationLookupTest, ListsAreFoundByTheirGroupPathAndName) {
    // A list key is the group path, a ".", and the list name. The top level has an empty path, so
    // its list is ".Tips" and plain "Tips" finds nothing, unlike texts, where "Title" has no
    // leading dot.
    EXPECT_EQ(m_manager.GetArray(".Tips"), std::vector<std::string>{"tip one"});
    EXPECT_EQ(m_manager.GetArray("A.B.L"), std::vector<std::string>{"in B"});
    EXPECT_EQ(m_manager.GetArray("A.C.L"), std::vector<std::string>{"in C"});
    EXPECT_EQ(m_manager.GetArrayCount("Generic.Names"), 2);
    EXPECT_EQ(m_manager.GetArrayEntry("Generic.Names", 1), "Bob");

    EXPECT_TRUE(m_manager.GetArray("Tips").empty());  // without the leading "."
    EXPECT_EQ(m_manager.GetArrayCount("Generic.Missing"), 0);
    EXPECT_EQ(m_manager.GetArrayEntry("Generic.Missing", 0), KEY_NOT_FOUND);
    // A list that exists but is empty must be handled before an index is drawn, since there is no
    // valid one. It gives the same answer as a missing list.
    EXPECT_EQ(m_manager.GetArrayRandomEntry(".Empty"), KEY_NOT_FOUND);
    EXPECT_EQ(m_manager.GetArrayRandomEntry("Generic.Missing"), KEY_NOT_FOUND);
}

TEST_F(LocalisationLookupTest, AnIndexOutsideTheListIsRefused) {
    // "Generic.Names" holds two entries, so 0 and 1 are valid, and -1 and 2 are the nearest values
    // on either side. Each refusal logs once, hence the count of 2.
    for (const int index : {-1, 2}) {
        EXPECT_EQ(m_manager.GetArrayEntry("Generic.Names", index), KEY_NOT_FOUND) << index;
    }
    EXPECT_EQ(m_sdkLog.Count("DEFAULT ERROR :: GetArrayEntry() - index"), 2);
}

TEST_F(LocalisationLookupTest, RandomEntriesComeFromTheList) {
    std::vector<std::string> drawn;
    drawn.reserve(50);
    // If both names are equally likely, 50 draws miss one of them with a chance of about 2 in
    // 2^50, so the checks below do not fail by bad luck.
    for (int draw = 0; draw < 50; ++draw) drawn.push_back(m_manager.GetArrayRandomEntry("Generic.Names"));

    EXPECT_NE(std::ranges::find(drawn, "Ann"), drawn.end());
    EXPECT_NE(std::ranges::find(drawn, "Bob"), drawn.end());
    EXPECT_TRUE(std::ranges::all_of(drawn, [](const std::string& name) { return name == "Ann" || name == "Bob"; }));
}

// ContainsKey does not follow dotted paths and does not see lists, so a false answer does not mean
// that GetString or GetArray would fail.
TEST_F(LocalisationLookupTest, ContainsAsksForATopLevelTextOrGroup) {
    EXPECT_TRUE(m_manager.ContainsKey("Title"));
    EXPECT_TRUE(m_manager.ContainsKey("Generic"));
    EXPECT_FALSE(m_manager.ContainsKey("Generic.MoneyFormat"));
    EXPECT_FALSE(m_manager.ContainsKey("Tips"));
    EXPECT_FALSE(m_manager.ContainsKey("Missing"));
}

// A table file with one defect, what must remain usable of it, and a part of the message that must
// be logged.
struct DamagedTable {
    const char* name;
    std::string content;
    bool registered;
    std::vector<std::pair<std::string, std::string>> texts;  // what is still answered
    const char* logged;
};

void PrintTo(const DamagedTable& table, std::ostream* out) { *out << table.name; }

class LocalisationDamagedTableTest : public LocalisationManagerTest,
                                     public testing::WithParamInterface<DamagedTable> {};

TEST_P(LocalisationDamagedTableTest, IsLoggedAndUsedAsFarAsItWasRead) {
    // The content is written raw, because Write would always add a well-formed locale and version.
    m_tables.WriteFile("en", GetParam().content);

    EXPECT_EQ(m_manager.ReadLanguageFile("en"), GetParam().registered);
    m_manager.SetCurrentLanguage("en");

    for (const auto& [key, text] : GetParam().texts) EXPECT_EQ(m_manager.GetString(key), text) << key;
    EXPECT_TRUE(m_log.Contains(GetParam().logged)) << GetParam().logged;
}

constexpr const char* NOT_JSON = "The text file is not in JSON format, ";
constexpr const char* UNUSABLE = "needs a text \"locale\" and a 32-bit integer \"version\"";

// Without a usable locale and version nothing is registered; 12345678901 is above the 32-bit limit
// of 2147483647. Later defects leave a registered table. A number among texts costs just that
// entry, so "G.B" survives beside "G.N". A number in a list ends the reading: "A" before it is
// kept, while "Z" after it is lost.
INSTANTIATE_TEST_SUITE_P(
    Tables, LocalisationDamagedTableTest,
    testing::Values(
        DamagedTable{"NotJson", R"({"locale": "en", "version": 1, "text": {"A": "a")", false, {}, NOT_JSON},
        DamagedTable{"NoLocale", R"({"version": 1, "text": {"A": "a"}})", false, {}, UNUSABLE},
        DamagedTable{"VersionAsText", R"({"locale": "en", "version": "1", "text": {"A": "a"}})", false, {}, UNUSABLE},
        DamagedTable{"VersionBeyond32Bits",
                     R"({"locale": "en", "version": 12345678901, "text": {"A": "a"}})",
                     false,
                     {},
                     UNUSABLE},
        DamagedTable{"TextNotAnObject", R"({"locale": "en", "version": 1, "text": ["a"]})", true, {}, NOT_JSON},
        DamagedTable{"NumberInText",
                     R"({"locale": "en", "version": 1, "text": {"A": "a", "G": {"B": "b", "N": 5}}})",
                     true,
                     {{"A", "a"}, {"G.B", "b"}},
                     "\"G.N\" is neither"},
        DamagedTable{"NumberInList",
                     R"({"locale": "en", "version": 1, "text": {"A": "a", "L": ["x", 1], "Z": "z"}})",
                     true,
                     {{"A", "a"}, {"Z", KEY_NOT_FOUND}},
                     "the list \".L\" holds a value that is not text"},
        DamagedTable{"DotInName",
                     R"({"locale": "en", "version": 1, "text": {"A.B": "x"}})",
                     true,
                     {{"A.B", KEY_NOT_FOUND}},
                     "holds a \".\""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ZRLocalisation::Localisation
