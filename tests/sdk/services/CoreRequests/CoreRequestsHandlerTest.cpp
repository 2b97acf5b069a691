#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/engine/Http.h"
#include "platform/engine/Time.h"
#include "platform/os/Files.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/base/Debugging/SharedSystems.h"
#include "sdk/services/CoreRequests/CoreRequestCredentials.h"
#include "sdk/services/CoreRequests/CoreRequestsEncoding.h"
#include "sdk/services/CoreRequests/CoreRequestsFile.h"
#include "sdk/services/CoreRequests/CoreRequestsHandler.h"
#include "tests/sdk/services/CoreRequests/RequestFileBytes.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/RunUntil.h"
#include "tests/support/SdkLogCapture.h"
#include "tests/support/TempFolder.h"
#include "tests/support/ZlibStream.h"

namespace ZRCore::CoreRequests {
namespace {

using engine::Application;
using engine::NetworkReachability;
using zrtest::Bytes;
using zrtest::RunFramesUntil;

constexpr const char* REFUSED_URL = "http://127.0.0.1:1/refused";  // nothing listens on port 1
constexpr const char* SENT = "SendRequestToServer() coreRequest.method";

struct Received {
    std::string method;
    std::string path;
    httplib::Params params;
    std::string body;
    std::string password;
};

struct Answers {
    std::vector<std::string> successes;
    std::vector<std::string> errors;
};

// The queue against a real server on 127.0.0.1: "/ok" answers 200 "fine", "/status/<code>" that
// code with "broken"; every request is recorded.
class CoreRequestsHandlerTest : public zrtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Debugging::Debugger::Init(SharedSystems::NAMES);
        Application::SetPersistentDataPath(m_folder.Path().string());
        const auto record = [this](const httplib::Request& request, httplib::Response& response) {
            {
                const std::lock_guard lock(m_mutex);
                m_received.push_back(
                    {request.method, request.path, request.params, request.body, request.get_header_value("password")});
            }
            response.status = request.matches.size() > 1 ? std::stoi(request.matches[1].str()) : 200;
            response.set_content(response.status < 400 ? "fine" : "broken", "text/plain");
        };
        m_server.routes().Get("/ok", record).Post("/ok", record).Put("/ok", record);
        m_server.routes().Get(R"(/status/(\d+))", record);
        ASSERT_TRUE(m_server.Start());
    }

    [[nodiscard]] std::vector<Received> ReceivedRequests() const {
        const std::lock_guard lock(m_mutex);
        return m_received;
    }
    [[nodiscard]] int SentCount() const { return m_sdkLog.Count(SENT); }

    static bool RunUntilIdle() {
        return RunFramesUntil([] { return engine::Http::PendingCount() == 0; });
    }

    [[nodiscard]] static CoreRequest Post(const std::string& url, std::string body, bool keepable,
                                          Answers* answers = nullptr) {
        CoreRequest request(RequestMethod::POST, "", url, std::move(body), std::nullopt, {}, {}, {}, keepable);
        if (answers) {
            request.successCallback = [answers](const std::string& text) { answers->successes.push_back(text); };
            request.errorCallback = [answers](const std::string& text) { answers->errors.push_back(text); };
        }
        return request;
    }

    [[nodiscard]] std::filesystem::path FilePath() const { return m_folder.Path() / CoreRequestsCache::FILE_NAME; }
    void WriteFile(const Bytes& bytes) const { ASSERT_TRUE(platform::Files::WriteAllBytesAtomic(FilePath(), bytes)); }

    // The request file read with zlib directly: the length, then one gzip member of that many bytes.
    [[nodiscard]] std::string StoredContent() const {
        const auto file = platform::Files::ReadAllBytes(FilePath());
        if (!file || file->size() < 4) {
            ADD_FAILURE() << "no request file";
            return {};
        }
        const std::uint32_t length = zrtest::StatedLength(*file);
        std::string content = zrtest::Gunzip(Bytes(file->begin() + 4, file->end()));
        EXPECT_EQ(content.size(), length);
        return content;
    }
    [[nodiscard]] std::vector<std::string> StoredBodies() const {
        const std::string content = StoredContent();
        std::vector<std::string> bodies;
        for (const auto& request : CoreRequestsEncoding::Decode(Bytes(content.begin(), content.end())))
            bodies.push_back(request.postData);
        return bodies;
    }

