#pragma once
// The web view package: a page shown over the game in a frame of the screen. It opens no
// connection: it records what it was asked (frame, toolbar, address, visibility, scripts), and the
// host plays the page's part: it finishes the load, posts messages from the page and asks to
// close, and each reaches the callbacks as a real page's would.
//
// Script completions are answered in the next frame, as a page's answers come back
// asynchronously; a web view closed or destroyed before then answers nothing. Once it has closed,
// the host's page calls are logged and ignored.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/maths/Color.h"
#include "platform/engine/maths/Rect.h"

namespace vendors::webview {

// A message the page sent: its path ("x_button") and its arguments.
struct WebViewMessage {
    std::string path;
    std::map<std::string, std::string> args;
};

struct WebViewToolbar {
    bool shown = false;
    bool animated = false;
    bool onTop = true;
    bool adjustInset = false;  // the page is moved clear of the toolbar
    std::string doneButtonText = "Done";
    engine::Color tintColor = engine::Color::white();
    engine::Color textColor = engine::Color::black();
};

enum class TransitionEdge { None, Top, Left, Bottom, Right };

// How the view was last shown or hidden.
struct WebViewTransition {
    bool fade = false;
    TransitionEdge edge = TransitionEdge::None;
};

class WebView final : public engine::Component {
public:
    WebView() = default;

    // In screen pixels; a negative width or height is logged and refused.
    [[nodiscard]] const engine::Rect& frame() const noexcept { return m_frame; }
    void SetFrame(const engine::Rect& frame);

    [[nodiscard]] const WebViewToolbar& toolbar() const noexcept { return m_toolbar; }
    void SetShowToolbar(bool show, bool animated = false, bool onTop = true, bool adjustInset = false) noexcept;
    void SetToolbarDoneButtonText(std::string text);
    void SetToolbarTintColor(const engine::Color& color) noexcept { m_toolbar.tintColor = color; }
    void SetToolbarTextColor(const engine::Color& color) noexcept { m_toolbar.textColor = color; }

    // The address last asked for; an empty address is logged and refused.
    [[nodiscard]] const std::string& url() const noexcept { return m_url; }
    void Load(std::string url);

    [[nodiscard]] bool isShown() const noexcept { return m_shown; }
    [[nodiscard]] const WebViewTransition& lastTransition() const noexcept { return m_lastTransition; }
    void Show(bool fade = false, TransitionEdge edge = TransitionEdge::None) noexcept;
    void Hide(bool fade = false, TransitionEdge edge = TransitionEdge::None) noexcept;

    // Scripts in the order they were added or run.
    [[nodiscard]] const std::vector<std::string>& addedScripts() const noexcept { return m_addedScripts; }
    [[nodiscard]] const std::vector<std::string>& evaluatedScripts() const noexcept { return m_evaluatedScripts; }
    void AddJavaScript(std::string script, std::function<void()> completion = {});
    void EvaluateJavaScript(std::string script, std::function<void()> completion = {});

    // The status code and the address of each finished load.
    [[nodiscard]] ZRCore::Event<int, const std::string&>& OnPageFinished() noexcept { return m_pageFinished; }
    [[nodiscard]] ZRCore::Event<const WebViewMessage&>& OnMessageReceived() noexcept { return m_messageReceived; }
    // Asked when the player closes the view (its done button, the back button); answering false
    // keeps it open for the caller to close. Without a handler the view closes.
    void SetOnShouldClose(std::function<bool()> handler) { m_shouldClose = std::move(handler); }

    // The page's part, played by the host. Finishing a load with no address asked for is logged
    // and ignored.
    void FinishPage(int statusCode = 200);
    void PostMessage(const WebViewMessage& message);
    // Answers whether the view closed: it hides and destroys itself.
    bool RequestClose();

private:
    void Answer(std::function<void()> completion);
    // Logs the call when the view has closed.
    [[nodiscard]] bool PageIsOpen(std::string_view call) const;

    engine::Rect m_frame;
    WebViewToolbar m_toolbar;
    std::string m_url;
    bool m_shown = false;
    WebViewTransition m_lastTransition;
    std::vector<std::string> m_addedScripts;
    std::vector<std::string> m_evaluatedScripts;
    ZRCore::Event<int, const std::string&> m_pageFinished;
    ZRCore::Event<const WebViewMessage&> m_messageReceived;
    std::function<bool()> m_shouldClose;
    bool m_closed = false;
};

}  // namespace vendors::webview
