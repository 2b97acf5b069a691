#pragma once
// The player survey: a web page with a questionnaire, full screen over the game, on the player's
// request. Whether it may be offered follows the survey area of the core settings, which the
// manager takes at each settings update (none before the first, so until then it is never
// offered); its counters live in the game-core bucket.
//
// A showing is counted (times shown, the boot count at the last showing, the counter that selects
// the plays rule) and "survey_shown" is sent when the page reports its first finished load: an
// opening without an address, which shows nothing, counts nothing. One survey page is open at a
// time. Main thread only.

#include <memory>
#include <optional>
#include <string_view>

#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/vendors/webview/WebView.h"
#include "sdk/settings/ServiceSettings.h"

namespace ZRGameCore::Survey {

class SurveyManager {
public:
    static constexpr std::string_view WEB_VIEW_OBJECT_NAME = "Survey-URL";
    // The text resource added to every loaded page; it defines initXButton, whose button posts
    // CLOSE_MESSAGE_PATH.
    static constexpr std::string_view INJECT_SCRIPT_RESOURCE = "ZarrowHTMLInject";
    static constexpr std::string_view INIT_SCRIPT = "initXButton();";
    static constexpr std::string_view CLOSE_MESSAGE_PATH = "x_button";
    static constexpr std::string_view DONE_BUTTON_TEXT = "Exit";

    // Subscribes to the settings updates for its whole life.
    SurveyManager();
    SurveyManager(const SurveyManager&) = delete;
    SurveyManager& operator=(const SurveyManager&) = delete;

    // Opens the survey page now, whatever the rules say.
    void ShowSurvey();
    [[nodiscard]] bool CanShowSurvey() const;
    void HandleGameSettingsUpdate();

private:
    [[nodiscard]] bool IsEnabled(int timesShown) const;
    [[nodiscard]] bool HasBootedEnough(int timesShown) const;
    [[nodiscard]] bool HasPlayedEnough() const;
    void OpenWebView();
    void HandlePageFinished();
    void HandleMessage(const vendors::webview::WebViewMessage& message);
    void CountShowing();
    void CloseSurvey();

    engine::Ref<vendors::webview::WebView> m_webView;
    std::optional<ZRGameSettings::Survey> m_surveySettings;
    bool m_showingCounted = false;
    // The page's close handler reaches the manager through this, so a page that outlives the
    // manager calls nothing.
    std::shared_ptr<SurveyManager*> m_self = std::make_shared<SurveyManager*>(this);
    ZRCore::Subscription m_settingsUpdated;
    ZRCore::Subscription m_pageFinished;
    ZRCore::Subscription m_messageReceived;
};

}  // namespace ZRGameCore::Survey
