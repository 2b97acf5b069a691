#pragma once

#include <cstdint>

namespace ZRAds::Ads {

// Where a full-screen format provider's current ad stands: loading, loaded, shown, closed or
// failed on the way.
class FullScreenAdLifeCycle {
public:
    enum class AdState : std::int32_t {
        NONE = 0,
        LOADING = 1,
        LOADED = 2,
        FAILED_TO_LOAD = 3,
        SHOWN = 4,
        FAILED_TO_SHOW = 5,
        CLOSED = 6,
    };

    virtual ~FullScreenAdLifeCycle() = default;

    // An ad on its way or waiting to be shown is kept.
    [[nodiscard]] bool CanClearAd() const noexcept {
        return m_adState != AdState::LOADING && m_adState != AdState::LOADED;
    }
    void SetAdState(AdState state) noexcept { m_adState = state; }
    [[nodiscard]] AdState GetAdState() const noexcept { return m_adState; }

protected:
    FullScreenAdLifeCycle() = default;

    AdState m_adState = AdState::NONE;
};

}  // namespace ZRAds::Ads
