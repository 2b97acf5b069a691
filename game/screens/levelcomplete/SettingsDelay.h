#pragma once
// Remote settings give the reward controls' delays in milliseconds; the controls wait the whole
// seconds of them, so 1999 ms wait 1 s.

#include <cstdint>

struct SettingsDelay {
    static constexpr std::int64_t MILLISECONDS_PER_SECOND = 1000;

    SettingsDelay() = delete;

    [[nodiscard]] static constexpr float WholeSeconds(std::int64_t milliseconds) noexcept {
        return static_cast<float>(milliseconds / MILLISECONDS_PER_SECOND);
    }
};
