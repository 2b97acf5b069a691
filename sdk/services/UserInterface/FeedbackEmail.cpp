#include "sdk/services/UserInterface/FeedbackEmail.h"

#include "platform/engine/Application.h"

namespace ZRUserInterface {
namespace {

[[nodiscard]] constexpr bool IsUnreserved(unsigned char byte) noexcept {
    return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
           byte == '-' || byte == '.' || byte == '_' || byte == '~';
}

}  // namespace

std::string FeedbackEmail::Escape(std::string_view text) {
    constexpr std::string_view HEX = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(text.size());
    for (const char character : text) {
        const auto byte = static_cast<unsigned char>(character);
        if (IsUnreserved(byte)) {
            escaped += character;
            continue;
        }
        escaped += '%';
        escaped += HEX[byte >> 4];
        escaped += HEX[byte & 0xF];
    }
    return escaped;
}

std::string FeedbackEmail::BuildLink(std::string_view recipient, std::string_view subject, std::string_view body) {
    std::string link = "mailto:";
    link += recipient;
    link += "?subject=";
    link += Escape(subject);
    link += "&body=";
    link += Escape(body);
    return link;
}

void FeedbackEmail::Open(std::string_view recipient, std::string_view subject, std::string_view body) {
    engine::Application::OpenURL(BuildLink(recipient, subject, body));
}

}  // namespace ZRUserInterface