    zrtest::TempFolder m_folder;
    zrtest::LocalHttpServer m_server;
    zrtest::SdkLogCapture m_sdkLog;
    mutable std::mutex m_mutex;
    std::vector<Received> m_received;
};

TEST_F(CoreRequestsHandlerTest, EveryHalfSecondOfRealTimeTheWholeQueueIsSent) {
    CoreRequestsHandler handler;
    handler.Initialise();
    Answers answers;
    handler.AddNewCoreRequest(Post(m_server.Url("/ok"), "one", false, &answers));
    handler.AddNewCoreRequest(CoreRequest(RequestMethod::PUT, "/ok", m_server.Url(""), "two", std::nullopt, {},
                                          [&answers](const std::string& text) { answers.successes.push_back(text); }));
    engine::Time::SetTimeScale(0.0f);  // game time stands still; the queue runs on real time

    RunFrames(25);
    EXPECT_EQ(SentCount(), 0);
    RunFrames(10);
    EXPECT_EQ(SentCount(), 2);
    ASSERT_TRUE(RunFramesUntil([&] { return answers.successes.size() == 2; }));
    EXPECT_EQ(answers.successes, (std::vector<std::string>{"fine", "fine"}));
    EXPECT_TRUE(answers.errors.empty());

    handler.AddNewCoreRequest(Post(m_server.Url("/ok"), "three", false, &answers));
    ASSERT_TRUE(RunFramesUntil([&] { return answers.successes.size() == 3; }));
    std::vector<std::string> bodies;
    for (const auto& received : ReceivedRequests()) bodies.push_back(received.method + " " + received.body);
    std::ranges::sort(bodies);
    EXPECT_EQ(bodies, (std::vector<std::string>{"POST one", "POST three", "PUT two"}));
}

TEST_F(CoreRequestsHandlerTest, OfflineNothingIsSentAndTheFirstTickOnlineSendsAllThatWaited) {
    CoreRequestsHandler handler;
    handler.Initialise();
    Application::SetInternetReachability(NetworkReachability::NotReachable);
    Answers answers;
    handler.AddNewCoreRequest(Post(m_server.Url("/ok"), "one", false, &answers));
    RunFor(1.0f);
    handler.AddNewCoreRequest(Post(m_server.Url("/ok"), "two", false, &answers));
    RunFor(1.0f);
    EXPECT_EQ(SentCount(), 0);
    EXPECT_TRUE(m_sdkLog.Contains("CORE MESSAGE :: HasInternetConnection() connection status changed: False"));

    Application::SetInternetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
    RunFrames(31);  // one tick
    EXPECT_EQ(SentCount(), 2);
    EXPECT_TRUE(m_sdkLog.Contains("HasInternetConnection() connection status changed: True"));
    ASSERT_TRUE(RunFramesUntil([&] { return answers.successes.size() == 2; }));
}

struct FailureCase {
    const char* name;
    std::string path;  // on the local server; empty: an address where nothing listens
    int responseCode;
    const char* response;
};
void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }

class CoreRequestsFailureTest : public CoreRequestsHandlerTest, public testing::WithParamInterface<FailureCase> {};

