// A whole run of the game, compared with a known one. A fresh install with a fixed install id,
// random seed and device clock boots offline on a temporary data folder, runs a fixed number of
// simulated frames, answering the terms of use as the player would, and quits as the program
// does. What it stored (every preferences key, each bucket decoded with its keys in order, the
// values no seed repeats masked) and an account of the boot make a digest; its hash must be the
// one in WholeRunGolden.txt. On a mismatch the test prints the new hash and the lines that differ
// from the golden digest. Among other tests it runs in a process of its own.
//
// After a change that is meant to alter what a run does or stores, rewrite the golden file by
// running this test with ZR_UPDATE_GOLDEN=1 in the environment:
//   ZR_UPDATE_GOLDEN=1 ctest --test-dir build/asan -R WholeRunGolden
// then read the change in the file's diff and commit it with the change.

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include "game/boot/BootScene.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/maths/Random.h"
#include "platform/prefs/PreferencesDatabase.h"
#include "sdk/base/Json/JsonSerializer.h"
#include "sdk/base/Time/TimeUtils.h"
#include "sdk/base/Utils/ActionsDispatcher.h"
#include "sdk/core/Bootstrap.h"
#include "sdk/core/Events/CoreEvents.h"
#include "sdk/core/Loading/LoadingManager.h"
#include "sdk/core/SDKInitAnalyticsUtils.h"
#include "sdk/core/SaveData/BucketEnvelope.h"
#include "sdk/core/Stats/UseStatsManager.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/CoreAccess.h"
#include "tests/game/boot/OfflineBoot.h"
#include "tests/support/ProcessOfItsOwn.h"
#include "tests/support/TempFolder.h"

