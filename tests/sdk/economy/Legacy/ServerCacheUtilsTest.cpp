// Finding and reading the legacy cache files: the probing order and the two gzip generations,
// the bounded compressed form, and that every damaged or missing file ends as no cache with one
// line that says why.

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/os/Files.h"
#include "sdk/economy/Legacy/LegacyCacheFile.h"
#include "sdk/economy/Legacy/ServerCacheUtils.h"
#include "sdk/settings/Requests/Bank.h"
#include "sdk/settings/Requests/Inventory.h"
#include "tests/sdk/economy/Legacy/LegacyCacheFixture.h"

namespace ZRVorna {
namespace {

using engine::PlayerPrefs;
using ZRServer::Requests::Bank;

// The four names in the order in which they are tried. The last one holds the stream uncompressed.
constexpr const char* GZ1 = "vorna_cache.dat.gz1";
constexpr const char* GZ2 = "vorna_cache.dat.gz2";
constexpr const char* BZ = "vorna_cache.dat.bz";
constexpr const char* PLAIN = "vorna_cache.dat";

class ServerCacheUtilsTest : public zrtest::LegacyCacheFixture {
protected:
    // The cached "coin" balance, or -1 without a cached bank.
    [[nodiscard]] static int CachedCoins() {
        // A bank without a "coin" entry would make at() throw, so -1 stands for a missing bank and
        // nothing else.
        const auto bank = ServerCacheUtils::GetFromCache<Bank>("bank");
        return bank ? bank->balances.at("coin") : -1;
    }
    // A file of that name holding a bank whose "coin" balance is `coins`, in the file's form.
    void WriteBankFile(const char* name, int coins) const {
        const zrtest::StreamBytes stream = zrtest::BankCache({{"coin", coins}});
        // The name is wrapped in a string_view to compare the text; two plain character pointers
        // would be compared by address.
        WriteFile(name, std::string_view(name) == PLAIN ? stream : zrtest::Compressed(stream));
    }
};

struct ProbeCase {
    const char* name;
    std::vector<const char*> files;  // each holds a bank whose coins are its place in GZ1, GZ2, BZ, PLAIN
    // -1 leaves the preference unset.
    std::int32_t fileToLoad = -1;
    int coinsRead = 0;
    // The full list of expected failures: the test checks each line and also their total.
    std::vector<std::string> failuresLogged;
};

void PrintTo(const ProbeCase& probe, std::ostream* out) { *out << probe.name; }

class ProbeTest : public ServerCacheUtilsTest, public ::testing::WithParamInterface<ProbeCase> {};

TEST_P(ProbeTest, ReadsTheFirstFileInOrder) {
    const std::vector<const char*> order{GZ1, GZ2, BZ, PLAIN};
    // Each file's coins are its place in the order plus one, so GZ1 holds 1 and BZ holds 3. The
    // balance read back thus tells which file was loaded.
    for (const char* file : GetParam().files)
        WriteBankFile(
            file, static_cast<int>(std::find(order.begin(), order.end(), std::string_view(file)) - order.begin()) + 1);
    if (GetParam().fileToLoad != -1) PlayerPrefs::SetInt(ServerCacheUtils::FILE_TO_LOAD, GetParam().fileToLoad);

    EXPECT_EQ(CachedCoins(), GetParam().coinsRead);

    for (const std::string& failure : GetParam().failuresLogged) EXPECT_EQ(m_sdkLog.Count(failure), 1) << failure;
    // The total has to match as well, so a failure that the case does not list is caught.
    EXPECT_EQ(m_sdkLog.Count("Failed to load file"), static_cast<int>(GetParam().failuresLogged.size()));
    // A successful load leaves no request behind, even when the case had set one.
    EXPECT_EQ(PlayerPrefs::GetInt(ServerCacheUtils::FILE_TO_LOAD, -1), -1);
    EXPECT_TRUE(Logged("cache loaded successfully"));
}

// With the first generation missing, its failure is logged and the second is read. The request for
// 2147483647 has no next number to move to: the second generation is present but passed over, and
// the plain file gives 4. Cases with neither gzip file expect no failure line.
INSTANTIATE_TEST_SUITE_P(
    Files, ProbeTest,
    ::testing::Values(ProbeCase{"FirstGenerationFirst", {GZ1, GZ2, BZ, PLAIN}, -1, 1, {}},
                      ProbeCase{"SecondGenerationAfterAMissingFirst", {GZ2, PLAIN}, -1, 2, {"Failed to load file: 1"}},
                      ProbeCase{"RequestedGeneration", {GZ1, GZ2}, 2, 2, {}},
                      ProbeCase{"RequestedGenerationAtTheEndOfTheRange",
                                {GZ2, PLAIN},
                                std::numeric_limits<std::int32_t>::max(),
                                4,
                                {"Failed to load file: 2147483647"}},
                      ProbeCase{"BzipBeforePlain", {BZ, PLAIN}, -1, 3, {}}, ProbeCase{"PlainLast", {PLAIN}, -1, 4, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ServerCacheUtilsTest, DamagedGenerationsFallBackToTheNextForm) {
    // Three bytes that are no gzip stream. The second generation is not written at all, yet its
    // failure is expected too, before the bz file is read.
    WriteFile(GZ1, {1, 2, 3});
    WriteBankFile(BZ, 3);

    EXPECT_EQ(CachedCoins(), 3);
    EXPECT_EQ(m_sdkLog.Count("Failed to load file: 1"), 1);
    EXPECT_EQ(m_sdkLog.Count("Failed to load file: 2"), 1);
}

struct FailingFile {
    const char* name;
    const char* file;  // none for no file at all
    // Empty when there is no file. Calling an empty std::function throws, so the test checks
    // `file` first.
    std::function<zrtest::StreamBytes()> content;
    const char* logged;
};

void PrintTo(const FailingFile& failing, std::ostream* out) { *out << failing.name; }

zrtest::StreamBytes ValidStream() { return zrtest::BankCache({{"coin", 500}}); }
// The braces take the two iterators as a range, since they cannot be converted to byte elements.
zrtest::StreamBytes Text(std::string_view text) { return {text.begin(), text.end()}; }

// The compressed rows damage one thing at a time: the stated length (5 << 20 is 5242880, then -1,
// then ten bytes too many and ten too few), the stream's end, or what follows it. OversizedPlain
// is a single byte over MAX_STREAM_BYTES, so it checks the limit at its edge.
const FailingFile FAILING_FILES[] = {
    {"NoFile", nullptr, {}, "Binary cache file was not found"},
    {"EmptyPlain", PLAIN, [] { return zrtest::StreamBytes(); },
     "Failed to deserialize. Reason: object stream: it ends early"},
    {"WrongTypedPlain", PLAIN, [] { return Text(R"({"cacheObjects": {}})"); }, "does not start with a stream header"},
    {"TruncatedPlain", PLAIN,
     [] {
         zrtest::StreamBytes stream = ValidStream();
         // Half of a valid stream still begins with a proper header, so the reader gets past the
         // start and runs out of bytes later.
         stream.resize(stream.size() / 2);
         return stream;
     },
     "it ends early"},
    {"EmptyCompressed", BZ, [] { return zrtest::StreamBytes(); }, "too short to state a length"},
    {"TruncatedCompressed", BZ,
     [] {
         zrtest::StreamBytes file = zrtest::Compressed(ValidStream());
         file.resize(file.size() / 2);
         return file;
     },
     "the compressed stream is truncated"},
    {"OversizedLength", BZ, [] { return zrtest::Compressed(ValidStream(), 5 << 20); }, "is out of bounds"},
    {"NegativeLength", BZ, [] { return zrtest::Compressed(ValidStream(), -1); }, "is out of bounds"},
    {"StreamShorterThanStated", BZ,
     [] { return zrtest::Compressed(ValidStream(), static_cast<std::int32_t>(ValidStream().size()) + 10); },
     "the stream is shorter than the stated"},
    {"StreamLongerThanStated", BZ,
     [] { return zrtest::Compressed(ValidStream(), static_cast<std::int32_t>(ValidStream().size()) - 10); },
     "the stream is longer than the stated"},
    {"BytesAfterTheCompressedStream", BZ,
     [] {
         zrtest::StreamBytes file = zrtest::Compressed(ValidStream());
         // The stated length and the compressed stream both stay correct; the one extra byte is
         // the whole fault.
         file.push_back(0);
         return file;
     },
     "bytes follow the compressed stream"},
    {"OversizedPlain", PLAIN, [] { return zrtest::StreamBytes(LegacyCacheFile::MAX_STREAM_BYTES + 1, 0); },
     "bytes long"},
};

class FailingFileTest : public ServerCacheUtilsTest, public ::testing::WithParamInterface<FailingFile> {};

TEST_P(FailingFileTest, GivesNoCacheAndLogsWhyOnce) {
    if (GetParam().file != nullptr) WriteFile(GetParam().file, GetParam().content());

    // A failed load has to come back as null and not as an exception, since callers treat it as
    // having no cache.
    EXPECT_EQ(ServerCacheUtils::GetFromCache<Bank>("bank"), nullptr);
    // Exactly one line gives the reason, so a failure is neither silent nor repeated.
    EXPECT_EQ(m_sdkLog.Count(GetParam().logged), 1);
    EXPECT_FALSE(Logged("cache loaded successfully"));
}

INSTANTIATE_TEST_SUITE_P(Files, FailingFileTest, ::testing::ValuesIn(FAILING_FILES),
                         [](const auto& info) { return std::string(info.param.name); });

// A failed attempt is not remembered: the first call finds nothing, and the second reads the file
// written in between. A successful one is kept in memory, so the third call still gives 9 after
// the file is deleted. Over the three calls each message is logged once.
TEST_F(ServerCacheUtilsTest, TriesAgainUntilACacheLoadsThenKeepsIt) {
    EXPECT_EQ(CachedCoins(), -1);
    WriteBankFile(PLAIN, 9);
    EXPECT_EQ(CachedCoins(), 9);
    ASSERT_TRUE(platform::Files::Delete(m_dataFolder / PLAIN));

    EXPECT_EQ(CachedCoins(), 9);
    EXPECT_EQ(m_sdkLog.Count("Binary cache file was not found"), 1);
    EXPECT_EQ(m_sdkLog.Count("cache loaded successfully"), 1);
}

TEST_F(ServerCacheUtilsTest, ALaunchAfterwardsReadsTheCacheOfItsOwnDataFolder) {
    WriteBankFile(PLAIN, 9);
    ASSERT_EQ(CachedCoins(), 9);

    // A second launch in the same process, over another data folder.
    engine::Engine::Stop();
    // The cache loaded above must not outlive the engine that was stopped. The new folder's bank
    // holds 4 and not 9, so a balance left from the first launch would show.
    engine::Engine::Start();
    const std::filesystem::path otherFolder = m_folder.Path() / "other";
    platform::Files::CreateDirectories(otherFolder);
    // The path is set before the next lookup, because the cache file is read on demand at that
    // point.
    engine::Application::SetPersistentDataPath(otherFolder.string());
    ASSERT_TRUE(platform::Files::WriteAllBytesAtomic(otherFolder / PLAIN, zrtest::BankCache({{"coin", 4}})));
    EXPECT_EQ(CachedCoins(), 4);
}

// Document "a" has the object type "bank" but is an inventory, so a lookup for a Bank has to give
// null rather than an object of the wrong class. Document "b" matches in both and is found.
TEST_F(ServerCacheUtilsTest, ADocumentIsFoundByItsObjectTypeOnlyAsItsOwnClass) {
    WriteFile(PLAIN, zrtest::LegacyCacheStream({
                         {"a", {"ZRServer.Requests.Inventory", "bank", {{"coin", 1}}, "p"}},
                         {"b", {"ZRServer.Requests.Inventory", "base_inventory", {{"hat", 2}}, "p"}},
                     }));

    EXPECT_EQ(ServerCacheUtils::GetFromCache<Bank>("bank"), nullptr);
    const auto inventory = ServerCacheUtils::GetFromCache<ZRServer::Requests::Inventory>("base_inventory");
    ASSERT_NE(inventory, nullptr);
    EXPECT_EQ(inventory->balances.at("hat"), 2);
}

}  // namespace
}  // namespace ZRVorna
