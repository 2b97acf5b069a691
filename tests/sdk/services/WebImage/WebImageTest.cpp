/*
 * Runs WebImage requests against a local HTTP server and a temporary cache folder, and checks
 * which source answers: memory, the cache file or a download. A test sets m_failure to choose how
 * the server behaves, issues requests whose callbacks collect into Answers, then runs frames until
 * the expected number of answers has come. m_downloads tells a download from a cached answer. The
 * route handler runs on a server thread, so what it shares with the test is atomic or guarded by
 * m_mutex.
 */
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/engine/Http.h"
#include "platform/os/Files.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/base/Debugging/SharedSystems.h"
#include "sdk/services/WebImage/WebImage.h"
#include "tests/sdk/services/WebImage/ImageBytes.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/RunUntil.h"
#include "tests/support/TempFolder.h"

namespace ZRCore::Utils {
namespace {

using test::Bytes;
using test::Png;
using zrtest::RunFramesUntil;

// Width and height differ, so a swap of the two would show.
constexpr int SERVED_WIDTH = 7;
constexpr int SERVED_HEIGHT = 3;

// How the server treats the next downloads. Slow and InHalves still deliver the valid image: Slow
// becomes a failure only for a request whose timeout is shorter than the handler's 300 ms sleep.
enum class Failure { None, NotFound, NotAnImage, Slow, InHalves };

// What callers were told.
struct Answers {
    std::vector<ServerImage> images;
    std::vector<std::string> failures;
    std::vector<ProgressResponse> progress;

    // The callbacks made here capture this, so the Answers object must stay in place until its
    // requests have ended. Assigning a fresh value to it, as one test does, keeps them valid.
    [[nodiscard]] WebImage::SuccessCallback Success() {
        return [this](const ServerImage& image) { images.push_back(image); };
    }
    [[nodiscard]] WebImage::FailedCallback Failed() {
        return [this](const std::string& error) { failures.push_back(error); };
    }
    [[nodiscard]] WebImage::ProgressCallback Progress() {
        return [this](const ProgressResponse& step) { progress.push_back(step); };
    }
    // Counts endings, good or bad, and leaves progress out, so a test can wait for requests to
    // finish without knowing how they end.
    [[nodiscard]] std::size_t Count() const { return images.size() + failures.size(); }
};

// The cache in front of a real server on 127.0.0.1 whose "/banner.png" is a 7 x 3 PNG, or fails
// the way a test chooses; the file cache lies in a temporary folder.
class WebImageTest : public zrtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Debugging::Debugger::Init(SharedSystems::NAMES);
        // Set before any request, so that CacheFilePath points into this test's own folder and no
        // file is left over from another test.
        engine::Application::SetTemporaryCachePath(m_folder.Path().string());
        m_server.routes().Get("/banner.png", [this](const httplib::Request&, httplib::Response& response) {
            // Counted before the failure is chosen, so a download that ends in 404 or times out
            // counts as well.
            ++m_downloads;
            // Read once per download: a test may change m_failure while this handler sleeps, and
            // the running download keeps the behaviour it started with.
            const Failure failure = m_failure;
            if (failure == Failure::NotFound) {
                response.status = 404;
                return;
            }
            if (failure == Failure::NotAnImage) {
                response.set_content("<html>no image</html>", "text/html");
                return;
            }
            if (failure == Failure::Slow) std::this_thread::sleep_for(std::chrono::milliseconds(300));
            const Bytes png = Png(SERVED_WIDTH, SERVED_HEIGHT);
            if (failure == Failure::InHalves) return ServeInHalves(std::string(png.begin(), png.end()), response);
            response.set_content(std::string(png.begin(), png.end()), "image/png");
        });
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without a
        // server.
        ASSERT_TRUE(m_server.Start());
        m_url = m_server.Url("/banner.png");
    }

    // Wakes a handler still waiting for the second half when a test ends early; otherwise it could
    // hold its thread for up to 10 seconds. Doing this twice is harmless, as the flag just stays
    // true.
    void TearDown() override {
        SendSecondHalf();
        EngineTest::TearDown();
    }

