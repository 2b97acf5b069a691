#pragma once
// The running activity that the engine's player hosts; Java plug-ins that touch the view run
// their work on its UI thread.

#include <functional>

namespace platform::android {

class Activity {
public:
    [[nodiscard]] static Activity& current() noexcept;

    // Headless, the UI thread is the calling thread: the job runs at once.
    void runOnUiThread(const std::function<void()>& job) const;

private:
    Activity() = default;
};

}  // namespace platform::android
