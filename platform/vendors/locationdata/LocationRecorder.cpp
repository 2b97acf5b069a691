/*
 * Checks the form of an API key and appends accepted keys to one process-wide list, which all
 * recorder objects share.
 */
#include "platform/vendors/locationdata/LocationRecorder.h"

#include <cctype>
#include <utility>

#include <fmt/format.h>

#include "platform/engine/Debug.h"

namespace vendors::locationdata {
namespace {

std::vector<std::string>& StartedKeys() noexcept {
    static std::vector<std::string> s_keys;
    return s_keys;
}

}  // namespace

void LocationRecorder::StartRecording(const platform::android::Activity& /*activity*/, std::string apiKey) {
    if (!IsUuidText(apiKey)) {
        // The key itself stays out of the log: it is a credential.
        engine::Debug::LogError(fmt::format(
            "LocationRecorder: an API key of {} characters is no UUID text; recording does not start.", apiKey.size()));
        return;
    }
    // A key started twice is listed twice.
    StartedKeys().push_back(std::move(apiKey));
}

const std::vector<std::string>& LocationRecorder::StartedApiKeys() noexcept { return StartedKeys(); }

void LocationRecorder::HostReset() noexcept { StartedKeys().clear(); }

// The length is tested first, so a text of the right shape but cut short fails.
bool LocationRecorder::IsUuidText(std::string_view text) noexcept {
    if (text.size() != API_KEY_LENGTH) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Groups of 8, 4, 4, 4 and 12 digits put the dashes at 8, 13, 18 and 23: 32 digits and 4
        // dashes make 36.
        const bool dashPlace = i == 8 || i == 13 || i == 18 || i == 23;
        // The cast matters because isxdigit is undefined for negative char values.
        const bool valid = dashPlace ? text[i] == '-' : std::isxdigit(static_cast<unsigned char>(text[i])) != 0;
        if (!valid) return false;
    }
    return true;
}

}  // namespace vendors::locationdata