    // The first half of the image at once, the rest once the test sends it.
    void ServeInHalves(std::string image, httplib::Response& response) {
        // Taken before image is moved into the lambda below, since the order in which call
        // arguments are evaluated is not fixed.
        const std::size_t size = image.size();
        const std::size_t half = size / 2;
        response.set_content_provider(
            size, "image/png",
            [this, image = std::move(image), half](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                // The server calls this again with the offset reached so far until size bytes are
                // written. The 33-byte PNG goes out as 16 bytes at offset 0, then 17 at offset 16.
                if (offset == 0) return sink.write(image.data(), half);
                std::unique_lock lock(m_mutex);
                // The limit keeps a test that never sends the second half from hanging; after 10
                // seconds the rest is sent anyway. The predicate also covers a flag set before the
                // wait began.
                m_secondHalfSent.wait_for(lock, std::chrono::seconds(10), [this] { return m_secondHalf; });
                return sink.write(image.data() + half, image.size() - half);
            });
    }
    void SendSecondHalf() {
        {
            // Changing the flag under the lock keeps it from slipping in between the waiter's
            // check and its sleep, where the notification would be lost.
            const std::lock_guard lock(m_mutex);
            m_secondHalf = true;
        }
        m_secondHalfSent.notify_all();
    }

    // Writes the address's cache file, last written `age` ago.
    void WriteCacheFile(const Bytes& bytes, std::chrono::seconds age) const {
        const std::string path = WebImage::CacheFilePath(m_url);
        // A failed assertion returns from this helper alone; the calling test goes on, already
        // marked as failed.
        ASSERT_TRUE(platform::Files::WriteAllBytesAtomic(path, bytes));
        // Must follow the write, which would otherwise stamp the file with the current time and
        // undo the chosen age.
        std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now() - age);
    }

    zrtest::TempFolder m_folder;
    zrtest::LocalHttpServer m_server;
    // The route handler increments it on a server thread while the test reads it.
    std::atomic<int> m_downloads = 0;
    std::atomic<Failure> m_failure = Failure::None;
    std::string m_url;
    // Guards m_secondHalf, which the test sets and the content provider waits for.
    std::mutex m_mutex;
    std::condition_variable m_secondHalfSent;
    bool m_secondHalf = false;
};

// Walks one address through its three sources in turn: the download, the texture held in memory,
// then the cache file. The download count stays at 1 to the end, which proves that the later
// answers did not come from the server.
TEST_F(WebImageTest, TwoWaitersShareOneDownloadThenMemoryAndTheFileAnswer) {
    Answers answers;
    WebImage::Request(m_url, answers.Success(), answers.Failed(), answers.Progress());
    // Issued before any frame runs, so the first download is still under way. The different cancel
    // key does not give this request a download of its own.
    WebImage::Request(m_url, answers.Success(), answers.Failed(), {}, "other");
    ASSERT_TRUE(RunFramesUntil([&] { return answers.Count() == 2; }));
    EXPECT_EQ(m_downloads, 1);
    ASSERT_EQ(answers.images.size(), 2u);
    // Compares pointers: both waiters get the same texture, not two equal ones.
    EXPECT_EQ(answers.images[0].texture, answers.images[1].texture);
    EXPECT_EQ(answers.images[0].texture->width, SERVED_WIDTH);
    EXPECT_EQ(answers.images[0].texture->height, SERVED_HEIGHT);
    EXPECT_FALSE(answers.images[0].isCached);
    ASSERT_FALSE(answers.progress.empty());
    EXPECT_FALSE(answers.progress.front().isDone);
    EXPECT_TRUE(answers.progress.back().isDone);
    EXPECT_EQ(answers.progress.back().progress, 1.0f);

    // While a caller holds the texture, memory answers at once.
    WebImage::Request(m_url, answers.Success());
    // No frame has run since the request, so the success callback must have been called inside
    // Request itself.
    ASSERT_EQ(answers.images.size(), 3u);
    EXPECT_TRUE(answers.images[2].isCached);
    EXPECT_EQ(answers.images[2].texture, answers.images[0].texture);

    // Released, the texture is gone from memory; the file written after the download answers.
    ASSERT_TRUE(RunFramesUntil([this] { return platform::Files::Exists(WebImage::CacheFilePath(m_url)); }));
    // Drops the references that kept the texture alive in memory.
    answers = {};
    WebImage::Request(m_url, answers.Success(), answers.Failed());
    ASSERT_TRUE(RunFramesUntil([&] { return answers.Count() == 1; }));
    ASSERT_EQ(answers.images.size(), 1u);
    // isCached marks an answer from memory; one read from the file reports false, just like a
    // download.
    EXPECT_FALSE(answers.images[0].isCached);
    EXPECT_EQ(answers.images[0].texture->width, SERVED_WIDTH);
    EXPECT_EQ(m_downloads, 1);
}

