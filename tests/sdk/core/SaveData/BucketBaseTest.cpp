/*
 * Checks a save bucket on its way from the table in memory to the preferences store and back.
 * Values go in through typed setters, SaveToDisk packs the table as JSON, gzip and Base64 into an
 * envelope stored as one text under the bucket key, and LoadFromDisk undoes that or throws
 * BucketDecodeException. The shared fixture opens the store on a temporary file and gathers
 * debugger lines, so a case can look at the table, the stored text and the log. Its Restart helper
 * imitates the next start, which shows whether a value really reached the file.
 */
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <regex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <openssl/evp.h>
#include <zlib.h>

#include "platform/engine/Event.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/records/Reflection.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/base/Debugging/SharedSystems.h"
#include "sdk/core/SaveData/BucketBase.h"
#include "sdk/core/SaveData/KeyMarkers.h"
#include "sdk/services/Device/Application.h"
#include "tests/support/TempFolder.h"
#include "tests/support/ZlibStream.h"

namespace ZRCore::SaveData {
namespace {

using engine::PlayerPrefs;
using nlohmann::json;
using testing::HasSubstr;
using zrtest::Bytes;
using zrtest::Gunzip;

constexpr std::string_view BUCKET_KEY = "BUCKET_TEST";

// The smallest concrete bucket: key and cloud flag are set per instance, so one class serves for
// local and cloud buckets and for a second bucket under the same key.
class TestBucket final : public BucketBase {
public:
    explicit TestBucket(std::string_view key = BUCKET_KEY, bool storedInCloud = false)
        : m_key(key), m_storedInCloud(storedInCloud) {}

    // The view points into m_key, so it is valid only while this bucket lives.
    [[nodiscard]] std::string_view GetBucketKey() const override { return m_key; }
    // Cloud buckets additionally mark a "save_to_server_dirty" entry in the preferences store when
    // they are written to; local ones leave it alone.
    [[nodiscard]] bool IsStoredInCloud() const override { return m_storedInCloud; }
    using BucketBase::CompareKeysGreater;

    // Counts the calls of ProcessDataFromDisk. A load that succeeds raises it by one, even when
    // nothing was stored; a load that throws leaves it as it was.
    int m_processedLoads = 0;

protected:
    void ProcessDataFromDisk() override { ++m_processedLoads; }

private:
    std::string m_key;
    bool m_storedInCloud;
};

// A small record for the list tests. The defaulted comparison lets whole vectors of it be compared
// after a round trip.
struct Setting {
    std::string m_name;
    int m_level = 0;
    // The names given here become the member names in the stored JSON, "m_level" and "m_name", so
    // renaming a field changes the stored form that the list case expects.
    ZR_FIELDS(m_name, m_level)
    bool operator==(const Setting&) const = default;
};

// gzip (tests/support/ZlibStream.h) and Base64 done with zlib and libcrypto directly, not with the
// SDK's helpers.
[[nodiscard]] Bytes Gzip(std::string_view text) { return zrtest::Deflate(text); }

[[nodiscard]] std::string Base64Encode(const Bytes& bytes) {
    // Each started group of 3 bytes takes 4 characters: 4 bytes give 4 * ((4 + 2) / 3) = 8.
    // EVP_EncodeBlock also writes a closing zero behind them, which lands on the string's own
    // terminator.
    std::string text(4 * ((bytes.size() + 2) / 3), '\0');
    const int written =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(), static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(written));
    return text;
}

[[nodiscard]] Bytes Base64Decode(const std::string& text) {
    // Four characters hold at most three bytes, so this is the upper bound, and the padding is
    // taken off below. For 8 characters ending in "==" the call reports 6 bytes, of which 6 - 2 =
    // 4 are data. Looking at no more than the last two characters, or fewer in a shorter text,
    // keeps the count inside the string.
    Bytes bytes(text.size() / 4 * 3);
    const int written = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                        static_cast<int>(text.size()));
    EXPECT_GE(written, 0);
    // EVP_DecodeBlock counts the padding as zero bytes.
    const auto padding =
        static_cast<std::size_t>(std::count(text.end() - std::min<std::size_t>(2, text.size()), text.end(), '='));
    bytes.resize(static_cast<std::size_t>(written) - padding);
    return bytes;
}

// Builds a compressed envelope by hand around bytes of the caller's choice, which need not be gzip
// at all. The broken cases use that to put one fault inside an otherwise well-formed envelope.
[[nodiscard]] std::string EnvelopeOf(const Bytes& gzip) {
    return json{{"version", "1.0"}, {"compressed", true}, {"data", Base64Encode(gzip)}}.dump();
}

// Holds one local bucket, an open store and the log lines of the running test. Member order
// matters here, because later members are built from earlier ones and destroyed before them.
class BucketBaseTest : public testing::Test {
protected:
    void SetUp() override {
        Debugging::Debugger::Init(SharedSystems::NAMES);
        // Opened before each test body on a file in that test's own folder, so no entry passes
        // from one test to another.
        PlayerPrefs::Open(m_prefsFile);
    }
    // Runs before the members are destroyed, so the store is closed while the temporary folder
    // object still exists.
    void TearDown() override { PlayerPrefs::Close(); }

