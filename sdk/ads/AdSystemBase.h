#pragma once

namespace ZRAds::Ads {

// Common base of the interstitial, rewarded-video, banner and native ad systems.
class AdSystemBase {
public:
    virtual ~AdSystemBase() = default;

    // True from the moment a full-screen ad is handed to a provider until its callback has run.
    [[nodiscard]] static bool IsAdShowing() noexcept { return s_isAdShowing; }

protected:
    AdSystemBase() = default;

    static inline bool s_isAdShowing = false;
};

}  // namespace ZRAds::Ads
