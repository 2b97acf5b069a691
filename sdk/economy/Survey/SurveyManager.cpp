/*
 * Decides whether the survey may be offered and runs the web page that shows it. CanShowSurvey
 * weighs the remote settings against counters in BucketGameCore and the usage statistics.
 * ShowSurvey opens one web view, the first finished page load counts the showing, and CloseSurvey
 * counts the closing and tears the view down. The counters written by a showing feed the next
 * CanShowSurvey. m_webView marks an open survey: it is set only once a page is about to load and
 * cleared on closing.
 */
#include "sdk/economy/Survey/SurveyManager.h"

#include <memory>
#include <string>

#include "platform/engine/Format.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Screen.h"
#include "platform/engine/TextAsset.h"
#include "platform/engine/maths/Color.h"
#include "platform/engine/maths/Rect.h"
#include "sdk/analytics/Events/SurveyShowedSchema.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/base/Debugging/SharedSystems.h"
#include "sdk/core/SaveData/BucketGameCore.h"
#include "sdk/core/Stats/UseStatsManager.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/AnalyticsAccess.h"
#include "sdk/core/Umbrella/CoreAccess.h"
#include "sdk/core/Umbrella/GameSettingsAccess.h"
#include "sdk/settings/GameSettingsEvents.h"

namespace ZRGameCore::Survey {
namespace {

using vendors::webview::WebView;
using ZRCore::Debugging::Debugger;
using ZRCore::SaveData::BucketGameCore;

// The toolbar's tint: 255, 203, 5.
constexpr engine::Color TOOLBAR_TINT(1.0f, 0.79607844f, 0.019607844f, 1.0f);

void Log(std::string_view text, Debugger::Colour colour = Debugger::Colour::WHITE) {
    Debugger::Log(text, SharedSystems::GAME_CORE, colour);
}

// Null when the core part is absent; the callers then work with 0 boots or 0 plays.
const ZRCore::Stats::UseStatsManager* UseStats() {
    const ZRCore::Umbrella::CoreAccess* core = ZRCore::Umbrella::Core();
    return core ? core->GetUseStats() : nullptr;
}

int NumberOfBoots() {
    const ZRCore::Stats::UseStatsManager* stats = UseStats();
    return stats ? stats->GetNumberOfBoots() : 0;
}

std::shared_ptr<ZRGameSettings::GameSettings> CoreSettings() {
    const ZRCore::Umbrella::GameSettingsAccess* settings = ZRCore::Umbrella::GameSettings();
    return settings ? settings->GetCoreSettings() : nullptr;
}

}  // namespace

// The settings arrive through this event, not in the constructor body. While m_surveySettings is
// unset, IsEnabled answers false.
SurveyManager::SurveyManager()
    : m_settingsUpdated(
          ZRGameSettings::GameSettingsEvents::GameSettingsUpdated().Subscribe([this] { HandleGameSettingsUpdate(); })) {
    Log("[SURVEY] SurveyManager Initialised");
}

bool SurveyManager::CanShowSurvey() const {
    const int timesShown = BucketGameCore::GetSurveyTimesShown(0);
    // The order matters: IsEnabled checks that m_surveySettings is set, and the two checks after
    // it use the settings without looking again.
    return IsEnabled(timesShown) && HasBootedEnough(timesShown) && HasPlayedEnough();
}

bool SurveyManager::IsEnabled(int timesShown) const {
    Log(ZRCore::Format("[SURVEY] timesSurveyShown {0}", timesShown));
    if (!m_surveySettings) {
        Log("[SURVEY] surveySettings are null", Debugger::Colour::RED);
        return false;
    }
    // The limit is exclusive: with 3 showings allowed, counts 0 to 2 pass and 3 stops the survey
    // for good unless the setting is raised.
    if (!m_surveySettings->Enabled() || timesShown >= m_surveySettings->TimesToShowSurvey()) {
        Log("[SURVEY] Survey is disabled.", Debugger::Colour::RED);
        return false;
    }
    Log("[SURVEY] Survey system is enabled.");
    return true;
}

// The first showing needs a total number of boots, later ones a number of boots since the last
// showing. If the last was at boot 5 and the loop setting is 10, boot 14 fails with 9 and boot 15
// passes.
bool SurveyManager::HasBootedEnough(int timesShown) const {
    const int boots = NumberOfBoots();
    if (timesShown <= 0) {
        const bool result = boots >= m_surveySettings->FirstShowAfterXBoots();
        Log(ZRCore::Format("[SURVEY] Can Survey be shown first boot = {0} ", result) +
            ZRCore::Format("firstShowAfterXBoots = {0}", m_surveySettings->FirstShowAfterXBoots()));
        return result;
    }
    const int bootAtLastShow = BucketGameCore::GetSurveyBootCountLastShown(0);
    const bool result = boots - bootAtLastShow >= m_surveySettings->LoopShowAfterXBoots();
    Log(ZRCore::Format("[SURVEY] Can Survey be shown loop = {0}", result) +
        ZRCore::Format(" bootCountAtLastShow = {0}; ", bootAtLastShow) + ZRCore::Format("numbOfBoots = {0}; ", boots) +
        ZRCore::Format("loopShowAfterXBoots = {0}", m_surveySettings->LoopShowAfterXBoots()));
    return result;
}

// Plays are counted for the current boot only, so the threshold has to be reached within one
// session. The first-showing threshold applies until a showing has been counted, the loop
// threshold from then on.
bool SurveyManager::HasPlayedEnough() const {
    const ZRCore::Stats::UseStatsManager* stats = UseStats();
    const int plays = stats ? stats->GetNumberOfPlaysThisBoot() : 0;
    const bool firstShowing = BucketGameCore::GetSurveyGamePopupTimesShown(0) <= 0;
    const int needed =
        firstShowing ? m_surveySettings->FirstShowAfterXGames() : m_surveySettings->LoopShowAfterXGames();
    const bool result = plays >= needed;
    Log(ZRCore::Format("[SURVEY] Can Show After Games Player = {0} ", result) +
        ZRCore::Format("NumberOfPlaysThisBoot = {0}; ", plays) +
        ZRCore::Format("firstShowAfterXGames = {0} ", m_surveySettings->FirstShowAfterXGames()) +
        ZRCore::Format("loopShowAfterXGames = {0} ", m_surveySettings->LoopShowAfterXGames()));
    return result;
}

void SurveyManager::HandleGameSettingsUpdate() {
    // If the core settings are absent, the earlier survey settings stay in force.
    if (const auto settings = CoreSettings()) m_surveySettings = settings->Survey();
}

// Does not check the showing limits; a caller that wants them respected asks CanShowSurvey first.
void SurveyManager::ShowSurvey() {
    // A second page would leave the first one open with nothing to close it.
    if (m_webView) {
        Log("[SURVEY] The survey is already open");
        return;
    }
    Log("[SURVEY] Will Show Survey ");
    OpenWebView();
}

void SurveyManager::OpenWebView() {
    engine::GameObject* object = engine::GameObject::Create(std::string(WEB_VIEW_OBJECT_NAME));
    auto* view = object->AddComponent<WebView>();
    view->SetFrame(engine::Rect{0.0f, 0.0f, static_cast<float>(engine::Screen::width()),
                                static_cast<float>(engine::Screen::height())});
    view->SetShowToolbar(true, false, true, true);
    view->SetToolbarDoneButtonText(std::string(DONE_BUTTON_TEXT));
    view->SetToolbarTintColor(TOOLBAR_TINT);
    view->SetToolbarTextColor(engine::Color::white());
    const auto settings = CoreSettings();
    const std::string url = settings ? settings->Survey().SurveyUrl() : std::string();
    // Without an address the new object is destroyed again. m_webView has not been set at this
    // point, so nothing counts as open and a later call can try again.
    if (url.empty()) {
        engine::Object::Destroy(object);
        return;
    }
    m_webView = view;
    m_showingCounted = false;
    // Both handlers are attached before Load, so that no early page event is missed.
    m_pageFinished = view->OnPageFinished().Subscribe([this](int, const std::string&) { HandlePageFinished(); });
    m_messageReceived =
        view->OnMessageReceived().Subscribe([this](const vendors::webview::WebViewMessage& m) { HandleMessage(m); });
    view->Load(url);
    view->Show(false, vendors::webview::TransitionEdge::None);
}

void SurveyManager::HandlePageFinished() {
    // May run several times for one survey, as pages inside the view finish loading; the flag
    // keeps that to one counted showing. Counting here and not on opening means a page that never
    // finishes uses up no showing.
    if (!m_showingCounted) CountShowing();
    const auto inject = engine::Resources::Load<engine::TextAsset>(INJECT_SCRIPT_RESOURCE);
    if (inject) {
        // INIT_SCRIPT runs from the callback so that it comes after the page script has been
        // added.
        m_webView->AddJavaScript(inject->text, [view = m_webView] {
            if (view) view->EvaluateJavaScript(std::string(INIT_SCRIPT));
        });
    } else {
        // The survey stays open without its script; only the error is logged.
        Debugger::Error("[SURVEY] The page script '" + std::string(INJECT_SCRIPT_RESOURCE) + "' is missing");
    }
    // The survey closes the page itself, so the view must not close on its own.
    m_webView->SetOnShouldClose([self = std::weak_ptr<SurveyManager*>(m_self)] {
        // The callback belongs to the view and may outlive the manager. It therefore reaches the
        // manager through a weak pointer and does nothing once m_self is released.
        if (const auto manager = self.lock()) (*manager)->CloseSurvey();
        return false;
    });
}

void SurveyManager::HandleMessage(const vendors::webview::WebViewMessage& message) {
    // Messages with another path are ignored.
    if (message.path == CLOSE_MESSAGE_PATH) CloseSurvey();
}

void SurveyManager::CountShowing() {
    m_showingCounted = true;
    const int timesShown = BucketGameCore::GetSurveyTimesShown(0) + 1;
    BucketGameCore::SetSurveyTimesShown(timesShown);
    // The boot number stored here is the base HasBootedEnough subtracts from for the next showing.
    BucketGameCore::SetSurveyBootCountLastShown(NumberOfBoots());
    BucketGameCore::SetSurveyGamePopupTimesShown(BucketGameCore::GetSurveyGamePopupTimesShown(0) + 1);
    Log(ZRCore::Format("[SURVEY] Times Survey Shown : {0}", timesShown));
    // The counters are already updated, so the limits hold even when there is no analytics part to
    // report to.
    if (ZRCore::Umbrella::AnalyticsAccess* analytics = ZRCore::Umbrella::Analytics())
        analytics->AddEvent(std::make_unique<ZRAnalytics::Analytics::SurveyShowedSchema>());
}

void SurveyManager::CloseSurvey() {
    // A close request and the page's close message may both arrive for one page.
    if (!m_webView) return;
    const int timesClosed = BucketGameCore::GetSurveyTimesClosed(0) + 1;
    BucketGameCore::SetSurveyTimesClosed(timesClosed);
    Log("[SURVEY] Times Survey Closed : " + std::to_string(timesClosed));
    // Subscriptions end before the view goes, because HandlePageFinished uses m_webView without a
    // null check.
    m_pageFinished.Reset();
    m_messageReceived.Reset();
    engine::Object::Destroy(m_webView->gameObject());
    // Lets ShowSurvey open a new page and turns a second close for this one into a no-op, so a
    // closing is counted once.
    m_webView = nullptr;
}

}  // namespace ZRGameCore::Survey
