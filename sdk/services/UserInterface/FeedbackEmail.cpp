/*
 * Turns a recipient, subject and body into one mail link and hands it to the platform to open.
 */
#include "sdk/services/UserInterface/FeedbackEmail.h"

#include "platform/engine/Application.h"
#include "sdk/base/Encoding/UrlEncoding.h"

namespace ZRUserInterface {

std::string FeedbackEmail::Escape(std::string_view text) { return ZRCore::Utils::UrlEncoding::Escape(text); }

std::string FeedbackEmail::BuildLink(std::string_view recipient, std::string_view subject, std::string_view body) {
    std::string link = "mailto:";
    link += recipient;
    link += "?subject=";
    // Escaping keeps a "&" in the text from starting a new field: "A & B" becomes "A%20%26%20B".
    link += Escape(subject);
    link += "&body=";
    link += Escape(body);
    return link;
}

void FeedbackEmail::Open(std::string_view recipient, std::string_view subject, std::string_view body) {
    engine::Application::OpenURL(BuildLink(recipient, subject, body));
}

}  // namespace ZRUserInterface
