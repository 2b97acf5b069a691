#pragma once

namespace ZRCore {

// Asks the player to accept the terms of use once and remembers the answer.
class ZRTermsOfUsePopupManager {
public:
    [[nodiscard]] bool AreTermsOfUseAccepted() const;
};

}  // namespace ZRCore
