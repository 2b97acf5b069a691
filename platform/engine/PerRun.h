#pragma once
// A value that belongs to one run of the engine. A run begun afterwards (Engine::Start again in
// the process, as a second launch) finds it new, as a new process would, instead of what the
// earlier run left. Main thread only.

#include <cstdint>
#include <type_traits>

#include "platform/engine/Application.h"

namespace engine {

template <typename T>
class PerRun {
public:
    // The current run's value, made anew as T{} when this run first asks for it.
    [[nodiscard]] T& Get() noexcept(RENEWS_WITHOUT_THROWING) {
        const std::uint64_t run = Application::runCount();
        if (m_run != run) {
            m_value = T{};
            m_run = run;
        }
        return m_value;
    }

private:
    static constexpr bool RENEWS_WITHOUT_THROWING =
        std::is_nothrow_default_constructible_v<T> && std::is_nothrow_move_assignable_v<T>;

    T m_value{};
    std::uint64_t m_run = 0;  // the run m_value was made in; 0 stands before the first
};

}  // namespace engine