// The server holds back the second half until the test asks for it, so the partial progress can be
// observed without a race.
TEST_F(WebImageTest, ProgressIsReportedAsTheImageArrives) {
    m_failure = Failure::InHalves;
    Answers answers;
    WebImage::Request(m_url, answers.Success(), answers.Failed(), answers.Progress());
    ASSERT_TRUE(RunFramesUntil([&] { return !answers.progress.empty() && answers.progress.back().progress > 0.0f; }));
    const std::size_t size = Png(SERVED_WIDTH, SERVED_HEIGHT).size();
    // 16 of the 33 bytes have arrived, about 0.485.
    EXPECT_FLOAT_EQ(answers.progress.back().progress, static_cast<float>(size / 2) / static_cast<float>(size));
    EXPECT_FALSE(answers.progress.back().isDone);

    SendSecondHalf();
    ASSERT_TRUE(RunFramesUntil([&] { return answers.Count() == 1; }));
    ASSERT_EQ(answers.images.size(), 1u);
    EXPECT_EQ(answers.progress.back().progress, 1.0f);
    EXPECT_TRUE(answers.progress.back().isDone);
    // Progress may repeat a value but must not go back.
    for (std::size_t i = 1; i < answers.progress.size(); ++i)
        EXPECT_LE(answers.progress[i - 1].progress, answers.progress[i].progress) << "step " << i;
}

// The age of a stored cache file and whether it should still answer.
struct FreshnessCase {
    const char* name;
    std::chrono::seconds age;
    bool fromFile;
};
void PrintTo(const FreshnessCase& c, std::ostream* out) { *out << c.name; }

class WebImageFreshnessTest : public WebImageTest, public testing::WithParamInterface<FreshnessCase> {};

// The stored image is 5 wide and the served one 7, so the width alone tells which of them
// answered; the download count confirms it.
TEST_P(WebImageFreshnessTest, AFileYoungerThan4320SecondsAnswersAndAnOlderOneIsReplaced) {
    const auto& c = GetParam();
    constexpr int STORED_WIDTH = 5;
    WriteCacheFile(Png(STORED_WIDTH, 2), c.age);
    Answers answers;
    WebImage::Request(m_url, answers.Success(), answers.Failed());
    ASSERT_TRUE(RunFramesUntil([&] { return answers.Count() == 1; }));
    ASSERT_EQ(answers.images.size(), 1u);
    EXPECT_EQ(answers.images[0].texture->width, c.fromFile ? STORED_WIDTH : SERVED_WIDTH);
    EXPECT_EQ(m_downloads, c.fromFile ? 0 : 1);
    if (!c.fromFile) {
        // The answer may come before the new file is written, so this waits until the file holds
        // exactly the served bytes.
        ASSERT_TRUE(RunFramesUntil([this] {
            return platform::Files::ReadAllBytes(WebImage::CacheFilePath(m_url)) == Png(SERVED_WIDTH, SERVED_HEIGHT);
        }));
    }
}

// The two outer ages lie one second on either side of the limit.
INSTANTIATE_TEST_SUITE_P(Cases, WebImageFreshnessTest,
                         testing::Values(FreshnessCase{"JustWritten", std::chrono::seconds(0), true},
                                         FreshnessCase{"JustInside", std::chrono::seconds(4319), true},
                                         FreshnessCase{"JustOutside", std::chrono::seconds(4321), false}));

// A damaged file is reported as a failure and does not fall back to a download within the same
// request. Its removal shows in the second request: the file is fresh by age, so if it were still
// there it would fail again.
TEST_F(WebImageTest, ACorruptCacheFileFailsAndIsDeletedSoTheNextRequestDownloads) {
    WriteCacheFile(Bytes{'n', 'o', 'p', 'e'}, std::chrono::seconds(0));
    Answers answers;
    WebImage::Request(m_url, answers.Success(), answers.Failed());
    ASSERT_TRUE(RunFramesUntil([&] { return answers.Count() == 1; }));
    EXPECT_EQ(answers.failures, std::vector<std::string>{"the cached file is not a PNG or JPEG image"});

    WebImage::Request(m_url, answers.Success(), answers.Failed());
    ASSERT_TRUE(RunFramesUntil([&] { return answers.Count() == 2; }));
    EXPECT_EQ(answers.images.size(), 1u);
    // One download for two requests: the first never reached the server.
    EXPECT_EQ(m_downloads, 1);
}