namespace {

using ZRCore::Utils::DateTime;

constexpr std::string_view INSTALL_ID = "golden-run-install";
constexpr int SEED = 20240501;
// Long enough for a first boot to wait out its maximum loading time and settle in the game scene.
constexpr int FRAMES = 900;
constexpr float FRAME_SECONDS = 1.0f / 60.0f;
constexpr std::string_view UPDATE_VARIABLE = "ZR_UPDATE_GOLDEN";
constexpr std::string_view HASH_PREFIX = "hash ";

// The device clock: a fixed instant plus the simulated time of the frames run so far. Atomic
// because worker threads read the clock too.
class DeviceClock {
public:
    static constexpr std::chrono::sys_seconds START{std::chrono::days{19'844}};  // 2024-05-01 00:00 UTC

    static DateTime Now() noexcept { return DateTime(START) + ZRCore::Utils::Ticks(s_elapsed.load()); }
    static void Advance(float seconds) noexcept {
        s_elapsed += std::chrono::duration_cast<ZRCore::Utils::Ticks>(std::chrono::duration<double>(seconds)).count();
    }

private:
    static inline std::atomic<std::int64_t> s_elapsed{0};
};

// What the run shows of its boot, a line per fact, with the frame each happened in.
class BootAccount {
public:
    BootAccount()
        : m_lateSteps(ZRCore::Events::CoreEvents::OnSdkInitialised().Subscribe([this] {
              Add(fmt::format("late start-up steps at frame {}: {}", engine::Time::frameCount(),
                              fmt::join(StepsAfter(m_launchStepCount), ", ")));
          })),
          m_loadingCompleted(ZRCore::Loading::LoadingManager::OnLoadingCompleted().Subscribe(
              [this] { Add(fmt::format("loading completed at frame {}", engine::Time::frameCount())); })),
          m_failed(ZRCore::Bootstrap::InitialisationFailed().Subscribe(
              [this](std::string_view context, const std::exception& exception) {
                  Add(fmt::format("start-up failed ({}): {}", context, exception.what()));
              })) {}

    // After the first frame, in which the boot scene wakes and the launch sequence runs.
    void AddLaunch() {
        const std::vector<std::string> steps = StepsAfter(0);
        m_launchStepCount = steps.size();
        const auto* core = ZRCore::Umbrella::Core();
        if (const ZRCore::Stats::UseStatsManager* stats = core ? core->GetUseStats() : nullptr)
            Add(fmt::format("boot {} of install {}", stats->GetNumberOfBoots(),
                            stats->GetInstallId().value_or("(none)")));
        Add(fmt::format("start-up steps: {}", fmt::join(steps, ", ")));
    }
    void Add(std::string line) { m_lines.push_back("account: " + std::move(line)); }
    [[nodiscard]] const std::vector<std::string>& Lines() const noexcept { return m_lines; }

private:
    static std::vector<std::string> StepsAfter(std::size_t count) {
        const ZRCore::Bootstrap* bootstrap = ZRCore::Bootstrap::Instance();
        const ZRCore::SDKInitAnalyticsUtils* recorder = bootstrap ? bootstrap->InitAnalyticsUtils() : nullptr;
        if (!recorder || recorder->InitialisedSystems().size() < count) return {};
        return {recorder->InitialisedSystems().begin() + static_cast<std::ptrdiff_t>(count),
                recorder->InitialisedSystems().end()};
    }

    std::size_t m_launchStepCount = 0;
    std::vector<std::string> m_lines;
    ZRCore::Subscription m_lateSteps;
    ZRCore::Subscription m_loadingCompleted;
    ZRCore::Subscription m_failed;
};

// A stored value as a line: a bucket's text decoded into one line per key (the table's keys in
// order), anything else with its type.
void AddStored(std::vector<std::string>& lines, const std::string& key, const platform::PreferenceValue& value) {
    if (const auto* integer = std::get_if<std::int32_t>(&value)) {
        lines.push_back(fmt::format("stored: {} = int {}", key, *integer));
    } else if (const auto* real = std::get_if<float>(&value)) {
        lines.push_back(fmt::format("stored: {} = float {}", key, *real));
    } else {
        const std::string& text = std::get<std::string>(value);
        try {
            std::vector<std::string> table;
            for (const auto& member : ZRCore::SaveData::BucketEnvelope::BuildDecompressedData(text))
                table.push_back(fmt::format("stored: {} / {} = {}", key, member.key,
                                            ZRCore::Utils::JsonSerializer::JsonEncode(member.value).value_or("?")));
            std::sort(table.begin(), table.end());
            lines.insert(lines.end(), table.begin(), table.end());
        } catch (const std::exception&) {
            lines.push_back(fmt::format("stored: {} = text {}", key,
                                        ZRCore::Utils::JsonSerializer::JsonEncode(text).value_or("?")));
        }
    }
}

std::vector<std::string> StoredLines(const std::filesystem::path& preferencesFile) {
    std::vector<std::string> lines;
    const auto opened =
        platform::PreferencesDatabase::Open(preferencesFile, platform::PreferencesDatabase::Access::ReadOnly);
    if (!opened.database) return {"stored: (the preferences file cannot be read)"};
    for (const auto& [key, value] : opened.values) AddStored(lines, key, value);
    return lines;
}

// What no seed repeats in a stored event: the join ids and the engine session number, which every
// process draws afresh so that no two installs share one, and the start-up's duration in
// "sdk_init", measured on the wall clock.
void MaskUnrepeatable(std::string& line) {
    static const std::regex drawn(R"((\\"(?:event_join_id|app_session_id)\\":\\")[-0-9a-f]+)");
    static const std::regex measured(R"((\\"app_action_duration\\":)[0-9]+)");
    line = std::regex_replace(line, drawn, "$1<drawn per process>");
    if (line.find(R"(\"event_info_type\":\"sdk_init\")") != std::string::npos)
        line = std::regex_replace(line, measured, "$1<measured>");
}

// The run, in this process: the engine's statics start fresh in each test's own process.
std::vector<std::string> RunTheGame(const std::filesystem::path& dataFolder) {
    setenv("TZ", "UTC", 1);
    tzset();
    ZRCore::Utils::TimeUtils::SetClock(&DeviceClock::Now);
    ZRCore::Random::InitState(SEED);
    engine::Debug::SetConsoleOutput(false);
    zrtest::PrepareOfflineBoot(dataFolder);
    // An install id kept by an older version of the app, which the usage statistics take over.
    engine::PlayerPrefs::SetString(ZRCore::Stats::UseStatsManager::OLD_INSTALL_ID_KEY, INSTALL_ID);
    engine::Engine::AddStartupHook(&ZRCore::Utils::ActionsDispatcher::Initialize);

    BootAccount account;
    engine::EngineOptions options;
    options.frameSeconds = FRAME_SECONDS;
    options.firstScene = std::string(BootScene::NAME);
    engine::Engine::Start(options);
    for (int frame = 0; frame < FRAMES; ++frame) {
        engine::Engine::RunFrame();
        DeviceClock::Advance(FRAME_SECONDS);
        if (frame == 0) account.AddLaunch();
        if (zrtest::AcceptTermsOfUse())
            account.Add(fmt::format("terms of use accepted at frame {}", engine::Time::frameCount()));
    }
    account.Add(fmt::format("quit at frame {} in scene {}", engine::Time::frameCount(),
                            engine::SceneManager::GetActiveScene().name()));
    engine::Engine::Stop();
    engine::PlayerPrefs::Save();
    engine::PlayerPrefs::Close();
    ZRCore::Utils::TimeUtils::SetClock(nullptr);

    std::vector<std::string> lines = account.Lines();
    for (std::string& line : StoredLines(dataFolder / "preferences.db")) lines.push_back(std::move(line));
    // The temporary folder's name changes from run to run.
    for (std::string& line : lines) {
        for (std::size_t at; (at = line.find(dataFolder.string())) != std::string::npos;)
            line.replace(at, dataFolder.string().size(), "<data folder>");
        MaskUnrepeatable(line);
    }
    return lines;
}

// The SHA-256 of the lines, each ended by a line feed, in hexadecimal.
std::string HashOf(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + '\n';
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int size = 0;
    if (EVP_Digest(text.data(), text.size(), digest.data(), &size, EVP_sha256(), nullptr) != 1) return "(no hash)";
    std::string hex;
    for (unsigned int k = 0; k < size; ++k) hex += fmt::format("{:02x}", digest[k]);
    return hex;
}

struct Golden {
    std::string hash;
    std::vector<std::string> lines;
};

// Beside this file in the source tree, whose root holds the engine's content folder.
std::filesystem::path GoldenFile() {
    return engine::Resources::ShippedAssets().parent_path() / "tests" / "game" / "WholeRunGolden.txt";
}

Golden ReadGolden() {
    Golden golden;
    std::ifstream file(GoldenFile());
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with('#')) continue;
        if (golden.hash.empty() && line.starts_with(HASH_PREFIX)) {
            golden.hash = line.substr(HASH_PREFIX.size());
        } else {
            golden.lines.push_back(line);
        }
    }
    return golden;
}

