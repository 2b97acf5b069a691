#pragma once
// Whether the application has begun to quit in the current run, as one singleton type has seen it.
// Kept per run: a flag kept for good would leave a run begun afterwards (a second launch in the
// process) without any instance of the type.

#include "platform/engine/PerRun.h"

namespace ZRCore::Utils {

class ApplicationQuitting {
public:
    void Seen() noexcept { m_seen.Get() = true; }
    [[nodiscard]] bool quitting() noexcept { return m_seen.Get(); }

private:
    engine::PerRun<bool> m_seen;
};

}  // namespace ZRCore::Utils