TEST_P(CoreRequestsFailureTest, CallsTheErrorCallbackAndSetsTheRequestAsideUntilTheNextStart) {
    const auto& c = GetParam();
    const std::string url = c.path.empty() ? REFUSED_URL : m_server.Url(c.path);
    CoreRequestsHandler handler;
    handler.Initialise();
    Answers answers;
    handler.AddNewCoreRequest(CoreRequest(
        RequestMethod::GET, "", url, "", std::nullopt, {},
        [&answers](const std::string& text) { answers.successes.push_back(text); },
        [&answers](const std::string& text) { answers.errors.push_back(text); }, true));
    ASSERT_TRUE(RunFramesUntil([&] { return !answers.errors.empty(); }));
    EXPECT_TRUE(answers.successes.empty());
    ASSERT_EQ(answers.errors.size(), 1u);
    const std::string& error = answers.errors[0];
    EXPECT_TRUE(error.starts_with("SendRequestToServer() - Web request failed: ")) << error;
    EXPECT_NE(error.find("\nResponse Code : " + std::to_string(c.responseCode) + "\nmessage: " + c.response +
                         "\nuri: " + url + "\npostData: "),
              std::string::npos)
        << error;

    RunFor(2.0f);
    EXPECT_EQ(SentCount(), 1);  // not again in this run
    handler.DoOnApplicationPause(true);
    const std::string content = StoredContent();
    const auto stored = CoreRequestsEncoding::Decode(Bytes(content.begin(), content.end()));
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].uri, url);
}

INSTANTIATE_TEST_SUITE_P(Cases, CoreRequestsFailureTest,
                         testing::Values(FailureCase{"ClientError", "/status/404", 404, "broken"},
                                         FailureCase{"ServerError", "/status/503", 503, "broken"},
                                         FailureCase{"ConnectionRefused", "", 0, ""}));

TEST_F(CoreRequestsHandlerTest, KeepableRequestsAreWrittenOnPauseAndSentAtTheNextStartExactlyOnce) {
    {
        CoreRequestsHandler handler;
        handler.Initialise();
        Application::SetInternetReachability(NetworkReachability::NotReachable);
        handler.AddNewCoreRequest(Post(m_server.Url("/ok"), "first", true));
        handler.AddNewCoreRequest(Post(m_server.Url("/ok"), "second", true));
        handler.AddNewCoreRequest(Post(m_server.Url("/ok"), "not keepable", false));
        handler.DoOnApplicationPause(true);
        EXPECT_TRUE(m_sdkLog.Contains("CORE MESSAGE :: DoOnApplicationPause(), pause: True"));
        EXPECT_TRUE(m_sdkLog.Contains("CORE MESSAGE ::  CacheRequests Cached"));
        EXPECT_EQ(StoredBodies(), (std::vector<std::string>{"first", "second"}));
    }  // the run ends offline

    Application::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    m_sdkLog.Clear();
    {
        CoreRequestsHandler next;
        EXPECT_TRUE(m_sdkLog.Contains("SERVER_CACHE MESSAGE :: Read() Cache loaded successfully"));
        next.Initialise();
        ASSERT_TRUE(
            RunFramesUntil([&] { return ReceivedRequests().size() == 2 && engine::Http::PendingCount() == 0; }));
        // Last stored first.
        const auto lines = m_sdkLog.Lines();
        const auto sentAt = [&lines](const std::string& body) {
            return std::ranges::find_if(lines,
                                        [&](const std::string& line) {
                                            return line.find(SENT) != std::string::npos &&
                                                   line.ends_with("postData: " + body);
                                        }) -
                   lines.begin();
        };
        EXPECT_LT(sentAt("second"), sentAt("first"));
        // Sent, so out of the file at once: a crash now must not send them again.
        EXPECT_TRUE(StoredBodies().empty());
    }
    {
        CoreRequestsHandler third;
        third.Initialise();
        RunFor(1.0f);
    }
    EXPECT_EQ(ReceivedRequests().size(), 2u);
}

// A start asks its lookup again while the one kept from the last start still waits: the two are
// one, answered to the new caller; the file never holds a lookup twice. Identical posts stay two.
TEST_F(CoreRequestsHandlerTest, ALookupAskedAtEveryStartIsSentOnceAndKeptOnce) {
    const std::string base = m_server.Url("/status");
    for (int start = 1; start <= 3; ++start) {
        CoreRequestsHandler handler;
        handler.Initialise();
        Answers answers;
        CoreRequest lookup(RequestMethod::GET, "/500", base, "", Utils::JsonObject{{"n", 5}}, {}, {}, {}, true);
        lookup.errorCallback = [&answers](const std::string& text) { answers.errors.push_back(text); };
        handler.AddNewCoreRequest(std::move(lookup));
        if (start == 1)
            for (int copy = 0; copy < 2; ++copy) handler.AddNewCoreRequest(Post(REFUSED_URL, "same", true));
        ASSERT_TRUE(RunFramesUntil([&] { return answers.errors.size() == 1; })) << "start " << start;
        ASSERT_TRUE(RunUntilIdle());
        handler.DoOnApplicationPause(true);

        EXPECT_EQ(ReceivedRequests().size(), static_cast<std::size_t>(start)) << "one lookup sent per start";
        std::vector<std::string> stored = StoredBodies();
        std::ranges::sort(stored);
        EXPECT_EQ(stored, (std::vector<std::string>{"", "same", "same"})) << "start " << start;
    }
}

