/*
 * Keeps what the game asked of a web view and lets the host act as the page. Setters and script
 * calls only store their values; FinishPage, PostMessage and RequestClose turn host actions into
 * events or a close. Those three first pass through PageIsOpen, which reads the closed flag that
 * RequestClose sets. Script completions are posted to the main thread instead of being run inside
 * the call.
 */
#include "platform/vendors/webview/WebView.h"

#include <utility>

#include <fmt/format.h>

#include "platform/engine/Debug.h"
#include "platform/engine/MainThread.h"
#include "platform/engine/Ref.h"

namespace vendors::webview {

void WebView::SetFrame(const engine::Rect& frame) {
    // A zero width or height is accepted; a refused frame leaves the previous one in place.
    if (frame.width < 0.0f || frame.height < 0.0f) {
        engine::Debug::LogError(fmt::format("WebView on '{}': a frame of {} by {} pixels cannot be shown; ignored.",
                                            name(), frame.width, frame.height));
        return;
    }
    m_frame = frame;
}

void WebView::SetShowToolbar(bool show, bool animated, bool onTop, bool adjustInset) noexcept {
    m_toolbar.shown = show;
    m_toolbar.animated = animated;
    m_toolbar.onTop = onTop;
    m_toolbar.adjustInset = adjustInset;
}

void WebView::SetToolbarDoneButtonText(std::string text) { m_toolbar.doneButtonText = std::move(text); }

void WebView::Load(std::string url) {
    if (url.empty()) {
        engine::Debug::LogError("WebView on '" + name() + "': an empty address cannot be loaded; ignored.");
        return;
    }
    // Only the address changes here: OnPageFinished is raised when the host calls FinishPage, and
    // once for each such call.
    m_url = std::move(url);
}

void WebView::Show(bool fade, TransitionEdge edge) noexcept {
    m_shown = true;
    m_lastTransition = {fade, edge};
}

void WebView::Hide(bool fade, TransitionEdge edge) noexcept {
    m_shown = false;
    m_lastTransition = {fade, edge};
}

void WebView::AddJavaScript(std::string script, std::function<void()> completion) {
    m_addedScripts.push_back(std::move(script));
    Answer(std::move(completion));
}

void WebView::EvaluateJavaScript(std::string script, std::function<void()> completion) {
    m_evaluatedScripts.push_back(std::move(script));
    Answer(std::move(completion));
}

void WebView::FinishPage(int statusCode) {
    if (!PageIsOpen("finish a page")) return;
    if (m_url.empty()) {
        engine::Debug::LogError("WebView on '" + name() + "': no address was loaded, so no page can finish; ignored.");
        return;
    }
    m_pageFinished.Invoke(statusCode, m_url);
}

void WebView::PostMessage(const WebViewMessage& message) {
    if (PageIsOpen("post a message")) m_messageReceived.Invoke(message);
}

// The open check comes first, so the handler is not asked again once the view has closed. A
// refusal returns before any state changes, leaving the view shown and usable.
bool WebView::RequestClose() {
    if (!PageIsOpen("ask to close") || (m_shouldClose && !m_shouldClose())) return false;
    // Set before the view is destroyed, so completions still waiting stay silent and later page
    // calls are refused.
    m_closed = true;
    // The default arguments also reset the last transition to no fade and no edge.
    Hide();
    Destroy(this);
    return true;
}

void WebView::Answer(std::function<void()> completion) {
    if (!completion) return;
    // The posted callback holds a Ref instead of a bare this, because the view may be gone by the
    // time it runs; the closed flag is read then, not when posting.
    engine::MainThread::Post([view = engine::Ref<WebView>(this), completion = std::move(completion)] {
        if (view && !view->m_closed) completion();
    });
}

bool WebView::PageIsOpen(std::string_view call) const {
    if (m_closed)
        engine::Debug::LogError(fmt::format("WebView on '{}' has closed: it cannot {}; ignored.", name(), call));
    return !m_closed;
}

}  // namespace vendors::webview
