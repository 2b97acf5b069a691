/*
 * Checks loading through Resources against a temporary assets folder: each test writes JSON or
 * text files, loads them by path without extension, and compares the result with the expected
 * values. The record types declare their fields and type names through macros, which lets the
 * loader fill them and lets a "$type" entry pick a derived type. A log listener tells a silent
 * miss from a warning and from an error. Later tests cover registered templates, texts in the data
 * folder that come before shipped ones, and paths that must be refused before any file is read.
 */
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/MediaAssets.h"
#include "platform/engine/Resources.h"
#include "platform/engine/records/RecordTypes.h"
#include "platform/engine/records/ResourceRef.h"
#include "tests/support/TempAssetsFolder.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

// The virtual destructor makes the type polymorphic, which the dynamic_cast to Truck and
// destruction through a base pointer need. The initialisers matter as well: a field missing from
// the file keeps its 4 or 10.
struct Vehicle {
    virtual ~Vehicle() = default;
    int m_seats = 4;
    float m_speed = 10.0f;
    ResourceRef<Vehicle> m_next;  // a reference to its own, still incomplete, type must compile
    ZR_FIELDS(m_seats, m_speed, m_next)
};

// Naming the base in the field list lets a Truck file set inherited fields such as m_seats and
// m_next beside its own.
struct Truck : Vehicle {
    int m_axles = 2;
    ResourceRef<Sprite> m_icon;
    ZR_FIELDS_WITH_BASE(Vehicle, m_axles, m_icon)
};

// Unrelated to Vehicle, so it serves as the wrong type in the tests for refused and skipped files.
struct Billboard {
    std::string m_text;
    ZR_FIELDS(m_text)
};

ZR_RECORD_TYPE(Vehicle, "Vehicle");
// The third argument declares the base type, so a file that says "Truck" can answer a request for
// a Vehicle.
ZR_RECORD_TYPE(Truck, "Truck", Vehicle);
ZR_RECORD_TYPE(Billboard, "Billboard");

// Error and warning lines logged while it lives.
class LogCapture {
public:
    // The callback captures this, so the object has to stay where it was built for as long as it
    // is subscribed.
    LogCapture()
        : m_subscription(Debug::MessageReceived().Subscribe([this](LogType type, const std::string& line) {
              if (type == LogType::Error) m_errors.push_back(line);
              if (type == LogType::Warning) m_warnings.push_back(line);
          })) {}
    [[nodiscard]] const std::vector<std::string>& Errors() const noexcept { return m_errors; }
    [[nodiscard]] const std::vector<std::string>& Warnings() const noexcept { return m_warnings; }

private:
    std::vector<std::string> m_errors;
    std::vector<std::string> m_warnings;
    // Declared after the vectors so that it is built once they exist and destroyed before them; in
    // the other order a message could be written into a vector that is already gone.
    ZRCore::Subscription m_subscription;
};

class ResourcesTest : public testing::Test {
protected:
    zrtest::TempAssetsFolder m_assets;
    LogCapture m_log;
};

TEST_F(ResourcesTest, LoadReadsRecordFromDefaultsThenFileAndAnswersTheSameInstance) {
    // The file sets only one known field. m_seats keeps its default of 4, and the key without a
    // matching field causes no error.
    m_assets.Write("Vehicles/Van.json", R"({"m_speed": 12.5, "m_colour": "red"})");

    const auto van = Resources::Load<Vehicle>("Vehicles/Van");
    ASSERT_NE(van, nullptr);
    EXPECT_EQ(van->m_seats, 4);
    EXPECT_EQ(van->m_speed, 12.5f);

    // The edit is made through the loaded instance. A second read of the file would bring back 4,
    // so seeing 9 proves that the instance is shared.
    van->m_seats = 9;
    EXPECT_EQ(Resources::Load<Vehicle>("Vehicles/Van"), van);
    EXPECT_EQ(Resources::Load<Vehicle>("Vehicles/Van")->m_seats, 9);
    EXPECT_TRUE(m_log.Errors().empty());
}

TEST_F(ResourcesTest, MissingResourcesAnswerNullWithoutLogging) {
    EXPECT_EQ(Resources::Load<Vehicle>("Vehicles/None"), nullptr);
    EXPECT_EQ(Resources::Load<TextAsset>("Texts/None"), nullptr);
    EXPECT_EQ(Resources::Load<Template>("UI/None"), nullptr);
    EXPECT_TRUE(Resources::LoadAll<Vehicle>("NoFolder").empty());
    EXPECT_TRUE(m_log.Errors().empty());
}

