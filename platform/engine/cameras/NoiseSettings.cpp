#include "platform/engine/cameras/NoiseSettings.h"

#include <cmath>

#include "platform/engine/maths/Mathf.h"
#include "platform/engine/maths/QuaternionMath.h"

namespace engine {
namespace {
// Two sines of unrelated frequencies per axis: never periodic to the eye, always within [-1, 1].
float Wobble(float phase, float slow, float fast) noexcept {
    return 0.6f * std::sin(2.0f * Mathf::PI * slow * phase) + 0.4f * std::sin(2.0f * Mathf::PI * fast * phase + 1.0f);
}
}  // namespace

Quaternion NoiseSettings::Offset(float time) const noexcept {
    const float phase = time * frequencyGain;
    return QuaternionMath::Euler(amplitudeGain * Wobble(phase, 1.3f, 2.9f), amplitudeGain * Wobble(phase, 0.7f, 2.3f),
                                 0.0f);
}

}  // namespace engine
