/*
 * Sends requests to a local HTTP server and checks where each reply ends up. A reply arrives while
 * frames run, on one of two static events, one for answers and one for errors, and the fixture
 * collects both in lists. The pattern record passed with a request decides which type the JSON is
 * read into. The last test calls the parser directly and needs no server.
 */
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "game/server/HTTPRequester.h"
#include "game/server/ProjectStarterData.h"
#include "game/server/ServerData.h"
#include "platform/engine/records/RecordJson.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/base/Debugging/SharedSystems.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/RunUntil.h"
#include "tests/support/SdkLogCapture.h"

namespace {

// A second kind of answer, to tell overlapping requests apart.
struct Greeting : ServerData {
    std::string text;
    // Works as a factory: it is called on a pattern and returns a new record of the same kind,
    // leaving the pattern as it is. The requester can so build any kind through the ServerData
    // base.
    [[nodiscard]] std::shared_ptr<ServerData> CreateFromJSON(std::string_view json) const override {
        return Parse<Greeting>(json);
    }
    ZR_FIELDS(text)
};

// Fills each of the three sections of the record. The passSuffix value is there to be searched for
// later and not found.
constexpr std::string_view STARTER_ANSWER = R"({
    "projectConfigSettings": [{"configName": ["Release"], "companyName": "Zarrow", "bundleIDAndroid": "com.z.patrol",
                               "generateNewKeyStore": true}],
    "desktopToolSettings": {"desktopToolTips": {"toolTips": ["Build first"]}},
    "editorToolSettings": {"facebookWindowSettings": {"className": "Window", "link": "https://example.test"},
                           "keystoreSettings": {"passSuffix": "s3cr3t-suffix"},
                           "editorToolTips": {"toolTips": ["Save often"]}}})";

class HTTPRequesterTest : public zrtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Done before any request can log, since the error test counts logged lines.
        ZRCore::Debugging::Debugger::Init(SharedSystems::NAMES);
        m_server.routes().Post("/starter", [this](const httplib::Request& request, httplib::Response& response) {
            // Noted while the request is served; the test reads the list only after the reply has
            // come in.
            m_contentTypes.push_back(request.get_header_value("Content-Type"));
            response.set_content(std::string(STARTER_ANSWER), "application/json");
        });
        m_server.routes().Post("/greeting", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(R"({"text": "hello"})", "application/json");
        });
        // The body is a valid Greeting on purpose, so only the status can send this reply to the
        // error path.
        m_server.routes().Post("/missing", [](const httplib::Request&, httplib::Response& response) {
            response.status = 404;
            response.set_content(R"({"text": "no such page"})", "application/json");
        });
        // The opposite case: the status is left as a success, and only the body keeps it from
        // becoming a record.
        m_server.routes().Post("/plain", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("not json", "text/plain");
        });
        ASSERT_TRUE(m_server.Start());
    }

    // Runs frames until `count` answers and errors have come in.
    bool AwaitReplies(std::size_t count) {
        // Counts both lists, so a reply of the wrong sort ends the wait too and the test fails on
        // its own checks, not on a timeout. The total runs from the last time the lists were
        // cleared.
        return zrtest::RunFramesUntil([&] { return m_answers.size() + m_errors.size() >= count; });
    }

    zrtest::SdkLogCapture m_sdkLog;
    zrtest::LocalHttpServer m_server;
    std::vector<std::string> m_contentTypes;
    std::vector<std::shared_ptr<const ServerData>> m_answers;
    std::vector<std::string> m_errors;
    // The two subscriptions are declared after the lists their handlers write to, so they are
    // built last and destroyed first.
    ZRCore::Subscription m_answered = HTTPRequester::HTTPResponseReceived().Subscribe(
        [this](std::shared_ptr<const ServerData> data) { m_answers.push_back(std::move(data)); });
    ZRCore::Subscription m_failed =
        HTTPRequester::HTTPErrorReceived().Subscribe([this](const std::string& error) { m_errors.push_back(error); });
};