    // Saves the bucket and the store, opens the store again as the next start does, and loads a
    // new bucket of the same key from it.
    [[nodiscard]] std::unique_ptr<TestBucket> Restart(TestBucket& bucket) {
        // Not forced: a bucket without a pending change writes nothing, and the new bucket then
        // loads whatever the store already held. Several cases rely on this to look at the result
        // of an earlier save.
        bucket.SaveToDisk(false);
        EXPECT_TRUE(PlayerPrefs::Save());
        PlayerPrefs::Open(m_prefsFile);
        auto loaded = std::make_unique<TestBucket>(bucket.GetBucketKey(), bucket.IsStoredInCloud());
        loaded->LoadFromDisk();
        return loaded;
    }

    // Reads the entry of BUCKET_KEY only. An absent entry and an empty text both come back as "",
    // so cases that must tell them apart also ask HasKey.
    [[nodiscard]] static std::string Stored() { return PlayerPrefs::GetString(BUCKET_KEY); }
    // Parsed rather than compared as text, so spacing and member order do not matter.
    [[nodiscard]] static json Table(const BucketBase& bucket) { return json::parse(bucket.ToJson()); }
    // Searches all lines gathered since the test began or since m_lines was last cleared, and a
    // part of a line is enough.
    [[nodiscard]] bool Logged(std::string_view part) const {
        return std::ranges::any_of(m_lines,
                                   [part](const std::string& line) { return line.find(part) != std::string::npos; });
    }

    // Has to stay ahead of m_prefsFile, whose initialiser asks it for the path.
    zrtest::TempFolder m_folder;
    std::filesystem::path m_prefsFile = m_folder.Path() / "prefs.db";
    TestBucket m_bucket;
    std::vector<std::string> m_lines;
    // Declared after m_lines, so the subscription ends before the vector it appends to is
    // destroyed.
    Subscription m_sink =
        Debugging::Debugger::LineWritten().Subscribe([this](const std::string& line) { m_lines.push_back(line); });
};

TEST_F(BucketBaseTest, StoresTheCompressedEnvelope) {
    m_bucket.SetInt("a", 1);
    m_bucket.SetString("b", "x");
    m_bucket.SaveToDisk(false);

    const std::string stored = Stored();
    // The envelope is kept on a single line.
    EXPECT_EQ(stored.find('\n'), std::string::npos);
    const json envelope = json::parse(stored);
    ASSERT_EQ(envelope.size(), 3u);
    EXPECT_EQ(envelope.at("version"), std::string(Utils::Application::GetApplicationVersion()));
    EXPECT_EQ(envelope.at("compressed"), true);
    const std::string data = envelope.at("data").get<std::string>();
    // Standard Base64 in full groups of four, of which only the last may be padded, with no line
    // breaks inside.
    EXPECT_TRUE(std::regex_match(data, std::regex("([A-Za-z0-9+/]{4})*([A-Za-z0-9+/]{2}==|[A-Za-z0-9+/]{3}=)?")));

    const Bytes gzip = Base64Decode(data);
    // A gzip stream has at least a 10-byte header and an 8-byte trailer, hence 18. The next two
    // checks are its fixed first bytes. Asserting the size first keeps those reads within the
    // vector.
    ASSERT_GE(gzip.size(), 18u);
    EXPECT_EQ(gzip[0], 0x1F);
    EXPECT_EQ(gzip[1], 0x8B);
    const std::string text = Gunzip(gzip);
    EXPECT_EQ(text, m_bucket.ToJson());
    // The packed text begins directly with the JSON, without a UTF-8 byte order mark.
    EXPECT_FALSE(text.starts_with("\xEF\xBB\xBF"));
    // The extra parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ(json::parse(text), (json{{"a", 1}, {"b", "x"}}));
    EXPECT_TRUE(Logged("SAVE_DATA MESSAGE :: Bucket 'BUCKET_TEST' saved to disk: " + stored));
}

// A stored text that must load without an error, and the table it must give.
struct StoredForm {
    const char* name;
    std::optional<std::string> stored;  // none: nothing under the bucket key
    json table;
};
// Makes GoogleTest print the case by its name instead of as raw bytes.
void PrintTo(const StoredForm& form, std::ostream* out) { *out << form.name; }

// WithParamInterface adds only the parameter, since BucketBaseTest already derives from
// testing::Test; TestWithParam would bring in a second Test base.
class BucketStoredFormTest : public BucketBaseTest, public testing::WithParamInterface<StoredForm> {};

// Follows each form through a load, a save without force and a forced save. The first save must
// leave the stored text exactly as it was, so older forms stay until something changes; the forced
// one turns every form here into the compressed envelope with the same table.
TEST_P(BucketStoredFormTest, LoadsUnchangedAndSavesAsTheEnvelope) {
    if (GetParam().stored) PlayerPrefs::SetString(BUCKET_KEY, *GetParam().stored);
    m_bucket.LoadFromDisk();
    EXPECT_EQ(Table(m_bucket), GetParam().table);
    EXPECT_EQ(m_bucket.m_processedLoads, 1);

    // Loading is no change.
    m_bucket.SaveToDisk(false);
    // Separates the Absent case from the Empty one: loading nothing must not create an entry,
    // while a stored empty text stays in place.
    EXPECT_EQ(PlayerPrefs::HasKey(BUCKET_KEY), GetParam().stored.has_value());
    EXPECT_EQ(Stored(), GetParam().stored.value_or(""));

    m_bucket.SaveToDisk(true);
    const json envelope = json::parse(Stored());
    EXPECT_EQ(envelope.at("compressed"), true);
    EXPECT_EQ(json::parse(Gunzip(Base64Decode(envelope.at("data").get<std::string>()))), GetParam().table);
}

