#include "game/debug/FrameCounterWidget.h"

#include <numeric>

#include "platform/engine/Format.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Text.h"
#include "sdk/base/Time/TimeUtils.h"

using ZRCore::Utils::TimeUtils;

void FrameCounterWidget::Awake() {
    m_text = GetComponent<engine::ui::Text>();
    m_lastTime = TimeUtils::GetEpochTimeMills();
}

void FrameCounterWidget::Update() {
    const std::int64_t now = TimeUtils::GetEpochTimeMills();
    const std::int64_t elapsed = now - m_lastTime;
    m_lastTime = now;
    // A frame shorter than the clock's millisecond (or a clock set back) has no rate: 1000 / 0
    // would show an infinite rate for the next 30 frames.
    if (elapsed <= 0) return;
    m_fps.insert(m_fps.begin(), 1000.0f / static_cast<float>(elapsed));
    // The oldest rate goes; removing the first rate equal to it instead would keep an old rate
    // while the same rate comes again.
    if (m_fps.size() > SAMPLE_COUNT) m_fps.pop_back();
    const float average = std::accumulate(m_fps.begin(), m_fps.end(), 0.0f) / static_cast<float>(m_fps.size());
    if (m_text) m_text->SetText(ZRCore::Format("FPS: {0:0.##}", average));
}
