#pragma once
// The system pointer cursor. Recorded only: a phone shows none and nothing is drawn headless,
// so hiding it changes only what visible() answers. Main thread only.

namespace engine {

class Cursor {
public:
    [[nodiscard]] static bool visible() noexcept;
    static void SetVisible(bool visible) noexcept;
};

}  // namespace engine