TEST_F(ResourcesTest, BrokenFileIsLoggedWithItsPathAndAnswersNull) {
    // The first file is cut off in the middle, the second is valid JSON but a list instead of an
    // object. Both count as errors, unlike a file that does not exist.
    m_assets.Write("Vehicles/Broken.json", R"({"m_seats": )");
    m_assets.Write("Vehicles/List.json", R"([1, 2])");

    EXPECT_EQ(Resources::Load<Vehicle>("Vehicles/Broken"), nullptr);
    EXPECT_EQ(Resources::Load<Vehicle>("Vehicles/List"), nullptr);

    ASSERT_EQ(m_log.Errors().size(), 2u);
    EXPECT_NE(m_log.Errors()[0].find("\"Vehicles/Broken\""), std::string::npos) << m_log.Errors()[0];
    EXPECT_NE(m_log.Errors()[1].find("\"Vehicles/List\""), std::string::npos) << m_log.Errors()[1];
}

TEST_F(ResourcesTest, FieldOfTheWrongKindIsWarnedWithFileAndFieldPath) {
    m_assets.Write("Vehicles/Odd.json", R"({"m_seats": "many", "m_speed": 3})");

    const auto odd = Resources::Load<Vehicle>("Vehicles/Odd");

    ASSERT_NE(odd, nullptr);
    // The bad value costs only its own field: m_seats keeps the default and m_speed is still read
    // from the same file.
    EXPECT_EQ(odd->m_seats, 4);
    EXPECT_EQ(odd->m_speed, 3.0f);
    ASSERT_EQ(m_log.Warnings().size(), 1u);
    EXPECT_NE(m_log.Warnings()[0].find("\"Vehicles/Odd\": m_seats: expected"), std::string::npos)
        << m_log.Warnings()[0];
}

TEST_F(ResourcesTest, TypeNamedInTheFileMakesTheDerivedRecord) {
    m_assets.Write("Vehicles/Big.json", R"({"$type": "Truck", "m_seats": 2, "m_axles": 5})");

    const auto big = Resources::Load<Vehicle>("Vehicles/Big");

    // The load returns a Vehicle pointer, so the cast is what shows that a Truck was really made.
    // m_speed is not in the file and keeps the inherited default.
    const auto* truck = dynamic_cast<const Truck*>(big.get());
    ASSERT_NE(truck, nullptr);
    EXPECT_EQ(truck->m_seats, 2);
    EXPECT_EQ(truck->m_speed, 10.0f);
    EXPECT_EQ(truck->m_axles, 5);
    EXPECT_TRUE(m_log.Errors().empty());
}

TEST_F(ResourcesTest, TypeThatIsNotTheRequestedOneIsAnError) {
    struct Case {
        const char* json;
        const char* named;
    };
    // The cases are an unrelated type, the base of the requested type, a name that is not
    // registered, and a value that is not a string. The second member is the text the error has to
    // quote.
    for (const Case& bad : {Case{R"({"$type": "Billboard"})", "\"Billboard\""},
                            Case{R"({"$type": "Vehicle"})", "\"Vehicle\""}, Case{R"({"$type": "Plane"})", "\"Plane\""},
                            Case{R"({"$type": 3})", "3"}}) {
        // Every turn reuses the path. The error has to name the type just written, so a refused
        // load must leave nothing behind that would answer the next one.
        m_assets.Write("Vehicles/Bad.json", bad.json);
        // The capture keeps its lines across turns, so the new error is counted relative to the
        // earlier ones.
        const auto errorsBefore = m_log.Errors().size();

        EXPECT_EQ(Resources::Load<Truck>("Vehicles/Bad"), nullptr) << bad.json;

        ASSERT_EQ(m_log.Errors().size(), errorsBefore + 1) << bad.json;
        EXPECT_NE(m_log.Errors().back().find(bad.named), std::string::npos) << m_log.Errors().back();
    }
}