TEST_F(CoreRequestsHandlerTest, ARequestInFlightAtAPauseIsKeptUntilItIsAnswered) {
    CoreRequestsHandler handler;
    handler.Initialise();
    Answers answers;
    handler.AddNewCoreRequest(Post(m_server.Url("/ok"), "in flight", true, &answers));
    // Answers arrive only in a later frame, so right after the sending frame it is in flight.
    ASSERT_TRUE(RunFramesUntil([this] { return SentCount() == 1; }));
    handler.DoOnApplicationPause(true);
    EXPECT_EQ(StoredBodies(), std::vector<std::string>{"in flight"});

    ASSERT_TRUE(RunFramesUntil([&] { return answers.successes.size() == 1; }));
    EXPECT_TRUE(StoredBodies().empty());
}

TEST_F(CoreRequestsHandlerTest, APauseWithNothingToKeepWritesAnEmptyList) {
    CoreRequestsHandler handler;
    handler.Initialise();
    Application::SetInternetReachability(NetworkReachability::NotReachable);
    handler.AddNewCoreRequest(Post(m_server.Url("/ok"), "not keepable", false));
    handler.FlushQueueAndCache();
    EXPECT_TRUE(StoredBodies().empty());
}

TEST_F(CoreRequestsHandlerTest, AFailedRequestFromTheFileGoesToTheSameAddressAtTheNextStart) {
    const std::string base = m_server.Url("/status");
    {
        CoreRequestsHandler handler;
        handler.Initialise();
        handler.AddNewCoreRequest(CoreRequest(RequestMethod::GET, "/500", base, "",
                                              Utils::JsonObject{{"a b", "x&y"}, {"n", 5}}, {}, {}, {}, true));
        ASSERT_TRUE(RunFramesUntil([this] { return ReceivedRequests().size() == 1; }));
        ASSERT_TRUE(RunUntilIdle());
        handler.DoOnApplicationPause(true);
    }
    CoreRequestsHandler next;
    next.Initialise();
    ASSERT_TRUE(RunFramesUntil([this] { return ReceivedRequests().size() == 2; }));
    const auto received = ReceivedRequests();
    for (const auto& request : received) {
        EXPECT_EQ(request.path, "/status/500");
        EXPECT_EQ(request.params, (httplib::Params{{"a b", "x&y"}, {"n", "5"}}));
    }
}

TEST_F(CoreRequestsHandlerTest, CredentialsAreAddedWhenSentAndNeverStoredOrLogged) {
    const std::string secret = "c2VjcmV0IG9mIHRoZSBsb29rdXA=";
    ASSERT_TRUE(CoreRequestCredentials::Set("country_lookup", secret, m_server.Url("")));
    CoreRequestsHandler handler;
    handler.Initialise();
    Application::SetInternetReachability(NetworkReachability::NotReachable);
    Answers answers;
    const auto lookup = [&](const std::string& credential) {
        return CoreRequest(
            RequestMethod::GET, "/ok", m_server.Url(""), "", std::nullopt,
            {CoreRequestHeader::Credential(RequestHeader::CUSTOM_HEADER, credential, "password")},
            [&answers](const std::string& text) { answers.successes.push_back(text); },
            [&answers](const std::string& text) { answers.errors.push_back(text); }, true);
    };
    handler.AddNewCoreRequest(lookup("country_lookup"));
    handler.AddNewCoreRequest(lookup("never_set"));
    handler.DoOnApplicationPause(true);
    EXPECT_EQ(StoredContent().find(secret), std::string::npos);

    Application::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    ASSERT_TRUE(RunFramesUntil([&] { return answers.successes.size() == 1 && answers.errors.size() == 1; }));
    const auto received = ReceivedRequests();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].password, secret);
    EXPECT_NE(answers.errors[0].find("the credential 'never_set' is not set"), std::string::npos);
    for (const auto& line : m_sdkLog.Lines()) EXPECT_EQ(line.find(secret), std::string::npos) << line;
}

