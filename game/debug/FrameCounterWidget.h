#pragma once
// Shows the frame rate on the text of its own object: "FPS: " and the average of the rates of the
// last 30 frames, each from the device clock's milliseconds since the frame before. Main thread
// only.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"

namespace engine::ui {
class Text;
}

class FrameCounterWidget : public engine::MonoBehaviour {
public:
    static constexpr std::size_t SAMPLE_COUNT = 30;

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Ref<engine::ui::Text> m_text;
    std::int64_t m_lastTime = 0;
    std::vector<float> m_fps;  // the newest first
};