TEST_F(ResourcesTest, ReferenceFieldsLoadWhatTheyNameAndMediaAreNamedAfterTheirFile) {
    m_assets.Write("Vehicles/Tow.json", R"({"$type": "Truck", "m_icon": "Icons/Hook", "m_next": "Vehicles/Van"})");
    m_assets.Write("Vehicles/Van.json", R"({"m_seats": 3})");
    m_assets.Write("Icons/Hook.json", R"({"width": 32, "height": 16})");

    const auto tow = Resources::Load<Truck>("Vehicles/Tow");
    ASSERT_NE(tow, nullptr);
    // Following a reference gives the same instance as loading its path directly, so an edit made
    // through one is seen through the other.
    EXPECT_EQ(tow->m_next.Get(), Resources::Load<Vehicle>("Vehicles/Van"));
    const auto hook = tow->m_icon.Get();

    ASSERT_NE(hook, nullptr);
    EXPECT_EQ(hook, Resources::Load<Sprite>("Icons/Hook"));
    EXPECT_EQ(hook->name, "Hook");
    EXPECT_EQ(hook->width, 32);
    // The icon file gives only a width and a height; 100 is the default that remains.
    EXPECT_EQ(hook->pixelsPerUnit, 100.0f);
}

TEST_F(ResourcesTest, ReferenceFieldRefusesAPathThatCouldNeverLoad) {
    // A bad reference path behaves like a value of the wrong kind: the field stays empty with a
    // warning, while the record and its other fields load.
    m_assets.Write("Vehicles/Tow.json", R"({"$type": "Truck", "m_icon": "../Hook", "m_axles": 3})");

    const auto tow = Resources::Load<Truck>("Vehicles/Tow");

    ASSERT_NE(tow, nullptr);
    EXPECT_FALSE(tow->m_icon);
    EXPECT_EQ(tow->m_axles, 3);
    ASSERT_EQ(m_log.Warnings().size(), 1u);
    EXPECT_NE(m_log.Warnings()[0].find("m_icon: invalid resource path \"../Hook\""), std::string::npos)
        << m_log.Warnings()[0];
}

TEST_F(ResourcesTest, UnloadUnusedAssetsDropsOnlyWhatNoOneHolds) {
    m_assets.Write("Vehicles/Held.json", R"({"m_seats": 1})");
    m_assets.Write("Vehicles/Dropped.json", R"({"m_seats": 1})");
    const auto held = Resources::Load<Vehicle>("Vehicles/Held");
    // The returned pointer lives only until the end of this statement, so nobody but the cache
    // holds this record afterwards, whereas the one above is kept by a local.
    Resources::Load<Vehicle>("Vehicles/Dropped")->m_seats = 8;

    EXPECT_EQ(Resources::DropUnusedAssets(), 1u);

    EXPECT_EQ(Resources::Load<Vehicle>("Vehicles/Held"), held);
    // Reloaded from its file: the edit went with the dropped instance.
    EXPECT_EQ(Resources::Load<Vehicle>("Vehicles/Dropped")->m_seats, 1);
}

TEST_F(ResourcesTest, LoadAllAnswersTheFolderAndBelowInPathOrderPassingOtherTypesBy) {
    // Written with b before a, so that the order 1, 2, 3 can only come from sorting by path.
    m_assets.Write("Vehicles/b.json", R"({"m_seats": 2})");
    m_assets.Write("Vehicles/a.json", R"({"m_seats": 1})");
    m_assets.Write("Vehicles/b/c.json", R"({"$type": "Truck", "m_seats": 3})");
    m_assets.Write("Vehicles/Sign.json", R"({"$type": "Billboard"})");
    m_assets.Write("Vehicles/notes.txt", "not a record");
    // This folder merely begins with the same letters. It must not be taken for a part of
    // "Vehicles".
    m_assets.Write("VehiclesExtra/d.json", R"({"m_seats": 4})");

    std::vector<int> seats;
    for (const auto& vehicle : Resources::LoadAll<Vehicle>("Vehicles")) seats.push_back(vehicle->m_seats);

    EXPECT_EQ(seats, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Resources::LoadAll<Vehicle>("Vehicles/").size(), 3u);
    EXPECT_EQ(Resources::LoadAll<Vehicle>("").size(), 4u);
    EXPECT_EQ(Resources::LoadAll<Vehicle>("Vehicles")[0], Resources::Load<Vehicle>("Vehicles/a"));
    EXPECT_TRUE(m_log.Errors().empty());
}

TEST_F(ResourcesTest, TextAssetIsAFileOfAnyExtension) {
    for (const std::string_view extension : {".txt", ".json", ".bytes", ""}) {
        // A new folder for each extension keeps the file of an earlier turn from answering for the
        // current one.
        const zrtest::TempAssetsFolder assets;
        // The length is passed because the text holds a null byte: without it the string would end
        // after the 9 characters of "line one\n" instead of running to 16.
        const std::string text("line one\n\0binary", 16);
        assets.Write("Texts/note" + std::string(extension), text);
        // The name starts with "note" too, so a search that matched mere beginnings could pick the
        // wrong file.
        assets.Write("Texts/notebook.txt", "another");

        const auto note = Resources::Load<TextAsset>("Texts/note");

        ASSERT_NE(note, nullptr) << extension;
        EXPECT_EQ(note->name, "note");
        EXPECT_EQ(note->text, text);
        EXPECT_EQ(note->bytes().size(), text.size());
        EXPECT_EQ(Resources::LoadAll<TextAsset>("Texts").size(), 2u);
    }
}

