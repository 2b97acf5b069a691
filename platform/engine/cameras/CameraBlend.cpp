/*
 * Mixes the shots at both ends of a camera switch by the eased share of the blend's time. Advance
 * only moves time, while Update evaluates the cameras and mixes their states; both recurse into a
 * blend held as the starting end.
 */
#include "platform/engine/cameras/CameraBlend.h"

#include <utility>

#include "platform/engine/Overloaded.h"
#include "platform/engine/maths/Mathf.h"

namespace engine {
namespace {
// Frame times add up with rounding errors: a blend of 1 s in frames of 1/60 s ends on its 60th.
constexpr float kTimeTolerance = 1e-5f;
}  // namespace

float CameraBlendDefinition::Eased(float t) const noexcept {
    t = Mathf::Clamp01(t);
    switch (style) {
        case Style::Cut:
            return 1.0f;
        case Style::Linear:
            return t;
        case Style::EaseInOut:
            // Slow at both ends: t = 0.25 gives about 0.156, and 0.5 gives 0.5.
            return t * t * (3.0f - 2.0f * t);
    }
    return t;
}

CameraState CameraBlend::Shot::Update(float time) {
    if (VirtualCamera* live = camera.Get()) last = live->UpdateCameraState(time);
    return last;
}

CameraBlend::CameraBlend(From from, Shot to, CameraBlendDefinition definition)
    : m_from(std::move(from)), m_to(std::move(to)), m_definition(definition) {}

bool CameraBlend::IsComplete() const noexcept {
    return m_definition.IsCut() || m_elapsed >= m_definition.time - kTimeTolerance;
}

void CameraBlend::Advance(float deltaTime) noexcept {
    m_elapsed += deltaTime;
    if (auto* inner = std::get_if<std::unique_ptr<CameraBlend>>(&m_from)) (*inner)->Advance(deltaTime);
}

CameraState CameraBlend::Update(float time) {
    const CameraState from =
        std::visit(Overloaded{[time](Shot& shot) { return shot.Update(time); },
                              [time](std::unique_ptr<CameraBlend>& inner) { return inner->Update(time); }},
                   m_from);
    const CameraState to = m_to.Update(time);
    // IsCut also covers a time of 0 or less, so the division is not reached with one. An inner
    // blend can run past its time; Eased clamps the share to 1, and it then shows its target.
    const float t = m_definition.IsCut() ? 1.0f : m_elapsed / m_definition.time;
    return CameraState::Lerp(from, to, m_definition.Eased(t));
}

}  // namespace engine
