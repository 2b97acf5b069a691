#pragma once
// The start-up step that threw, if one did: the run ends, and the program says which.

#include <optional>
#include <string>

#include "platform/engine/Event.h"

class StartupFailure {
public:
    struct Failure {
        std::string context;
        std::string message;
    };

    // Listens from here on.
    StartupFailure();

    [[nodiscard]] const std::optional<Failure>& Get() const noexcept { return m_failure; }

private:
    std::optional<Failure> m_failure;
    ZRCore::Subscription m_failed;
};
