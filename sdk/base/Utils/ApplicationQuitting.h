#pragma once
// Whether the application has begun to quit in the current run, as one singleton type has seen it.
// A run begun afterwards (the host starts the engine again, as a second launch does) starts
// without it: a flag kept for good would leave that run without any instance of the type.

#include <cstdint>
#include <optional>

#include "platform/engine/Application.h"

namespace ZRCore::Utils {

class ApplicationQuitting {
public:
    void Seen() noexcept { m_run = engine::Application::runCount(); }
    [[nodiscard]] bool quitting() const noexcept { return m_run == engine::Application::runCount(); }

private:
    std::optional<std::uint64_t> m_run;  // the run whose quit was seen
};

}  // namespace ZRCore::Utils
