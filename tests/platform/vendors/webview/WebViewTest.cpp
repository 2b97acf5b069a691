// The web view's scripted page: finished loads, script completions a frame later, messages, and
// close requests answered by the caller or by the view itself.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/vendors/webview/WebView.h"
#include "tests/support/EngineTest.h"

namespace vendors::webview {
namespace {

constexpr const char* ADDRESS = "https://survey.example/form";

class WebViewTest : public zrtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        m_view = engine::GameObject::Create("Survey-URL")->AddComponent<WebView>();
    }

    // Not owned: the view is a component of the "Survey-URL" object. The pointer must not be used
    // once the view has been destroyed.
    WebView* m_view = nullptr;
};

TEST_F(WebViewTest, AFinishedPageRunsItsScriptsAndTheirCompletionsComeAFrameLater) {
    std::vector<std::string> finished;
    // The handler uses the view again from inside its own event, and the script's completion in
    // turn starts a second script, so the test covers a chain of calls and not just one.
    const auto onFinished = m_view->OnPageFinished().Subscribe([this, &finished](int status, const std::string& url) {
        finished.push_back(std::to_string(status) + " " + url);
        m_view->AddJavaScript("function initXButton() {}", [this] { m_view->EvaluateJavaScript("initXButton();"); });
    });
    m_view->Load(ADDRESS);
    m_view->Show();

    // Subscribers run before FinishPage returns, so the address and the added script are there
    // without a frame. Only the completion waits for the next frame, which is why nothing has been
    // evaluated yet.
    m_view->FinishPage();
    EXPECT_EQ(finished, std::vector<std::string>{std::string("200 ") + ADDRESS});
    EXPECT_EQ(m_view->addedScripts(), std::vector<std::string>{"function initXButton() {}"});
    EXPECT_TRUE(m_view->evaluatedScripts().empty());

    RunFrames(1);
    EXPECT_EQ(m_view->evaluatedScripts(), std::vector<std::string>{"initXButton();"});
}

// The empty address is refused and leaves the view with nothing loaded. FinishPage then logs its
// own message and raises no event, so each of the two calls is checked by its own log text.
TEST_F(WebViewTest, APageCannotFinishBeforeAnAddressIsLoaded) {
    int finished = 0;
    const auto onFinished = m_view->OnPageFinished().Subscribe([&finished](int, const std::string&) { ++finished; });
    m_view->Load("");
    m_view->FinishPage();
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(m_log.Contains("an empty address cannot be loaded"));
    EXPECT_TRUE(m_log.Contains("no page can finish"));
}

TEST_F(WebViewTest, MessagesFromThePageReachTheirSubscribers) {
    std::vector<WebViewMessage> received;
    const auto onMessage = m_view->OnMessageReceived().Subscribe(
        [&received](const WebViewMessage& message) { received.push_back(message); });
    // Delivered before the call returns: no frame is run before the check.
    m_view->PostMessage({"x_button", {{"from", "page"}}});
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].path, "x_button");
    EXPECT_EQ(received[0].args.at("from"), "page");
}

TEST_F(WebViewTest, ACloseRequestAnsweredFalseKeepsTheViewForItsCallerToClose) {
    int asked = 0;
    m_view->SetOnShouldClose([&asked] {
        ++asked;
        return false;
    });
    m_view->Show();
    EXPECT_FALSE(m_view->RequestClose());
    RunFrames(1);
    EXPECT_EQ(asked, 1);
    // The view is looked up through its object because m_view would dangle if the view had been
    // destroyed. The assertion has to come before the next line, which does use m_view.
    ASSERT_NE(engine::GameObject::Find("Survey-URL")->GetComponent<WebView>(), nullptr);
    EXPECT_TRUE(m_view->isShown());
}

TEST_F(WebViewTest, WithoutAnAnswerAViewClosesItselfAndAnswersNoMore) {
    bool completed = false;
    m_view->EvaluateJavaScript("document.title", [&completed] { completed = true; });
    // Unlike the raw pointer, the reference can be tested after the view is destroyed, which is
    // how the end of the test sees that it is gone.
    const engine::Ref<WebView> view = m_view;
    // With no close handler set, the request is granted. The view is hidden at once but destroyed
    // only in a later frame, so m_view can still be used until frames run.
    EXPECT_TRUE(m_view->RequestClose());
    EXPECT_FALSE(m_view->isShown());
    m_view->PostMessage({"x_button", {}});
    EXPECT_TRUE(m_log.Contains("has closed: it cannot post a message"));

    RunFrames(2);
    EXPECT_FALSE(view);
    // The script was evaluated before the close, but its completion was still waiting for a frame,
    // and closing drops it. A caller must not count on a completion from a view that may close.
    EXPECT_FALSE(completed);
    EXPECT_NE(engine::GameObject::Find("Survey-URL"), nullptr);  // its object stays
}

}  // namespace
}  // namespace vendors::webview