// NotCompressed looks like an envelope, but with "compressed" false it is taken as a plain table:
// "version", "compressed" and "data" load as ordinary members beside "a", and "data" is not
// unpacked.
INSTANTIATE_TEST_SUITE_P(
    Forms, BucketStoredFormTest,
    testing::Values(StoredForm{"Absent", std::nullopt, json::object()}, StoredForm{"Empty", "", json::object()},
                    StoredForm{"Plain", R"({"a":1, "b":"x"})", {{"a", 1}, {"b", "x"}}},
                    StoredForm{"NotCompressed",
                               R"({"version":"1.0", "compressed":false, "data":"e30=", "a":2})",
                               {{"version", "1.0"}, {"compressed", false}, {"data", "e30="}, {"a", 2}}},
                    StoredForm{"Compressed",
                               EnvelopeOf(Gzip(R"({"a":1, "f":2.5, "s":null})")),
                               {{"a", 1}, {"f", 2.5}, {"s", nullptr}}}),
    [](const auto& info) { return std::string(info.param.name); });

// A stored text that must fail to load, with a part of the message that names the cause.
struct BrokenValue {
    const char* name;
    std::string stored;
    const char* reason;
};
void PrintTo(const BrokenValue& broken, std::ostream* out) { *out << broken.name; }

class BucketBrokenValueTest : public BucketBaseTest, public testing::WithParamInterface<BrokenValue> {};

// A failed load must do no harm: the exception names the bucket and the cause, the table stays
// empty, ProcessDataFromDisk is not reached, and the text in the store survives the next ordinary
// save.
TEST_P(BucketBrokenValueTest, LoadReportsADecodeFailureAndKeepsTheStoredText) {
    PlayerPrefs::SetString(BUCKET_KEY, GetParam().stored);
    try {
        m_bucket.LoadFromDisk();
        FAIL() << "the load did not fail";
    } catch (const BucketDecodeException& failure) {
        EXPECT_EQ(failure.BucketKey(), BUCKET_KEY);
        EXPECT_THAT(failure.what(), HasSubstr("Bucket 'BUCKET_TEST' could not be decoded: "));
        EXPECT_THAT(failure.what(), HasSubstr(GetParam().reason));
    }
    EXPECT_EQ(m_bucket.ToJson(), "{}");
    EXPECT_EQ(m_bucket.m_processedLoads, 0);
    // The failed load must not count as a change. Otherwise this save would replace the player's
    // damaged but perhaps recoverable text with an empty table.
    m_bucket.SaveToDisk(false);
    EXPECT_EQ(Stored(), GetParam().stored);
}

// Cuts off the last four bytes, which are the length field of the gzip trailer. The compressed
// data itself is still whole, so the loader has to notice the incomplete ending.
[[nodiscard]] std::string Truncated(Bytes gzip) {
    gzip.resize(gzip.size() - 4);
    return EnvelopeOf(gzip);
}

// The cases go from the outside in: the stored text, the envelope's members, the Base64, the gzip
// stream and the JSON inside it. LargerThanAnyTable is a valid empty object padded with spaces, so
// only its size can reject it: 8388608 spaces and two braces make 8388610 bytes.
INSTANTIATE_TEST_SUITE_P(
    Values, BucketBrokenValueTest,
    testing::Values(BrokenValue{"NotJson", R"({"a":)", "not JSON"},
                    BrokenValue{"NotAnObject", "[1, 2]", "not an object"},
                    BrokenValue{"CompressedNotBoolean", R"({"compressed":"true", "data":""})",
                                "\"compressed\" member is not a"},
                    BrokenValue{"NoData", R"({"compressed":true})", "no \"data\" member"},
                    BrokenValue{"DataNotText", R"({"compressed":true, "data":5})", "\"data\" member is not a text"},
                    BrokenValue{"DataNotBase64", R"({"compressed":true, "data":"e30"})", "not Base64"},
                    BrokenValue{"DataNotGzip", EnvelopeOf({'{', '}'}), "gzip"},
                    BrokenValue{"DataTruncated", Truncated(Gzip(R"({"a":1})")), "gzip"},
                    BrokenValue{"DataNotAnObject", EnvelopeOf(Gzip("[1]")), "not an object"},
                    BrokenValue{"DataNotJson", EnvelopeOf(Gzip("{\"a\"")), "not JSON"},
                    // Decoding a plain table of hundreds of megabytes once took many times its size.
                    BrokenValue{"LargerThanAnyTable", "{" + std::string(BucketBase::MAX_STORED_BYTES, ' ') + "}",
                                "its stored text of 8388610 bytes is larger than 8388608"}),
    [](const auto& info) { return std::string(info.param.name); });

// A stored id of a hundred megabytes was read, logged and written back on every run; a damaged
// bucket's text was copied aside again on every run.
TEST_F(BucketBaseTest, AnOversizedValueIsNotReadAndTheStoredTextIsKeptAsideOnce) {
    // The id is one byte over the limit, 1048577 for a limit of 1048576. The two small values
    // beside it must still load.
    const std::string stored =
        json{{"id", std::string(BucketBase::MAX_VALUE_BYTES + 1, 'i')}, {"boots", 3}, {"name", "kept"}}.dump();
    PlayerPrefs::SetString(BUCKET_KEY, stored);
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        // m_bucket itself is not loaded or changed here, so Restart saves nothing from it and both
        // runs read the same stored text.
        const auto loaded = Restart(m_bucket);
        EXPECT_EQ(loaded->GetInt("boots", 0), 3);
        EXPECT_EQ(loaded->GetString("name", "none"), "kept");
        EXPECT_EQ(loaded->GetString("id", "none"), "none");
        EXPECT_TRUE(Logged("Bucket 'BUCKET_TEST': the value under 'id' is larger than 1048576 bytes and is not read "
                           "(the stored text is kept under 'unreadable_copy_BUCKET_TEST')"));
    }
    // The copy is the complete original text, including the value that was not read.
    EXPECT_EQ(PlayerPrefs::GetString("unreadable_copy_BUCKET_TEST"), stored);
    // After two runs there is still exactly one copy, under a name made of the prefix and the
    // bucket key.
    EXPECT_EQ(PlayerPrefs::KeysWithPrefix("unreadable_copy_"), std::vector<std::string>{"unreadable_copy_BUCKET_TEST"});
}

