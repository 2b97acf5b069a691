/*
 * Follows a country lookup from the device settings through the request queue to a local HTTP
 * server and back into the core bucket and the country event. The fixture wires up the save data,
 * the request handler and the server, then plays application starts by making new device settings
 * each time. Tests set the server's answer first, run frames until the lookup is logged as
 * answered or the queue is idle, and then compare the stored country, the raised events and the
 * password headers the server saw. One header entry stands for one request. The server's handler
 * shares its state with the tests under a mutex.
 */
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/engine/Http.h"
#include "sdk/base/Encoding/Base64.h"
#include "sdk/core/Events/CoreEvents.h"
#include "sdk/core/SaveData/BucketCore.h"
#include "sdk/core/SaveData/SaveDataManager.h"
#include "sdk/core/Umbrella.h"
#include "sdk/services/CoreRequests/CoreRequestsHandler.h"
#include "sdk/services/Device/AndroidDeviceSettings.h"
#include "sdk/services/Device/CountryLookup.h"
#include "tests/sdk/core/SaveData/SaveDataFixture.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/ProcessOfItsOwn.h"
#include "tests/support/RunUntil.h"
#include "tests/support/ZlibStream.h"

namespace ZRCore::Utils {
namespace {

using SaveData::BucketCore;

// Reaches the server as Base64 in a header; later tests search the request file and the logs for
// both forms.
constexpr std::string_view PASSWORD = "a-deployment's-own-secret!";

[[nodiscard]] std::string Base64Of(std::string_view text) {
    return Base64::Encode(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

// The lookup through the real request queue against a server on 127.0.0.1, with the core bucket
// on a real preferences file.
class CountryLookupTest : public zrtest::SaveDataFixture {
protected:
    // The data path is set before the request handler is made, since the request file is expected
    // in this test's own folder. The route is registered before the server starts, so no request
    // can find it missing.
    void SetUp() override {
        SaveDataFixture::SetUp();
        engine::Application::SetPersistentDataPath(m_folder.Path().string());
        m_saveData.Initialise(nullptr, {}, nullptr);
        m_requests = std::make_unique<CoreRequests::CoreRequestsHandler>();
        m_requests->Initialise();
        // The umbrella gets plain pointers; the fixture keeps ownership of the handler and the
        // save data.
        Umbrella::InitialiseCoreUmbrella(m_requests.get(), &m_saveData, nullptr, nullptr, nullptr, nullptr, nullptr,
                                         nullptr, nullptr, nullptr, nullptr);
        // Runs on a thread of the server, hence the lock. An entry is recorded for every request,
        // even one without the header, which adds an empty string.
        m_server.routes().Get("/get_country", [this](const httplib::Request& request, httplib::Response& response) {
            const std::lock_guard lock(m_mutex);
            m_passwordHeaders.push_back(request.get_header_value("password"));
            response.status = m_status;
            response.set_content(m_answer, "application/json");
        });
        ASSERT_TRUE(m_server.Start());
        CountryLookup::SetLiveServer(m_server.Url(""));
        // The flag is read here, so a derived fixture has to clear it in its constructor; its own
        // test body would be too late.
        if (m_deploymentHasPassword) CountryLookup::SetPassword(PASSWORD);
    }
    void TearDown() override {
        // The handler goes before the base fixture takes down what it was built on.
        m_requests.reset();
        SaveDataFixture::TearDown();
    }

    // Holds for requests that arrive from now on, so it is called before the lookup is sent.
    void Answer(int status, std::string body) {
        const std::lock_guard lock(m_mutex);
        m_status = status;
        m_answer = std::move(body);
    }
    // Runs frames until the settings have logged the answer of a lookup.
    void RunUntilAnswered() {
        // Successes and errors both count as answers, so the wait also ends for a refused lookup.
        const auto answers = [this] {
            return m_sdkLog.Count("LocationRequestSuccess()") + m_sdkLog.Count("LocationRequestError()");
        };
        // Earlier lookups of the same test have left their lines in the log, so the wait is for a
        // rise and not for a first line. An answer logged before this call is not noticed: no
        // frames should run between sending and calling.
        const int before = answers();
        ASSERT_TRUE(zrtest::RunFramesUntil([&] { return answers() > before; })) << "the lookup got no answer";
    }
    // Runs the queue past its next tick and until whatever it sent has been answered.
    void RunQueueUntilIdle() {
        // Waiting for no pending requests alone would end at once, before the queue had sent
        // anything. Running for two refresh periods first makes sure a tick has passed.
        RunFor(2 * CoreRequests::CoreRequestsHandler::QUEUE_REFRESH_TIME);
        ASSERT_TRUE(zrtest::RunFramesUntil([] { return engine::Http::PendingCount() == 0; }));
    }
    // A start of the application: new device settings look the country up when none is stored.
    void LookUpAtStart() {
        // The settings stay alive until the answer is in, because an answer for destroyed settings
        // is dropped.
        AndroidDeviceSettings settings;
        settings.SendLocationRequest();
        // With a country stored no answer is due, and RunUntilAnswered would fail. The queue is
        // run instead, so that an unwanted lookup would reach the server and show in the headers.
        if (!BucketCore::CountryCode().value_or("").empty()) {
            ASSERT_NO_FATAL_FAILURE(RunQueueUntilIdle());
        } else {
            ASSERT_NO_FATAL_FAILURE(RunUntilAnswered());
        }
        m_region = settings.GetMobileNetworkRegion();
    }
    // Returns a copy taken under the lock, so the caller can compare it while the server goes on
    // running.
    [[nodiscard]] std::vector<std::string> PasswordHeaders() {
        const std::lock_guard lock(m_mutex);
        return m_passwordHeaders;
    }
    [[nodiscard]] static std::optional<std::string> StoredCountry() {
        // Reads the key itself with no default, so a country never stored (nullopt) differs from
        // one stored as empty text.
        return BucketCore::GetBucket()->GetString("COUNTRY_CODE", std::nullopt);
    }

    bool m_deploymentHasPassword = true;
    SaveData::SaveDataManager m_saveData;
    std::unique_ptr<CoreRequests::CoreRequestsHandler> m_requests;
    zrtest::LocalHttpServer m_server;
    // Guards m_status, m_answer and m_passwordHeaders, which the test and the server's thread both
    // use.
    std::mutex m_mutex;
    int m_status = 200;
    std::string m_answer = R"({"country": "DE"})";
    std::vector<std::string> m_passwordHeaders;
    std::optional<std::string> m_region;
    std::vector<std::string> m_countriesReceived;
    // Declared after m_countriesReceived, which its callback fills: the vector is built before the
    // subscription and destroyed after it.
    Subscription m_countryReceived = Events::CoreEvents::OnCountryCodeReceived().Subscribe(
        [this](const std::string& country) { m_countriesReceived.push_back(country); });
};

TEST_F(CountryLookupTest, ATextCountryIsStoredAndRaisedAndLaterStartsSendNoLookup) {
    ASSERT_NO_FATAL_FAILURE(LookUpAtStart());

    EXPECT_EQ(PasswordHeaders(), std::vector<std::string>{Base64Of(PASSWORD)});
    EXPECT_EQ(m_countriesReceived, std::vector<std::string>{"DE"});
    EXPECT_EQ(StoredCountry(), "DE");
    EXPECT_EQ(m_region, "DE");

    // The second start adds neither a request nor an event; its region comes from the bucket.
    ASSERT_NO_FATAL_FAILURE(LookUpAtStart());
    EXPECT_EQ(PasswordHeaders().size(), 1u);
    EXPECT_EQ(m_countriesReceived.size(), 1u);
    EXPECT_EQ(m_region, "DE");
}

TEST_F(CountryLookupTest, AStoredCountryIsAnsweredWithoutALookup) {
    BucketCore::SetCountryCode("FR");

    ASSERT_NO_FATAL_FAILURE(LookUpAtStart());

    EXPECT_TRUE(PasswordHeaders().empty());
    EXPECT_EQ(m_region, "FR");
}

TEST_F(CountryLookupTest, ALookupWaitingForItsAnswerIsNotSentTwice) {
    AndroidDeviceSettings settings;
    settings.SendLocationRequest();
    settings.SendLocationRequest();
    ASSERT_NO_FATAL_FAILURE(RunUntilAnswered());
    // Gives a second lookup the time to go out; checked right after the first answer, the count of
    // 1 would prove little.
    ASSERT_NO_FATAL_FAILURE(RunQueueUntilIdle());

    EXPECT_EQ(PasswordHeaders().size(), 1u);
    EXPECT_EQ(m_countriesReceived, std::vector<std::string>{"DE"});
}

TEST_F(CountryLookupTest, AnAnswerAfterItsSettingsAreGoneIsDropped) {
    auto settings = std::make_unique<AndroidDeviceSettings>();
    settings->SendLocationRequest();
    // No frame has run yet, so the settings are gone before any answer. The request still goes
    // out, as the one header shows, but its answer is neither stored nor raised.
    settings.reset();

    ASSERT_NO_FATAL_FAILURE(RunQueueUntilIdle());
    EXPECT_EQ(PasswordHeaders().size(), 1u);
    EXPECT_TRUE(m_countriesReceived.empty());
    EXPECT_EQ(StoredCountry(), std::nullopt);
}

// One server answer that yields no country, with the log text it must produce exactly once.
struct UnusableAnswer {
    const char* name;
    int status;
    std::string body;
    const char* logged;
};

void PrintTo(const UnusableAnswer& answer, std::ostream* out) { *out << answer.name; }

class CountryLookupUnusableAnswerTest : public CountryLookupTest, public testing::WithParamInterface<UnusableAnswer> {};

TEST_P(CountryLookupUnusableAnswerTest, StoresNothingAndTheNextStartAsksAgain) {
    Answer(GetParam().status, GetParam().body);

    ASSERT_NO_FATAL_FAILURE(LookUpAtStart());
    EXPECT_TRUE(m_countriesReceived.empty());
    EXPECT_EQ(StoredCountry(), std::nullopt);
    // Checked before the second start, which gets the same answer and would log it again.
    EXPECT_EQ(m_sdkLog.Count(GetParam().logged), 1) << GetParam().logged;

    ASSERT_NO_FATAL_FAILURE(LookUpAtStart());
    EXPECT_EQ(PasswordHeaders().size(), 2u);
}

// A number, a missing key, an empty text and a body that is not JSON all count as a success with
// an empty country. Status 500 goes the error way although its body names a country, so the status
// decides before the body.
INSTANTIATE_TEST_SUITE_P(
    Answers, CountryLookupUnusableAnswerTest,
    testing::Values(UnusableAnswer{"NumberCountry", 200, R"({"country": 49})",
                                   "LocationRequestSuccess() countryCode: "},
                    UnusableAnswer{"NoCountry", 200, R"({"region": "DE"})", "LocationRequestSuccess() countryCode: "},
                    UnusableAnswer{"EmptyCountry", 200, R"({"country": ""})", "LocationRequestSuccess() countryCode: "},
                    UnusableAnswer{"NotJson", 200, "DE", "LocationRequestSuccess() countryCode: "},
                    UnusableAnswer{"ServerError", 500, R"({"country": "DE"})", "LocationRequestError() - "}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CountryLookupTest, WithoutANetworkTheLookupWaitsAndKeepsNoPasswordInTheRequestFile) {
    // The lookup stays in the queue while the network is away, which is what lets it be found in
    // the request file below.
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    AndroidDeviceSettings settings;
    settings.SendLocationRequest();
    ASSERT_NO_FATAL_FAILURE(RunQueueUntilIdle());
    EXPECT_TRUE(PasswordHeaders().empty());

    m_requests->DoOnApplicationPause(true);
    std::ifstream file(m_folder.Path() / "core_requests_cache.dat.gz", std::ios::binary);
    ASSERT_TRUE(file) << "the keepable lookup is written to the request file";
    const zrtest::Bytes bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    ASSERT_GT(bytes.size(), 4u);
    // Skips the four length bytes and unpacks the rest; a search of the compressed bytes would
    // miss the password even if it were there.
    const std::string requests = zrtest::Gunzip(zrtest::Bytes(bytes.begin() + 4, bytes.end()));
    // Finding the URL proves that the lookup really is in the text, without which the two searches
    // for the password would mean nothing.
    EXPECT_NE(requests.find(CountryLookup::CountryCodeUrl()), std::string::npos);
    EXPECT_EQ(requests.find(PASSWORD), std::string::npos);
    EXPECT_EQ(requests.find(Base64Of(PASSWORD)), std::string::npos);

    // The waiting lookup goes out by itself once the network is back: SendLocationRequest is not
    // called again.
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    ASSERT_NO_FATAL_FAILURE(RunUntilAnswered());
    EXPECT_EQ(StoredCountry(), "DE");
}

// A deployment without a password: the credentials its owners set stay for the process, so among
// other tests, whose deployments set one, the test runs in a process of its own.
class CountryLookupWithoutPasswordTest : public CountryLookupTest {
protected:
    CountryLookupWithoutPasswordTest() { m_deploymentHasPassword = false; }
};

TEST_F(CountryLookupWithoutPasswordTest, NothingIsSentAndTheRunSaysSoOnce) {
    // True means the test has had its run in the separate process, so this one leaves the checks
    // below to it.
    if (zrtest::RanInAProcessOfItsOwn()) return;
    // LookUpAtStart needs an answer line in the log to succeed, so a lookup that is never sent
    // must still be logged as answered.
    ASSERT_NO_FATAL_FAILURE(LookUpAtStart());
    ASSERT_NO_FATAL_FAILURE(LookUpAtStart());

    EXPECT_TRUE(PasswordHeaders().empty());
    EXPECT_EQ(StoredCountry(), std::nullopt);
    // Two starts, one line: the message is given once per run, not once per lookup.
    EXPECT_EQ(m_sdkLog.Count("no password is configured for this deployment"), 1);
}

TEST_F(CountryLookupTest, ThePasswordIsNeverLogged) {
    // A refusal first and a success second take the lookup through both ways of logging. The
    // refused one stores nothing, so the second start does ask again.
    Answer(500, "refused");
    ASSERT_NO_FATAL_FAILURE(LookUpAtStart());
    Answer(200, R"({"country": "DE"})");
    ASSERT_NO_FATAL_FAILURE(LookUpAtStart());

    for (const std::string& secret : {std::string(PASSWORD), Base64Of(PASSWORD)}) {
        EXPECT_EQ(m_sdkLog.Count(secret), 0) << secret;
        EXPECT_FALSE(m_log.Contains(secret)) << secret;
    }
}

}  // namespace
}  // namespace ZRCore::Utils