TEST_F(CoreRequestsHandlerTest, ACredentialGoesOnlyToItsOwnServerAndAKeptRequestForAnotherIsDropped) {
    zrtest::LocalHttpServer other;
    std::mutex mutex;
    std::vector<std::string> otherPasswords;
    other.routes().Get("/ok", [&](const httplib::Request& request, httplib::Response& response) {
        const std::lock_guard lock(mutex);
        otherPasswords.push_back(request.get_header_value("password"));
        response.set_content("fine", "text/plain");
    });
    ASSERT_TRUE(other.Start());
    const auto lookup = [](const std::string& base, Answers& answers) {
        return CoreRequest(
            RequestMethod::GET, "/ok", base, "", std::nullopt,
            {CoreRequestHeader::Credential(RequestHeader::CUSTOM_HEADER, "country_lookup", "password")},
            [&answers](const std::string& text) { answers.successes.push_back(text); },
            [&answers](const std::string& text) { answers.errors.push_back(text); }, true);
    };
    // A run whose deployment names this server keeps its lookup for the next start.
    ASSERT_TRUE(CoreRequestCredentials::Set("country_lookup", "secret-of-this-deployment", m_server.Url("")));
    Answers kept;
    {
        CoreRequestsHandler handler;
        handler.Initialise();
        Application::SetInternetReachability(NetworkReachability::NotReachable);
        handler.AddNewCoreRequest(lookup(m_server.Url(""), kept));
        handler.DoOnApplicationPause(true);
    }
    // The next run's deployment names the other server.
    ASSERT_TRUE(CoreRequestCredentials::Set("country_lookup", "secret-of-the-next-deployment", other.Url("")));
    Application::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    CoreRequestsHandler next;
    next.Initialise();
    Answers answers;
    next.AddNewCoreRequest(lookup(m_server.Url(""), answers));
    next.AddNewCoreRequest(lookup(other.Url(""), answers));
    ASSERT_TRUE(RunFramesUntil([&] { return answers.successes.size() == 1 && answers.errors.size() == 1; }));
    ASSERT_TRUE(RunUntilIdle());

    EXPECT_TRUE(ReceivedRequests().empty());
    const std::lock_guard lock(mutex);
    EXPECT_EQ(otherPasswords, std::vector<std::string>{"secret-of-the-next-deployment"});
    EXPECT_NE(answers.errors[0].find("the credential 'country_lookup' is not set for the server of this address"),
              std::string::npos);
    EXPECT_TRUE(m_sdkLog.Contains("a stored request is dropped: it is for " +
                                  CoreRequestCredentials::ServerOf(m_server.Url("")) +
                                  ", and the credential 'country_lookup' belongs to another server"));
}

TEST_F(CoreRequestsHandlerTest, ARequestAddedBeforeInitialiseIsLoggedAndSentAfterIt) {
    CoreRequestsHandler handler;
    Answers answers;
    handler.AddNewCoreRequest(Post(m_server.Url("/ok"), "early", false, &answers));
    EXPECT_TRUE(m_sdkLog.Contains("DEFAULT ERROR :: AddNewCoreRequest() - Request added before queue is active"));
    RunFor(1.0f);
    EXPECT_EQ(SentCount(), 0);
    handler.Initialise();
    ASSERT_TRUE(RunFramesUntil([&] { return answers.successes.size() == 1; }));
}