// One kind of value: how it is written, what reading it must give, and its form in the stored
// table. The write and read functions have to use the key "k", which the test looks up.
struct TypedValue {
    const char* name;
    std::function<void(BucketBase&)> write;
    std::function<void(const BucketBase&)> expectRead;
    json stored;  // the table's member "k" after a restart
};
void PrintTo(const TypedValue& value, std::ostream* out) { *out << value.name; }

class BucketTypedValueTest : public BucketBaseTest, public testing::WithParamInterface<TypedValue> {};

// The same read check runs on the bucket that was written and on a reloaded one, so a value that
// changes its JSON type on the way through the text still has to read the same.
TEST_P(BucketTypedValueTest, ReadsBackWhatWasWrittenAlsoAfterARestart) {
    GetParam().write(m_bucket);
    GetParam().expectRead(m_bucket);
    const auto reloaded = Restart(m_bucket);
    GetParam().expectRead(*reloaded);
    EXPECT_EQ(Table(*reloaded).at("k"), GetParam().stored);
}

using Int = std::numeric_limits<std::int32_t>;
using Long = std::numeric_limits<std::int64_t>;
using B = BucketBase;
// Most read defaults differ from the value written, such as -1 against 42 or true against false,
// so a lost value cannot pass by chance. Bools are stored as 1 and 0. 64-bit ints are stored as
// text: 9007199254740993 is 2^53 + 1, which a double cannot hold exactly.
INSTANTIATE_TEST_SUITE_P(
    Kinds, BucketTypedValueTest,
    testing::Values(
        TypedValue{"Int", [](B& b) { b.SetInt("k", 42); }, [](const B& b) { EXPECT_EQ(b.GetInt("k", -1), 42); }, 42},
        // "-2147483648" is long enough to come back as a 64-bit int.
        TypedValue{"IntMinimum", [](B& b) { b.SetInt("k", Int::min()); },
                   [](const B& b) { EXPECT_EQ(b.GetInt("k", -1), Int::min()); }, Int::min()},
        TypedValue{"Float", [](B& b) { b.SetFloat("k", 2.5f); },
                   [](const B& b) { EXPECT_EQ(b.GetFloat("k", -1), 2.5f); }, 2.5},
        // Written without a point, read back as an int.
        TypedValue{"WholeFloat", [](B& b) { b.SetFloat("k", 2.0f); },
                   [](const B& b) { EXPECT_EQ(b.GetFloat("k", -1), 2.0f); }, 2},
        TypedValue{"LargeWholeFloat", [](B& b) { b.SetFloat("k", 1e10f); },
                   [](const B& b) { EXPECT_EQ(b.GetFloat("k", -1), 1e10f); }, 10000000000},
        TypedValue{"True", [](B& b) { b.SetBool("k", true); }, [](const B& b) { EXPECT_TRUE(b.GetBool("k", false)); },
                   1},
        TypedValue{"False", [](B& b) { b.SetBool("k", false); }, [](const B& b) { EXPECT_FALSE(b.GetBool("k", true)); },
                   0},
        TypedValue{"Text", [](B& b) { b.SetString("k", "a\"b\\c\n\xC3\xBC\xF0\x9F\x9A\x93"); },
                   [](const B& b) { EXPECT_EQ(b.GetString("k", ""), "a\"b\\c\n\xC3\xBC\xF0\x9F\x9A\x93"); },
                   "a\"b\\c\n\xC3\xBC\xF0\x9F\x9A\x93"},
        TypedValue{"NullText", [](B& b) { b.SetString("k", std::nullopt); },
                   [](const B& b) {
                       // A stored null reads as the caller's default, be it "d" or no text at all,
                       // while the table keeps the member "k" as null.
                       EXPECT_EQ(b.GetString("k", "d"), "d");
                       EXPECT_EQ(b.GetString("k", std::nullopt), std::nullopt);
                   },
                   nullptr},
        TypedValue{"Long", [](B& b) { b.SetLong("k", 9'007'199'254'740'993); },
                   [](const B& b) { EXPECT_EQ(b.GetLong("k", -1), 9'007'199'254'740'993); }, "9007199254740993"},
        TypedValue{"LongMinimum", [](B& b) { b.SetLong("k", Long::min()); },
                   [](const B& b) { EXPECT_EQ(b.GetLong("k", -1), Long::min()); }, "-9223372036854775808"},
        TypedValue{"List",
                   [](B& b) {
                       // A list becomes one text, a JSON object with the single member
                       // "savedList", and keeps the order of its elements.
                       b.SetList<int>("k", {3, 1, 2});
                   },
                   [](const B& b) {
                       EXPECT_EQ(b.GetList<int>("k"), (std::vector<int>{3, 1, 2}));
                   },
                   R"({"savedList":[3,1,2]})"},
        TypedValue{"ListOfRecords",
                   [](B& b) {
                       b.SetList<Setting>("k", {{"net", 2}, {"ui", 0}});
                   },
                   [](const B& b) {
                       EXPECT_EQ(b.GetList<Setting>("k"), (std::vector<Setting>{{"net", 2}, {"ui", 0}}));
                   },
                   R"({"savedList":[{"m_level":2,"m_name":"net"},{"m_level":0,"m_name":"ui"}]})"},
        TypedValue{"Dictionary",
                   [](B& b) {
                       // Stored as two parallel arrays in which value i belongs to key i. The
                       // pairs are given as b, a but are stored sorted by key.
                       b.SetDictionary<std::string, float>("k", {{"b", 2.5f}, {"a", 1.0f}});
                   },
                   [](const B& b) {
                       const std::map<std::string, float> expected{{"a", 1.0f}, {"b", 2.5f}};
                       EXPECT_EQ((b.GetDictionary<std::string, float>("k")), expected);
                   },
                   R"({"key":["a","b"],"value":[1.0,2.5]})"}),
    [](const auto& info) { return std::string(info.param.name); });

// Reads do not throw on a missing key or a value of another kind; they answer the caller's
// default. A wrong kind is also logged.
TEST_F(BucketBaseTest, ReadsOfAbsentKeysAndOfOtherKindsAnswerTheDefault) {
    EXPECT_EQ(m_bucket.GetInt("k", 5), 5);
    EXPECT_EQ(m_bucket.GetFloat("k", 1.5f), 1.5f);
    EXPECT_TRUE(m_bucket.GetBool("k", true));
    EXPECT_EQ(m_bucket.GetString("k", "d"), "d");
    EXPECT_EQ(m_bucket.GetString("k", std::nullopt), std::nullopt);
    EXPECT_EQ(m_bucket.GetLong("k", 7), 7);
    EXPECT_TRUE(m_bucket.GetList<int>("k").empty());
    EXPECT_TRUE((m_bucket.GetDictionary<std::string, int>("k").empty()));

    // A text does not fall back to the preferences store's int of the same name.
    PlayerPrefs::SetInt("text", 9);
    // The bucket's own entry wins even when its kind is wrong, so the result is the default 5 and
    // not the 9 from the store.
    m_bucket.SetString("text", "x");
    EXPECT_EQ(m_bucket.GetInt("text", 5), 5);
    EXPECT_EQ(m_bucket.GetFloat("text", 1.5f), 1.5f);
    // A fraction is no int; an int is a float and a 64-bit int.
    m_bucket.SetFloat("fraction", 2.5f);
    // 2.5 is refused rather than cut to 2.
    EXPECT_EQ(m_bucket.GetInt("fraction", 5), 5);
    EXPECT_EQ(m_bucket.GetLong("fraction", 7), 7);
    m_bucket.SetInt("int", 3);
    EXPECT_EQ(m_bucket.GetString("int", "d"), "d");
    EXPECT_EQ(m_bucket.GetFloat("int", 0), 3.0f);
    EXPECT_EQ(m_bucket.GetLong("int", 0), 3);

    // The whole text has to be a number; the leading 12 is not taken on its own.
    m_bucket.SetString("long", "12ab");
    EXPECT_EQ(m_bucket.GetLong("long", 7), 7);
    // Each wrong kind is logged once per key, however often it is read.
    EXPECT_TRUE(Logged("ERROR :: Bucket 'BUCKET_TEST': the value '12ab' under 'long' is not a 64-bit int"));
    EXPECT_TRUE(Logged("the value 'x' under 'text' is not an int"));
    EXPECT_TRUE(Logged("the value '2.5' under 'fraction' is not an int"));
    EXPECT_TRUE(Logged("the value '3' under 'int' is not a text"));
    // "text" was already reported as not an int above, so another read must give the default again
    // without adding a line.
    const std::size_t lines = m_lines.size();
    EXPECT_EQ(m_bucket.GetInt("text", 5), 5);
    EXPECT_EQ(m_lines.size(), lines);
}

// Covers values that still lie directly in the preferences store. The store is asked only if it
// has an entry under the key without its subkey, and the value is then read under key plus subkey.
TEST_F(BucketBaseTest, AbsentKeysFallBackToThePreferencesStoreWhenItHoldsTheKeyItself) {
    PlayerPrefs::SetInt("count", 3);
    PlayerPrefs::SetFloat("ratio", 0.5f);
    PlayerPrefs::SetString("name", "old");
    PlayerPrefs::SetInt("level", 1);
    PlayerPrefs::SetInt("level7", 9);
    PlayerPrefs::SetInt("flag", 0);
    PlayerPrefs::SetInt("flag2", 1);
    PlayerPrefs::SetString("long", "5");

    EXPECT_EQ(m_bucket.GetInt("count", 0), 3);
    EXPECT_EQ(m_bucket.GetFloat("ratio", 0), 0.5f);
    EXPECT_EQ(m_bucket.GetString("name", ""), "old");
    // "name" exists but "namex" does not, so the default, no text, is the answer.
    EXPECT_EQ(m_bucket.GetString("name", std::nullopt, "x"), std::nullopt);
    // The key itself decides; the value comes from the full key.
    EXPECT_EQ(m_bucket.GetInt("level", 0, "7"), 9);
    // "level" opens the way to the store, but "level8" is not there, so the caller's default comes
    // back.
    EXPECT_EQ(m_bucket.GetInt("level", -1, "8"), -1);
    EXPECT_TRUE(m_bucket.GetBool("flag", false, "2"));
    // The bool fall-back reads with 0 as its default.
    EXPECT_FALSE(m_bucket.GetBool("flag", true, "3"));
    // 64-bit ints have no such fall-back: the text "5" in the store is ignored.
    EXPECT_EQ(m_bucket.GetLong("long", -1), -1);
    // Falling back only reads; the values found are not copied into the bucket.
    EXPECT_EQ(m_bucket.ToJson(), "{}");
}

// "agreed_" with subkey "1.0" is the entry "agreed_1.0", and an empty subkey is the key itself.
// Two different splits of the same text therefore share an entry, which is why the key brings its
// own underscore.
TEST_F(BucketBaseTest, SubkeysAreAppendedWithoutASeparator) {
    m_bucket.SetBool("agreed_", true, "1.0");
    EXPECT_TRUE(m_bucket.GetBool("agreed_1.0", false));
    EXPECT_FALSE(m_bucket.GetBool("agreed_", false, "2.0"));
    m_bucket.SetInt("k", 2, "");
    EXPECT_EQ(m_bucket.GetInt("k", 0), 2);
    EXPECT_EQ(Table(m_bucket), (json{{"agreed_1.0", 1}, {"k", 2}}));
}

// An absent entry counts as 0, and the new value is both stored and returned.
TEST_F(BucketBaseTest, IncrementAndSetIntAddsToTheStoredIntWithinTheIntRange) {
    EXPECT_EQ(m_bucket.IncrementAndSetInt("boots", 1), 1);
    EXPECT_EQ(m_bucket.IncrementAndSetInt("boots", 2), 3);
    EXPECT_EQ(m_bucket.IncrementAndSetInt("plays", 4, "lvl"), 4);
    EXPECT_EQ(m_bucket.GetInt("playslvl", 0), 4);
    // 2147483646 + 5 does not fit an int, so the result stays at 2147483647 instead of wrapping
    // round to a negative number.
    m_bucket.SetInt("big", Int::max() - 1);
    EXPECT_EQ(m_bucket.IncrementAndSetInt("big", 5), Int::max());
    EXPECT_EQ(m_bucket.GetInt("big", 0), Int::max());
}

// Decoding faults do not throw. They are logged, and the caller gets the part that could be read.
TEST_F(BucketBaseTest, ListAndDictionaryFaultsAreLoggedAndAnswerWhatDecoded) {
    EXPECT_TRUE(m_bucket.GetList<int>("never").empty());
    // A key that was never written is an ordinary empty list and not worth a log line.
    EXPECT_TRUE(m_lines.empty());

    m_bucket.SetString("text", "not json");
    EXPECT_TRUE(m_bucket.GetList<int>("text").empty());
    EXPECT_TRUE(Logged("ERROR :: GetList failed to Load. Reason: "));
    m_lines.clear();
    m_bucket.SetString("texts", R"({"savedList":["a"]})");
    EXPECT_TRUE(m_bucket.GetList<int>("texts").empty());
    EXPECT_TRUE(Logged("ERROR :: GetList failed to Load. Reason: savedList[0]: expected an integer"));

    const std::map<std::string, int> first{{"a", 1}};
    // Only a has a partner in the value array, so {a: 1} is kept and b is dropped.
    m_bucket.SetString("short", R"({"key":["a","b"],"value":[1]})");
    EXPECT_EQ((m_bucket.GetDictionary<std::string, int>("short")), first);
    EXPECT_TRUE(Logged("ERROR :: GetDictionary failed to Load. Reason: 2 keys but only 1 values"));
    // The first of two equal keys wins, so a stays 1 and the 2 is dropped. Positions count from 0.
    m_bucket.SetString("repeated", R"({"key":["a","a"],"value":[1,2]})");
    EXPECT_EQ((m_bucket.GetDictionary<std::string, int>("repeated")), first);
    EXPECT_TRUE(Logged("ERROR :: GetDictionary failed to Load. Reason: the key at position 1 repeats an earlier key"));
}

// Follows the change mark: a setter or a removal that finds its key sets it, a save clears it, and
// an ordinary save writes only while it is set.
TEST_F(BucketBaseTest, SavesOnlyWhenChangedOrForced) {
    m_bucket.SaveToDisk(false);
    EXPECT_FALSE(PlayerPrefs::HasKey(BUCKET_KEY));
    m_bucket.SaveToDisk(true);
    EXPECT_TRUE(PlayerPrefs::HasKey(BUCKET_KEY));

    m_bucket.SetInt("a", 1);
    // Placed between the change and the save on purpose: a removal that finds nothing must not
    // clear the mark left by SetInt.
    EXPECT_FALSE(m_bucket.DeleteKey("absent"));
    m_bucket.SaveToDisk(false);
    EXPECT_EQ(Table(*Restart(m_bucket)), (json{{"a", 1}}));

    // A save clears the change; a removal that removes nothing makes none.
    PlayerPrefs::SetString(BUCKET_KEY, "kept");
    EXPECT_FALSE(m_bucket.DeleteKey("absent"));
    m_bucket.SaveToDisk(false);
    // "kept" stands in the store as a marker that any write would replace, so its survival shows
    // that nothing was written.
    EXPECT_EQ(Stored(), "kept");

    EXPECT_TRUE(m_bucket.DeleteKey("a"));
    m_bucket.SaveToDisk(false);
    EXPECT_NE(Stored(), "kept");
    EXPECT_EQ(Table(*Restart(m_bucket)), json::object());
}

// The two stores are treated differently. With key "a" and subkey "x" the bucket loses "ax", but
// the preferences store loses "a" and keeps "ax". The entry without subkey is the one that enables
// the fall-back, so removing it stops old values from showing through again.
TEST_F(BucketBaseTest, DeleteKeyAlsoDeletesThePreferencesEntryOfTheKeyItself) {
    PlayerPrefs::SetInt("a", 5);
    PlayerPrefs::SetInt("ax", 6);
    m_bucket.SetInt("a", 1, "x");
    EXPECT_TRUE(m_bucket.DeleteKey("a", "x"));
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_TRUE(PlayerPrefs::HasKey("ax"));
    EXPECT_EQ(m_bucket.ToJson(), "{}");
}

// Matches by beginning only: "agreed" is shorter than "agreed_" and "time_agreed_1.0" merely
// contains it, so both stay. The same rule is applied to the entries of the preferences store.
TEST_F(BucketBaseTest, DeleteKeyAndSubkeysRemovesEveryKeyThatBeginsWithTheKey) {
    for (const char* key : {"agreed_", "agreed_1.0", "agreed_2.0", "agreed", "time_agreed_1.0"})
        m_bucket.SetInt(key, 1);
    PlayerPrefs::SetInt("agreed_2.0", 1);
    PlayerPrefs::SetInt("agreed", 1);
    m_bucket.SaveToDisk(false);

    m_bucket.DeleteKeyAndSubkeys("agreed_");
    EXPECT_EQ(Table(m_bucket), (json{{"agreed", 1}, {"time_agreed_1.0", 1}}));
    EXPECT_FALSE(PlayerPrefs::HasKey("agreed_2.0"));
    EXPECT_TRUE(PlayerPrefs::HasKey("agreed"));
    EXPECT_EQ(Table(*Restart(m_bucket)), (json{{"agreed", 1}, {"time_agreed_1.0", 1}}));
}

// DeleteAll takes the stored entry away at once, while the cloud mark and server version, held in
// entries of their own, survive.
TEST_F(BucketBaseTest, DeleteAllEmptiesTheBucketAndKeepsTheSideValues) {
    TestBucket cloud(BUCKET_KEY, true);
    cloud.SetInt("a", 1);
    cloud.SetServerVersion("v3");
    cloud.SaveToDisk(false);

    cloud.DeleteAll();
    EXPECT_EQ(cloud.ToJson(), "{}");
    EXPECT_FALSE(PlayerPrefs::HasKey(BUCKET_KEY));
    EXPECT_TRUE(cloud.CloudSaveDirty());
    EXPECT_EQ(cloud.ServerVersion(), "v3");
    // Deleting also counts as a change, so the next ordinary save writes the entry again, now with
    // an empty table.
    cloud.SaveToDisk(false);
    EXPECT_TRUE(PlayerPrefs::HasKey(BUCKET_KEY));
    EXPECT_EQ(Table(*Restart(cloud)), json::object());
}

// Whatever follows the old key is carried over to the new one: "simple_bank_money" + "coins"
// becomes "simple_bank_money_core" + "coins". "simple_bank" is shorter than the old key and stays
// behind.
TEST_F(BucketBaseTest, TransferMovesTheKeyAndItsSubkeysIntoTheOtherBucket) {
    TestBucket target("BUCKET_GAME_CORE", true);
    m_bucket.SetLong("simple_bank_money", 5);
    m_bucket.SetLong("simple_bank_money", 100, "coins");
    m_bucket.SetLong("simple_bank_money", 7, "gems");
    m_bucket.SetInt("simple_bank", 1);
    // Already present in the target, so that the move has to overwrite it: 1 becomes 100, not 101.
    target.SetLong("simple_bank_money_core", 1, "coins");
    target.SaveToDisk(false);
    // Removes the mark left by the SetLong above, so the dirty check after the move can only be
    // met by the move itself.
    PlayerPrefs::DeleteKey("save_to_server_dirtyBUCKET_GAME_CORE");

    m_bucket.TransferKeyAndSubkeys("simple_bank_money", "simple_bank_money_core", target);

    EXPECT_EQ(Table(m_bucket), (json{{"simple_bank", 1}}));
    EXPECT_EQ(Table(target), (json{{"simple_bank_money_core", "5"},
                                   {"simple_bank_money_corecoins", "100"},
                                   {"simple_bank_money_coregems", "7"}}));
    EXPECT_TRUE(target.CloudSaveDirty());
    EXPECT_TRUE(
        Logged("SAVE_DATA MESSAGE :: Transferred key 'simple_bank_moneycoins' to 'simple_bank_money_corecoins' with "
               "value '100'"));
    EXPECT_EQ(Table(*Restart(target)).size(), 3u);
}

// A new key may begin with the old one, as in the move above, and within one bucket the moved
// entries would then match the old key again. The call is refused with a log line and the table
// stays as it was.
TEST_F(BucketBaseTest, TransferIntoTheSameBucketIsRefused) {
    m_bucket.SetInt("old", 1);
    m_bucket.TransferKeyAndSubkeys("old", "new", m_bucket);
    EXPECT_EQ(Table(m_bucket), (json{{"old", 1}}));
    EXPECT_TRUE(Logged("ERROR :: TransferKeyAndSubkeys: bucket 'BUCKET_TEST' cannot move keys into itself"));
}

// The mark and the server version live in the preferences store under a prefix plus the bucket
// key, outside the bucket's table. Without entries they read as false and "".
TEST_F(BucketBaseTest, CloudBucketsMarkTheirSideValueAtEveryWrite) {
    TestBucket cloud("BUCKET_CLOUD", true);
    EXPECT_FALSE(cloud.CloudSaveDirty());
    EXPECT_EQ(cloud.ServerVersion(), "");
    cloud.SetInt("a", 1);
    EXPECT_EQ(PlayerPrefs::GetInt("save_to_server_dirtyBUCKET_CLOUD", 0), 1);
    EXPECT_TRUE(cloud.CloudSaveDirty());
    cloud.SetCloudSaveDirty(false);
    // The default of -1 shows that a 0 is really stored and the entry is not just missing.
    EXPECT_EQ(PlayerPrefs::GetInt("save_to_server_dirtyBUCKET_CLOUD", -1), 0);
    cloud.SetServerVersion("v3");
    EXPECT_EQ(PlayerPrefs::GetString("server_versionBUCKET_CLOUD"), "v3");

    m_bucket.SetInt("a", 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("save_to_server_dirtyBUCKET_TEST"));
}

// Replaces the whole table instead of merging, so "old" is gone after the second call. An empty
// text is ignored.
TEST_F(BucketBaseTest, FromJsonTakesTheObjectAndWritesAtOnce) {
    m_bucket.SetInt("old", 1);
    m_bucket.FromJson("");
    EXPECT_EQ(Table(m_bucket), (json{{"old", 1}}));

    m_bucket.FromJson(R"({"a":2})");
    EXPECT_EQ(Table(m_bucket), (json{{"a", 2}}));
    // No SaveToDisk comes before this, so FromJson itself has written the envelope.
    EXPECT_EQ(json::parse(Gunzip(Base64Decode(json::parse(Stored()).at("data").get<std::string>()))), (json{{"a", 2}}));

    // The input is checked before the table is replaced: a refused text leaves the previous values
    // in place.
    EXPECT_THROW(m_bucket.FromJson("[1]"), BucketDecodeException);
    EXPECT_EQ(Table(m_bucket), (json{{"a", 2}}));
}

// Merges single ints from a server table. level3 goes from 4 to the server's 5, level4 keeps its 6
// against 5, and level5, which the bucket does not have, is not added although the server holds 9.
TEST_F(BucketBaseTest, CompareKeysGreaterTakesTheLargerIntOfTheServer) {
    m_bucket.SetInt("level", 4, "3");
    m_bucket.SetInt("level", 6, "4");
    const Utils::JsonObject server{{"level3", 5}, {"level4", 5}, {"level5", 9}};
    for (const char* append : {"3", "4", "5"}) m_bucket.CompareKeysGreater(server, "level", append);
    EXPECT_EQ(Table(m_bucket), (json{{"level3", 5}, {"level4", 6}}));
}

// Typed keys carry the value type, so Get and Set need no type in the call. The Subkey kinds take
// a subkey as their second argument.
TEST_F(BucketBaseTest, TypedKeysReadAndWriteTheirKind) {
    static constexpr ValueKey<KeyInt> COUNT{"count"};
    static constexpr ValueKey<SubkeyInt> ATTEMPTS{"attempts_"};
    static constexpr ValueKey<SubkeyBool> AGREED{"agreed_"};
    static constexpr ValueKey<KeyString> NAME{"name"};
    static constexpr ValueKey<SubkeyLong> TIME{"time_"};
    static constexpr ValueKey<KeyList<Setting>> SETTINGS{"settings"};
    static constexpr ValueKey<KeyDictionary<std::string, int>> SCORES{"scores"};

    // Without a default from the caller an int key answers 0, a bool key false and a text key no
    // text.
    EXPECT_EQ(m_bucket.Get(COUNT), 0);
    EXPECT_EQ(m_bucket.Get(COUNT, 4), 4);
    EXPECT_EQ(m_bucket.IncrementAndSet(COUNT, 2), 2);
    EXPECT_EQ(m_bucket.IncrementAndSet(ATTEMPTS, "lvl1", 1), 1);
    EXPECT_FALSE(m_bucket.Get(AGREED, "1.0"));
    m_bucket.Set(AGREED, "1.0", true);
    EXPECT_EQ(m_bucket.Get(NAME), std::nullopt);
    EXPECT_EQ(m_bucket.Get(NAME, "none"), "none");
    m_bucket.Set(NAME, "officer");
    m_bucket.Set(TIME, "1.0", Long::max());
    m_bucket.Set(SETTINGS, {{"net", 1}});
    m_bucket.Set(SCORES, {{"a", 3}});

    const auto reloaded = Restart(m_bucket);
    EXPECT_EQ(reloaded->Get(COUNT), 2);
    // A typed key also works with the untyped getters: IncrementAndSet above and this read both
    // use the entry "attempts_lvl1".
    EXPECT_EQ(reloaded->GetInt(ATTEMPTS, 0, "lvl1"), 1);
    EXPECT_TRUE(reloaded->Get(AGREED, "1.0"));
    EXPECT_EQ(reloaded->Get(NAME), "officer");
    EXPECT_EQ(reloaded->Get(TIME, "1.0"), Long::max());
    EXPECT_EQ(reloaded->Get(SETTINGS), (std::vector<Setting>{{"net", 1}}));
    EXPECT_EQ(reloaded->Get(SCORES), (std::map<std::string, int>{{"a", 3}}));
}

}  // namespace
}  // namespace ZRCore::SaveData
