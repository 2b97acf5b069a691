/*
 * Checks how event values are compared with parameter definitions: the check happens when a value
 * is set, a failing value stays in the event's raw table but is kept out of the table that is
 * sent, and an event_info_error reports it. Tests hand definitions to the fixture's validator as
 * server replies, or let it initialise itself with the shipped ones and ask a local server for
 * newer ones. Two helpers send an event with one text parameter and tell whether that text
 * arrived. Definitions have to be in place before the value is set, because they hold only from
 * the next value on.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "sdk/analytics/Events/SDKInitSchema.h"
#include "sdk/analytics/AnalyticsEventValidatorRequestHandler.h"
#include "tests/sdk/analytics/AnalyticsFixture.h"
#include "platform/os/Files.h"
#include "sdk/services/CoreRequests/CoreRequestsCache.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/ZlibStream.h"
#include "tests/support/RunUntil.h"

namespace ZRAnalytics::Analytics {
namespace {

using zrtest::RecordingProvider;

namespace P = AnalyticParameterTypes;

// Limits one text parameter to five characters: "short" just passes and "six ch" just fails.
constexpr const char* BODY_OF_5 = R"({"parameters": [{"field": "app_action_body", "dataType": "varchar", "length": 5}]})";

class EventValidatorTest : public zrtest::AnalyticsFixture {
protected:
    // An event whose body is set to text, with the validator's definitions as given.
    ParameterTable SendWithBody(const std::string& text) {
        auto event = std::make_unique<SDKInitSchema>(true, "ctx", "", 1);
        // The check runs inside this call, and the error event of a failing value goes out from
        // here, before the event itself is sent.
        event->SetDictValue<P::AppActionBody>(text);
        // Copied now, because the event is moved into the manager on the next line and cannot be
        // read afterwards.
        ParameterTable raw = event->GetRawDataDictionary();
        m_manager.AddInstantEvent(std::move(event));
        return raw;
    }
    // Searches by name, since an error event may come before sdk_init and has an app_action_body
    // of its own. It relies on events and names having the same length and order, and it answers
    // for the first sdk_init only.
    [[nodiscard]] bool BodySent(const RecordingProvider& recorder) const {
        for (std::size_t i = 0; i < recorder.events.size(); ++i)
            if (recorder.names[i] == "sdk_init") return recorder.events[i].Contains("app_action_body");
        // Marks the test as failed without leaving the function, which returns a value. The false
        // alone would satisfy a caller that expects the body to be absent.
        ADD_FAILURE() << "no sdk_init event";
        return false;
    }
};

TEST_F(EventValidatorTest, BeforeDefinitionsAreLoadedEveryValuePasses) {
    RecordingProvider& recorder = StartAnalytics();
    SendWithBody("far longer than five");
    EXPECT_TRUE(BodySent(recorder));
    EXPECT_TRUE(m_sdkLog.Contains("Parameter definitions not yet loaded. Skipping validation."));
}

TEST_F(EventValidatorTest, AFailingValueIsKeptOutAndReportedInItsPlace) {
    RecordingProvider& recorder = StartAnalytics();
    m_validator.OnEventSuccess(BODY_OF_5);
    // Longer than the limit of 5 and also than the 256 characters to which the error event cuts
    // the value.
    const std::string longValue(300, 'x');
    const ParameterTable raw = SendWithBody(longValue);
    EXPECT_TRUE(raw.Contains("app_action_body"));
    EXPECT_FALSE(BodySent(recorder));
    ASSERT_EQ(recorder.Count("event_info_error"), 1);
    // The error comes first because it is sent while the value is being set, ahead of the event
    // that holds it.
    const ParameterTable& error = recorder.events[0];
    // The report gives the parameter as context, its declared type with the length, the cut value
    // as body and the name of the event as id.
    EXPECT_EQ(*error.Find("app_action_context"), ParameterValue("app_action_body"));
    EXPECT_EQ(*error.Find("app_action_type"), ParameterValue("varchar(5)"));
    EXPECT_EQ(*error.Find("app_action_body"), ParameterValue(std::string(256, 'x')));
    EXPECT_EQ(*error.Find("app_action_id"), ParameterValue("sdk_init"));
    // This field is not cut to 256: all 300 characters are found in it.
    EXPECT_NE(error.Find("very_long_string")->As<std::string>()->find(longValue), std::string::npos);
}

TEST_F(EventValidatorTest, ALaterInvalidValueLeavesTheEarlierValidOne) {
    StartAnalytics();
    m_validator.OnEventSuccess(BODY_OF_5);
    SDKInitSchema event(true, "ctx", "", 1);
    event.SetDictValue<P::AppActionBody>("short");
    event.SetDictValue<P::AppActionBody>("too long");
    // The two tables now differ: typed reading gives the last accepted value, the raw table the
    // last one set, "too long" with its eight characters.
    EXPECT_EQ((event.GetDictValue<P::AppActionBody, std::string>()), "short");
    EXPECT_EQ(*event.GetRawDataDictionary().Find("app_action_body"), ParameterValue("too long"));
}

// What is sent is what the raw table would be had the rejected values never been set: values and
// member order, whether the first rejection replaced a sent value or was a new key.
TEST_F(EventValidatorTest, TheSentTableLeavesOutOnlyTheRejectedValues) {
    StartAnalytics();
    m_validator.OnEventSuccess(BODY_OF_5);
    const auto keysInOrder = [](const ParameterTable& table) {
        std::vector<std::string> keys;
        for (const auto& member : table) keys.emplace_back(member.key);
        return keys;
    };

    SDKInitSchema replacing(true, "ctx", "", 1);
    // First case: the key already has an accepted value when the rejection comes. "short" stays in
    // its place, "fine" later replaces it there, and so both tables end with the same order.
    replacing.SetDictValue<P::AppActionBody>("short");
    replacing.SetDictValue<P::AppActionBody>("too long");
    replacing.SetDictValue<P::AppActionType>("after");
    replacing.SetDictValue<P::AppActionBody>("fine");
    const ParameterTable& replacingSent = replacing.GetDataDictionary();
    EXPECT_EQ(*replacingSent.Find("app_action_body"), ParameterValue("fine"));
    EXPECT_EQ(*replacingSent.Find("app_action_type"), ParameterValue("after"));
    EXPECT_EQ(keysInOrder(replacingSent), keysInOrder(replacing.GetRawDataDictionary()));

    SDKInitSchema adding(true, "ctx", "", 1);
    // Second case: the rejected value is the first one for its key, so the raw table has the key
    // and the sent table does not.
    adding.SetDictValue<P::AppActionBody>("too long");
    adding.SetDictValue<P::AppActionType>("after");
    EXPECT_FALSE(adding.GetDataDictionary().Contains("app_action_body"));
    adding.SetDictValue<P::AppActionBody>("ok");
    // The raw table keeps the body where it was first set, before app_action_type. The sent table
    // gets the key only with "ok", after that type, so the expected order is the raw one with the
    // body moved to the end.
    std::vector<std::string> expected = keysInOrder(adding.GetRawDataDictionary());
    std::erase(expected, "app_action_body");
    expected.push_back("app_action_body");
    const ParameterTable& addingSent = adding.GetDataDictionary();
    EXPECT_EQ(keysInOrder(addingSent), expected);
    EXPECT_EQ(*addingSent.Find("app_action_body"), ParameterValue("ok"));
    EXPECT_EQ(*adding.GetRawDataDictionary().Find("app_action_body"), ParameterValue("ok"));
}

// Each change of the definitions holds from the next value on, also for a parameter checked before.
TEST_F(EventValidatorTest, EachValueIsCheckedAgainstTheDefinitionsThenInUse) {
    RecordingProvider& recorder = StartAnalytics();
    const std::string bodyOf20 = R"({"parameters": [{"field": "app_action_body", "dataType": "varchar", "length": 20}]})";
    struct Step {
        std::string reply;  // empty: the validator is cleaned up instead
        bool sent;
    };
    // The text sent has ten characters: a limit of 5 rejects it, 20 admits it, 5 rejects it again,
    // and without definitions it passes. Going back and forth would expose a check remembered from
    // an earlier step.
    for (const Step& step : {Step{BODY_OF_5, false}, Step{bodyOf20, true}, Step{BODY_OF_5, false}, Step{"", true}}) {
        SCOPED_TRACE(step.reply);
        if (step.reply.empty())
            m_validator.Cleanup();
        else
            m_validator.OnEventSuccess(step.reply);
        // Both lists are cleared together because BodySent matches them by index and stops at the
        // first sdk_init, which would otherwise be that of an earlier step.
        recorder.events.clear();
        recorder.names.clear();
        SendWithBody("ten chars!");
        EXPECT_EQ(BodySent(recorder), step.sent);
    }
}

TEST_F(EventValidatorTest, ARepeatedFieldKeepsItsFirstDefinition) {
    RecordingProvider& recorder = StartAnalytics();
    // Member names are matched without regard to case: "Parameters", "Field" and "DATATYPE" are
    // read like the usual spellings.
    m_validator.OnEventSuccess(R"({"Parameters": [{"Field": "app_action_body", "DATATYPE": "varchar", "length": 5},
                                                  {"field": "app_action_body", "dataType": "varchar", "length": 50},
                                                  {"field": "app_action_body", "dataType": "boolean"}]})");
    // Three entries for one field give two duplicates.
    EXPECT_EQ(m_sdkLog.Count("Duplicate field 'app_action_body' detected."), 2);
    // Six characters would pass the later limit of 50, so the rejection shows that the first limit
    // of 5 is the one kept.
    SendWithBody("six ch");
    EXPECT_FALSE(BodySent(recorder));
}

TEST_F(EventValidatorTest, AServerReplyThatIsNotCompleteDefinitionsKeepsTheOnesInUse) {
    RecordingProvider& recorder = StartAnalytics();
    m_validator.OnEventSuccess(BODY_OF_5);
    // The replies fail in different ways: no JSON, an array instead of an object, no list, a null
    // list, and members of the wrong type. None may clear or partly replace the definitions, so
    // the limit of 5 still rejects the text below.
    for (const char* reply : {"not json", "[1, 2]", "{}", R"({"parameters": null})",
                              R"({"parameters": [{"field": 7}]})", R"({"parameters": [{"field": "a", "length": "x"}]})"})
        m_validator.OnEventSuccess(reply);
    EXPECT_TRUE(m_sdkLog.Contains("Failed to deserialize parameter definitions or data is null."));
    EXPECT_TRUE(m_sdkLog.Contains("Failed to deserialize parameter definitions or parameters list is null."));
    SendWithBody("too long");
    EXPECT_FALSE(BodySent(recorder));
}

TEST_F(EventValidatorTest, ACommonValueThatFailsIsOnlyLogged) {
    StartAnalytics();
    m_validator.OnEventSuccess(R"({"parameters": [{"field": "zarrow_sdk_version", "dataType": "integer"}]})");
    SDKInitSchema event(true, "ctx", "", 1);
    // The version "9.3.0" is no integer, so it is left out. An error event carries the same common
    // value and would fail on it too, which is why the log line is the only report.
    EXPECT_FALSE(event.GetDataDictionary().Contains("zarrow_sdk_version"));
    EXPECT_TRUE(m_sdkLog.Contains("Analytics event validator detected invalid parameter in BaseSchema: "
                                  "zarrow_sdk_version -> '9.3.0'. The event event_info_error can not be sent."));
}

TEST_F(EventValidatorTest, TheShippedDefinitionsAdmitTheSdksOwnValues) {
    RecordingProvider& recorder = StartAnalytics();
    m_validator.Initialize();
    ASSERT_TRUE(m_validator.IsInitialized());
    EXPECT_TRUE(m_sdkLog.Contains("Using cached parameter definitions"));
    // Without the core part there is no request queue for the server's definitions.
    EXPECT_TRUE(m_sdkLog.Contains("Failed to load parameter definitions from server: "));
    // A failed start-up also sends its report text, so more of the shipped definitions are put to
    // use than by a successful one.
    m_manager.AddInstantEvent(std::make_unique<SDKInitSchema>(false, "before_loading", "core, analytics", 1234));
    EXPECT_EQ(recorder.Count("event_info_error"), 0);
    // Quitting the manager also cleans up the validator.
    m_manager.DoOnApplicationQuit();
    EXPECT_FALSE(m_validator.IsInitialized());
}

// The definitions request against a real server: the password travels only in its header.
TEST_F(EventValidatorTest, TheServersDefinitionsReplaceTheShippedOnes) {
    constexpr std::string_view PASSWORD = "c2BvasP6YYCzMOSpVE15eEQsXIVsQT2cXTJ8SXHwTM==";
    zrtest::LocalHttpServer server;
    std::string receivedPassword;
    server.routes().Get("/get_analytics_parameter", [&](const httplib::Request& request, httplib::Response& response) {
        receivedPassword = request.get_header_value("password");
        response.set_content(BODY_OF_5, "application/json");
    });
    ASSERT_TRUE(server.Start());
    // Address and password have to be set before Initialize, which sends the request.
    AnalyticsEventValidatorRequestHandler::SetServerUrl(server.Url(""));
    AnalyticsEventValidatorRequestHandler::SetPassword(PASSWORD);
    ZRCore::CoreRequests::CoreRequestsHandler requests;
    requests.Initialise();
    // The request queue has to be published before Initialize; without it the request for the
    // server's definitions fails and the shipped ones stay.
    PublishCore(&requests);
    RecordingProvider& recorder = StartAnalytics();
    m_validator.Initialize();
    requests.DoOnApplicationPause(true);  // writes the request file while the request is queued
    // Shows only that the request has arrived. The reply still has to travel back and be taken
    // over, which the second wait covers.
    ASSERT_TRUE(zrtest::RunFramesUntil([&] { return !receivedPassword.empty(); }));
    ASSERT_TRUE(zrtest::RunFramesUntil([&] {
        // Fetched anew in each frame, because the definitions are replaced while this waits. A
        // single parameter is the mark of the server's set.
        const auto* definitions = m_validator.GetParameterDefinitions() ? &*m_validator.GetParameterDefinitions() : nullptr;
        return definitions && definitions->Parameters().size() == 1;
    }));
    EXPECT_EQ(receivedPassword, PASSWORD);
    SendWithBody("too long");
    EXPECT_FALSE(BodySent(recorder));
    const auto file = platform::Files::ReadAllBytes(m_folder.Path() / ZRCore::CoreRequests::CoreRequestsCache::FILE_NAME);
    // Without a file, or with no more than the four bytes that precede the compressed data, there
    // is nothing to unpack and the search is skipped.
    if (file && file->size() > 4) {
        // The search has to run on the unpacked text, since compressed bytes would not show the
        // password even if it were stored.
        const std::string stored = zrtest::Gunzip(zrtest::Bytes(file->begin() + 4, file->end()));
        EXPECT_EQ(stored.find(PASSWORD), std::string::npos);
    }
    EXPECT_FALSE(m_sdkLog.Contains(PASSWORD));
}

}  // namespace
}  // namespace ZRAnalytics::Analytics
