#pragma once

#include <functional>

namespace ZRCore::IDFA {

// Answers the tracking-permission questions and shows the tracking-permission prompts.
class ZRIDFAManager {
public:
    [[nodiscard]] bool IsIDFAAnswered() const;
    [[nodiscard]] bool IsIDFARejected() const;
    void TryShowSoftIDFAPopUp(std::function<void()> callback);
    void TryShowHardIDFAPopUp(std::function<void()> callback);
};

}  // namespace ZRCore::IDFA
