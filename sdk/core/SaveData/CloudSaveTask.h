#pragma once
// A cloud load or save that a server component has started: the component finishes it, on the main
// thread, with success or a failure message; the save data manager waits for it in a routine.

#include <optional>
#include <string>
#include <utility>

namespace ZRCore::SaveData {

class CloudSaveTask {
public:
    void Complete() noexcept { m_done = true; }
    void Fail(std::string message) {
        m_error = std::move(message);
        m_done = true;
    }

    [[nodiscard]] bool IsDone() const noexcept { return m_done; }
    // The failure's message; none while running and after success.
    [[nodiscard]] const std::optional<std::string>& Error() const noexcept { return m_error; }

private:
    bool m_done = false;
    std::optional<std::string> m_error;
};

}  // namespace ZRCore::SaveData