TEST_F(CoreRequestsHandlerTest, ARequestThatCouldNeverBeSentIsRefusedAtOnce) {
    CoreRequestsHandler handler;
    handler.Initialise();
    Answers answers;
    CoreRequest request = Post(m_server.Url("/ok"), "", true, &answers);
    request.method = RequestMethod::PATCH;
    handler.AddNewCoreRequest(std::move(request));
    ASSERT_EQ(answers.errors.size(), 1u);
    EXPECT_TRUE(answers.errors[0].starts_with("AddNewCoreRequest() - Request refused: ")) << answers.errors[0];
    handler.DoOnApplicationPause(true);
    RunFor(1.0f);
    EXPECT_EQ(SentCount(), 0);
    EXPECT_TRUE(StoredBodies().empty());
}

// A file as another writer would make it: the stated length, then the gzip member of the text.
[[nodiscard]] Bytes FileOf(std::int32_t length, std::string_view text) {
    return zrtest::RequestFileOf(length, zrtest::Deflate(text));
}

[[nodiscard]] Bytes Damaged() {
    Bytes file = FileOf(100, std::string(100, 'z'));
    file[file.size() / 2] ^= 0xFF;
    file[file.size() / 2 + 1] ^= 0xFF;
    return file;
}

struct BadFileCase {
    const char* name;
    Bytes file;
    const char* logged;
};
void PrintTo(const BadFileCase& c, std::ostream* out) { *out << c.name; }

class CoreRequestsBadFileTest : public CoreRequestsHandlerTest, public testing::WithParamInterface<BadFileCase> {};

// A damaged file used to be overwritten by the next write, or deleted: it is kept aside as it was.
TEST_P(CoreRequestsBadFileTest, IsKeptAsideAndGivesAnEmptyStart) {
    const auto& c = GetParam();
    WriteFile(c.file);
    CoreRequestsHandler handler;
    EXPECT_TRUE(m_sdkLog.Contains(c.logged));
    EXPECT_FALSE(platform::Files::Exists(FilePath()));
    std::vector<std::filesystem::path> aside;
    for (const auto& entry : std::filesystem::directory_iterator(FilePath().parent_path()))
        if (entry.path().filename().string().starts_with(std::string(CoreRequestsCache::FILE_NAME) + ".damaged-"))
            aside.push_back(entry.path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(platform::Files::ReadAllBytes(aside[0]), c.file);
    EXPECT_TRUE(m_sdkLog.Contains("the damaged request file is kept as '" + aside[0].string() + "'"));
    handler.Initialise();
    RunFor(1.0f);
    EXPECT_EQ(SentCount(), 0);
    handler.DoOnApplicationPause(true);
    EXPECT_TRUE(StoredBodies().empty());
    EXPECT_EQ(platform::Files::ReadAllBytes(aside[0]), c.file);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CoreRequestsBadFileTest,
    testing::Values(BadFileCase{"ShorterThanItsLength",
                                {7, 0, 0},
                                "DEFAULT ERROR :: GetCacheStream() Failed to get stream at '"},
                    BadFileCase{"DamagedStream", Damaged(), "GetCacheStream() Failed to get stream at '"},
                    BadFileCase{"LengthAboveTheBound", FileOf(CoreRequestsFile::MAX_CONTENT_BYTES + 1, "x"),
                                "is out of bounds"},
                    // Read whole, a file of hundreds of megabytes once cost more memory than its size.
                    BadFileCase{"LargerThanAnyRequestFile", Bytes(CoreRequestsCache::MAX_FILE_BYTES + 1, 0x1F),
                                "or is larger than 17825792 bytes"},
                    BadFileCase{"ListOfAnotherVersion", FileOf(30, R"([{"uri":"http://127.0.0.1/"}])"),
                                "DEFAULT ERROR :: Read() Failed to read cache: "}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CoreRequestsHandlerBeautifyTest, UnquotesObjectsAndDropsEscapesAndTheBracketsNeighbours) {
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {R"("{\"a\":1}")", R"({"a":1})"},
        {R"(x"[1,2]"y)", "x[1,2]y"},
        {"[1]", "[1]"},         // nothing before the first bracket, nothing after the last
        {R"(a""{)", R"(a"{)"},  // what a replacement puts in is not looked at again
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(CoreRequestsHandler::BeautifyJsonSubstring(c.text), c.expected) << c.text;
}

}  // namespace
}  // namespace ZRCore::CoreRequests
