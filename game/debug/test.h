#pragma once
// A memory overlay for development builds: the device's memory counts (meminfo) in a column of
// labels from the top left, redrawn every frame, with buttons to read them again and to ask for a
// garbage collection. The escape key (the phone's back button) quits the application. Place it
// below a canvas. Main thread only.

#include <array>
#include <string_view>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"

namespace engine::ui {
class Text;
}

class test : public engine::MonoBehaviour {
public:
    static constexpr std::string_view GET_MEMINFO_BUTTON = "Get MemInfo";
    static constexpr std::string_view GC_COLLECT_BUTTON = "Native Gc Collect";
    static constexpr int MOBILE_FONT_SIZE = 35;
    static constexpr int DESKTOP_FONT_SIZE = 22;
    // The nine counts and the total free.
    static constexpr int LABEL_COUNT = 10;

    [[nodiscard]] bool IsMobile() const noexcept { return isMobile; }

protected:
    void Start() override;
    void Update() override;

private:
    struct TextStyle {
        int fontSize = DESKTOP_FONT_SIZE;
    };

    void BuildOverlay();
    void AddButton(std::string_view label, float bottom, void (*press)());
    void DrawLabels();

    TextStyle guiStyle;
    TextStyle bstyle;
    bool isMobile = false;
    int bx = 0;
    int by = 0;
    std::array<engine::Ref<engine::ui::Text>, LABEL_COUNT> m_labels;
    std::vector<ZRCore::Subscription> m_buttonPresses;
};