// Cancelling by the first request's key ends the shared download, so the second request, made
// without that key, fails along with it.
TEST_F(WebImageTest, CancellingTellsEveryWaiterAndALaterRequestDownloadsAgain) {
    Answers answers;
    WebImage::Request(m_url, answers.Success(), answers.Failed(), {}, "PublishingBanner");
    WebImage::Request(m_url, answers.Success(), answers.Failed());  // waits on the same download
    WebImage::CancelRequest("PublishingBanner");
    // Checked without running a frame: the failure callbacks are called inside CancelRequest.
    EXPECT_EQ(answers.failures, (std::vector<std::string>{"cancelled", "cancelled"}));
    EXPECT_EQ(engine::Http::PendingCount(), 0u);
    // Gives a late answer the time to show up; none may arrive after the cancellation.
    RunFor(0.5f);
    EXPECT_TRUE(answers.images.empty());

    WebImage::Request(m_url, answers.Success(), answers.Failed(), {}, "PublishingBanner");
    // Waits for an image and not for Count, which is already 2 from the cancelled requests.
    ASSERT_TRUE(RunFramesUntil([&] { return !answers.images.empty(); }));
    EXPECT_EQ(answers.failures.size(), 2u);
}

// One way for a download to fail, with the timeout given to the first request and the text both
// waiters should see.
struct FailureCase {
    const char* name;
    Failure failure;
    float requestTimeout;
    const char* error;  // a part of the failure text
};
void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }

class WebImageFailureTest : public WebImageTest, public testing::WithParamInterface<FailureCase> {};

// Two requests wait on one failing download, then a third asks for the same address. A failed
// address must not stay marked as loading or leave a file behind, or the third request would hang
// or be answered from bad data.
TEST_P(WebImageFailureTest, TellsEveryWaiterCachesNothingAndReleasesTheAddress) {
    const auto& c = GetParam();
    m_failure = c.failure;
    Answers answers;
    WebImage::Request(m_url, answers.Success(), answers.Failed(), {}, WebImage::DEFAULT_URL_CANCEL_KEY,
                      c.requestTimeout);
    // Passes no timeout of its own, yet in the TimedOut case it fails with the first request,
    // because the download is shared.
    WebImage::Request(m_url, answers.Success(), answers.Failed(), {}, "other");
    ASSERT_TRUE(RunFramesUntil([&] { return answers.Count() == 2; }));
    EXPECT_TRUE(answers.images.empty());
    ASSERT_EQ(answers.failures.size(), 2u);
    for (const auto& failure : answers.failures) EXPECT_NE(failure.find(c.error), std::string::npos) << failure;
    EXPECT_FALSE(platform::Files::Exists(WebImage::CacheFilePath(m_url)));

    m_failure = Failure::None;
    WebImage::Request(m_url, answers.Success(), answers.Failed());
    ASSERT_TRUE(RunFramesUntil([&] { return answers.Count() == 3; }));
    EXPECT_EQ(answers.images.size(), 1u);
    // One failed download for the first two requests and one good one for the third.
    EXPECT_EQ(m_downloads, 2);
}

// The server sleeps 0.3 seconds in the TimedOut case, so the limit of 0.1 runs out first.
INSTANTIATE_TEST_SUITE_P(Cases, WebImageFailureTest,
                         testing::Values(FailureCase{"NotFound", Failure::NotFound, -1.0f, "404"},
                                         FailureCase{"NotAnImage", Failure::NotAnImage, -1.0f,
                                                     "the download is not a PNG or JPEG image"},
                                         FailureCase{"TimedOut", Failure::Slow, 0.1f, "timeout"}));

// An empty key drops the request silently: neither callback is called, so a caller waiting for an
// answer would wait forever.
TEST_F(WebImageTest, ARequestWithAnEmptyCancelKeyDoesNothing) {
    Answers answers;
    WebImage::Request(m_url, answers.Success(), answers.Failed(), answers.Progress(), "");
    RunFor(0.5f);
    EXPECT_EQ(answers.Count(), 0u);
    EXPECT_TRUE(answers.progress.empty());
    EXPECT_EQ(engine::Http::PendingCount(), 0u);
    EXPECT_EQ(m_downloads, 0);
}

// Pins the hash values, because the key is part of the file name: with another hash, files already
// stored would no longer be found. The name holds the key in decimal, although it is written in
// hexadecimal here.
TEST(WebImageKeyTest, TheAddressKeyIsAFixedHashAndNamesTheFile) {
    EXPECT_EQ(WebImage::AddressKey(""), 14695981039346656037ull);
    EXPECT_EQ(WebImage::AddressKey("a"), 0xAF63DC4C8601EC8Cull);
    engine::Application::SetTemporaryCachePath("/cache");
    EXPECT_EQ(WebImage::CacheFilePath("a"), "/cache/CACHE" + std::to_string(0xAF63DC4C8601EC8Cull));
}

}  // namespace
}  // namespace ZRCore::Utils