TEST_F(ResourcesTest, ATextTheGameWroteInItsDataFolderIsFoundBeforeTheShippedOne) {
    const zrtest::TempFolder data;
    Application::SetPersistentDataPath(data.Path().string());
    m_assets.Write("GhostData/shipped.bytes", "shipped");
    m_assets.Write("GhostData/both.bytes", "shipped");
    std::filesystem::create_directories(Resources::WrittenRoot() / "GhostData");
    // The temporary stream is closed at the end of the statement, so the whole text is on disk
    // before the load below.
    std::ofstream(Resources::WrittenRoot() / "GhostData" / "both.bytes") << "written";

    EXPECT_EQ(Resources::WrittenRoot(), data.Path() / "Resources");
    EXPECT_EQ(Resources::Load<TextAsset>("GhostData/both")->text, "written");
    EXPECT_EQ(Resources::Load<TextAsset>("GhostData/shipped")->text, "shipped");
}

TEST_F(ResourcesTest, TemplatesAreFoundByPath) {
    const auto popup = TemplateRegistry::Register("UI/Popups/Info", [](GameObject&) {});
    TemplateRegistry::Register("UI/Other", [](GameObject&) {});

    EXPECT_EQ(Resources::Load<Template>("UI/Popups/Info"), popup);
    // The template outside the folder is left out, as with files.
    EXPECT_EQ(Resources::LoadAll<Template>("UI/Popups"), std::vector<TemplateRef>{popup});
}

struct EscapeCase {
    std::string path;
    std::string plantedFile;  // outside the resources folder unless it starts with "Resources/"
};

// GoogleTest finds this by argument type and uses it to show the parameter. Printing the path as a
// quoted string keeps a null byte inside it visible.
void PrintTo(const EscapeCase& escape, std::ostream* out) { *out << testing::PrintToString(escape.path); }

class ResourcesEscapeTest : public testing::TestWithParam<EscapeCase> {};

TEST_P(ResourcesEscapeTest, PathIsRefusedWithAClearErrorAndNothingIsRead) {
    const zrtest::TempAssetsFolder assets;
    const LogCapture log;
    const EscapeCase& escape = GetParam();
    // What each path reaches if it were handed to the file system as it stands.
    std::filesystem::create_directories((assets.Outside() / escape.plantedFile).parent_path());
    // The planted file is a valid Vehicle. A path that slipped through would therefore load and
    // fail the test, instead of passing for a missing file.
    std::ofstream(assets.Outside() / escape.plantedFile) << R"({"m_seats": 1})";

    EXPECT_EQ(Resources::Load<Vehicle>(escape.path), nullptr);
    EXPECT_EQ(Resources::Load<TextAsset>(escape.path), nullptr);
    EXPECT_TRUE(Resources::LoadAll<Vehicle>(escape.path).empty());

    // One error for each of the three calls. Since a missing resource is not logged, the count
    // shows that the paths were refused and not just unmatched.
    ASSERT_EQ(log.Errors().size(), 3u);
    EXPECT_NE(log.Errors()[0].find("invalid resource path"), std::string::npos) << log.Errors()[0];
}

// The last two paths stay inside the folder and are still refused for an empty or "." segment. The
// null byte case has length 8 so that the "a" after it is kept; a file system call would stop at
// the null and reach Levels.json.
INSTANTIATE_TEST_SUITE_P(
    Paths, ResourcesEscapeTest,
    testing::Values(EscapeCase{"../Outside", "Outside.json"}, EscapeCase{"Levels/../../Outside", "Outside.json"},
                    EscapeCase{"/etc/passwd", "Resources/etc/passwd.json"},
                    EscapeCase{"Levels\\a", "Resources/Levels\\a.json"},
                    EscapeCase{std::string("Levels\0a", 8), "Resources/Levels.json"},
                    EscapeCase{"Levels//a", "Resources/Levels/a.json"},
                    EscapeCase{"./Levels/a", "Resources/Levels/a.json"}));

}  // namespace
}  // namespace engine