void WriteGolden(const std::vector<std::string>& lines) {
    std::ofstream file(GoldenFile(), std::ios::trunc);
    file << "# What a whole run stores and shows of its boot (tests/game/WholeRunGoldenTest.cpp).\n"
         << "# Rewritten by running that test with " << UPDATE_VARIABLE << "=1; never edited by hand.\n"
         << HASH_PREFIX << HashOf(lines) << '\n';
    for (const std::string& line : lines) file << line << '\n';
}

// The lines only the golden digest has ("-") and those only the new one has ("+"), in order,
// from the longest common subsequence of the two.
std::string Difference(const std::vector<std::string>& expected, const std::vector<std::string>& actual) {
    const std::size_t n = expected.size();
    const std::size_t m = actual.size();
    std::vector<std::vector<std::size_t>> common(n + 1, std::vector<std::size_t>(m + 1, 0));
    for (std::size_t i = n; i-- > 0;)
        for (std::size_t j = m; j-- > 0;)
            common[i][j] = expected[i] == actual[j] ? common[i + 1][j + 1] + 1
                                                    : std::max(common[i + 1][j], common[i][j + 1]);
    std::ostringstream difference;
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < n || j < m) {
        if (i < n && j < m && expected[i] == actual[j]) {
            ++i;
            ++j;
        } else if (i < n && (j == m || common[i + 1][j] >= common[i][j + 1])) {
            difference << "- " << expected[i++] << '\n';
        } else {
            difference << "+ " << actual[j++] << '\n';
        }
    }
    return difference.str();
}

// The golden run is a program's first run. Other tests of the same process have changed what a
// first run finds (the analytics session, the registered scenes), so among them it runs in a
// process of its own.
TEST(WholeRunGoldenTest, ARunStoresAndShowsWhatTheGoldenRunDid) {
    if (zrtest::RanInAProcessOfItsOwn()) return;
    zrtest::TempFolder dataFolder;
    const std::vector<std::string> lines = RunTheGame(dataFolder.Path());
    const std::string hash = HashOf(lines);

    if (std::getenv(UPDATE_VARIABLE.data())) {
        WriteGolden(lines);
        GTEST_SKIP() << "golden file rewritten with hash " << hash << ": " << GoldenFile();
    }
    const Golden golden = ReadGolden();
    EXPECT_EQ(hash, golden.hash) << "new hash " << hash << "; the run differs from the golden one ("
                                 << GoldenFile() << ") in these lines:\n"
                                 << Difference(golden.lines, lines) << "If the change is meant, rerun with "
                                 << UPDATE_VARIABLE << "=1 to rewrite the golden file.";
}

}  // namespace
