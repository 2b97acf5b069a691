/*
 * Reads the publishing link from the published core settings on a click, checks its form, and
 * passes it on to be opened.
 */
#include "game/widgets/PublishingBanner.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

#include "platform/engine/Application.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/core/Umbrella/GameSettingsAccess.h"

void PublishingBanner::OnClickedPublishingBanner() {
    const auto settings = ZRCore::Umbrella::GameSettingsAccess::PublishedCoreSettings();
    if (!settings) return;
    const std::string& link = settings->Links().PublishingLink();
    if (link.empty()) return;
    if (!IsHttpsAddress(link)) {
        ZRCore::Debugging::Debugger::Error("The publishing link is not an https address; it is not opened");
        return;
    }
    engine::Application::OpenURL(link);
}

bool PublishingBanner::IsHttpsAddress(std::string_view address) noexcept {
    constexpr std::string_view SCHEME = "https://";
    if (address.size() <= SCHEME.size() || address[SCHEME.size()] == '/') return false;
    const bool https = std::equal(SCHEME.begin(), SCHEME.end(), address.begin(), [](char expected, char actual) {
        return expected == std::tolower(static_cast<unsigned char>(actual));
    });
    // Spaces and control characters have no place in an address and could smuggle a second one.
    const bool printable = std::ranges::none_of(address, [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte <= 0x20 || byte == 0x7F;
    });
    return https && printable;
}