TEST_F(HTTPRequesterTest, AJsonPostIsAnsweredWithARecordOfTheKindAskedFor) {
    // The server has only POST routes, so an answer here also shows that GetData posts, whatever
    // its name suggests.
    HTTPRequester::GetData(m_server.Url("/starter"), std::make_shared<ProjectStarterData>());
    ASSERT_TRUE(AwaitReplies(1));

    ASSERT_EQ(m_answers.size(), 1u);
    EXPECT_TRUE(m_errors.empty());
    EXPECT_EQ(m_contentTypes, std::vector<std::string>{"application/json"});
    // The event hands out the base type; the cast succeeds only if the pattern decided the type
    // that was built.
    const auto* starter = dynamic_cast<const ProjectStarterData*>(m_answers[0].get());
    ASSERT_NE(starter, nullptr);
    ASSERT_EQ(starter->projectConfigSettings.size(), 1u);
    EXPECT_EQ(starter->projectConfigSettings[0].bundleIDAndroid, "com.z.patrol");
    EXPECT_TRUE(starter->projectConfigSettings[0].generateNewKeyStore);
    EXPECT_EQ(starter->desktopToolSettings.desktopToolTips.toolTips, std::vector<std::string>{"Build first"});
    EXPECT_EQ(starter->editorToolSettings.facebookWindowSettings.link, "https://example.test");
    // The keystore password part is not kept, so nothing written from the record can show it.
    EXPECT_EQ(engine::RecordJson::ToText(*starter).find("s3cr3t"), std::string::npos);
}

TEST_F(HTTPRequesterTest, OverlappingRequestsEachReadTheirOwnKind) {
    // Both requests go out before a frame is run, so neither reply has been handled when the
    // second is sent. They also use two different entry points.
    HTTPRequester::PostRequest(m_server.Url("/starter"), std::make_shared<ProjectStarterData>());
    HTTPRequester::HTTPRequest(m_server.Url("/greeting"), std::make_shared<Greeting>());
    ASSERT_TRUE(AwaitReplies(2));

    ASSERT_EQ(m_answers.size(), 2u);
    // The replies may come in either order, so the kinds are counted and not expected at fixed
    // positions.
    int starters = 0;
    for (const auto& answer : m_answers) {
        if (dynamic_cast<const ProjectStarterData*>(answer.get())) ++starters;
        if (const auto* greeting = dynamic_cast<const Greeting*>(answer.get())) {
            EXPECT_EQ(greeting->text, "hello");
        }
    }
    EXPECT_EQ(starters, 1);
}

TEST_F(HTTPRequesterTest, AnswersThatAreNoRecordGoToTheErrorPath) {
    std::string closedPort;
    {
        // This server lives only to the end of the block. Its address is kept, so the later
        // request goes to a port where it no longer listens.
        zrtest::LocalHttpServer gone;
        ASSERT_TRUE(gone.Start());
        closedPort = gone.Url("/starter");
    }
    struct Row {
        std::string url;
        // A part of the expected error text, not the whole of it.
        std::string_view reason;
    };
    const std::vector<Row> rows{{m_server.Url("/missing"), "404"},
                                {m_server.Url("/plain"), "not a JSON object"},
                                {closedPort, ""},
                                {"", "no url"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.url);
        // Without this, the error of the previous row would already satisfy AwaitReplies(1), and
        // the row would be checked against the wrong reply.
        m_errors.clear();
        HTTPRequester::PostRequest(row.url, std::make_shared<Greeting>());
        ASSERT_TRUE(AwaitReplies(1));
        EXPECT_TRUE(m_answers.empty());
        ASSERT_EQ(m_errors.size(), 1u);
        EXPECT_NE(m_errors[0].find(row.reason), std::string::npos) << m_errors[0];
        // The log must hold the same text that the event delivered, once. The capture is not
        // cleared between rows, so each row's error also has to differ from the earlier ones.
        EXPECT_EQ(m_sdkLog.Count("Error While Sending: " + m_errors[0]), 1);
    }
}

TEST(ServerDataTest, EachKindReadsItsOwnFieldsAndNothingButAnObject) {
    const Greeting pattern;
    // The key "x" has no field in Greeting and is passed over without failing the parse.
    const auto greeting =
        std::dynamic_pointer_cast<Greeting>(HTTPRequester::ParseData(R"({"text": "hi", "x": 1})", pattern));
    ASSERT_NE(greeting, nullptr);
    EXPECT_EQ(greeting->text, "hi");
    // An array and a bare string are valid JSON, yet they give null just like the broken text,
    // because a record is read from an object only.
    for (const std::string_view text : {"[1, 2]", "\"text\"", "{broken", ""})
        EXPECT_EQ(HTTPRequester::ParseData(text, pattern), nullptr) << text;
}

}  // namespace
