#pragma once
// The feedback e-mail of the rating and settings pop-ups: a "mailto:" link with a subject and a
// body, opened with the platform's URL opener. Subject and body are percent-encoded UTF-8 with
// every space as "%20": mail programs show a "+" as it stands. The recipient is taken as it is.

#include <string>
#include <string_view>

namespace ZRUserInterface {

class FeedbackEmail {
public:
    FeedbackEmail() = delete;

    // The escaping of subject and body: Utils::UrlEncoding::Escape, upper-case hex and "%20" for a space.
    [[nodiscard]] static std::string Escape(std::string_view text);
    // "mailto:" + recipient + "?subject=" + escaped subject + "&body=" + escaped body.
    [[nodiscard]] static std::string BuildLink(std::string_view recipient, std::string_view subject,
                                               std::string_view body);
    static void Open(std::string_view recipient, std::string_view subject, std::string_view body);
};

}  // namespace ZRUserInterface
