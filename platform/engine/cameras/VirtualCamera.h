#pragma once
// A virtual camera: a shot that a camera brain can show. It stands at its follow target plus the
// follow offset (or where its own transform is, with no follow target), aims at its look-at
// target (or as its transform turns, with none), and has a lens and, optionally, noise. The brain
// shows the enabled camera of the highest priority; among equals, the one enabled last.
//
// The camera's transform holds its placement without noise once a brain has updated it, so game
// code can read where the shot is taken from.

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/cameras/CameraState.h"
#include "platform/engine/cameras/NoiseSettings.h"

namespace engine {

class VirtualCamera final : public MonoBehaviour {
public:
    static constexpr int DEFAULT_PRIORITY = 10;

    VirtualCamera() = default;

    // The enabled camera on an active object with the highest priority (the one enabled last
    // among equals), or null when there is none.
    [[nodiscard]] static VirtualCamera* HighestPriority() noexcept;

    [[nodiscard]] int priority() const noexcept { return m_priority; }
    void SetPriority(int priority) noexcept { m_priority = priority; }

    [[nodiscard]] Transform* follow() const noexcept { return m_follow.Get(); }
    void SetFollow(Transform* target) noexcept { m_follow = target; }
    [[nodiscard]] Transform* lookAt() const noexcept { return m_lookAt.Get(); }
    void SetLookAt(Transform* target) noexcept { m_lookAt = target; }
    // Added to the follow target's position, in world axes.
    [[nodiscard]] const Vector3& followOffset() const noexcept { return m_followOffset; }
    void SetFollowOffset(const Vector3& offset) noexcept { m_followOffset = offset; }

    [[nodiscard]] const LensSettings& lens() const noexcept { return m_lens; }
    // A lens that is not sound (see LensSettings::Problem) is logged and refused.
    void SetLens(const LensSettings& lens);

    // The camera's noise, or null while it has none.
    [[nodiscard]] NoiseSettings* noise() noexcept { return m_noise ? &*m_noise : nullptr; }
    [[nodiscard]] const NoiseSettings* noise() const noexcept { return m_noise ? &*m_noise : nullptr; }
    NoiseSettings& AddNoise(const NoiseSettings& settings = {});
    void RemoveNoise() noexcept { m_noise.reset(); }

    // Its follow target was moved by delta without travelling (a world shift): the camera moves
    // with it at once instead of being seen to catch up.
    void OnTargetObjectWarped(const Transform* target, const Vector3& delta);

    // Places the camera from its targets and answers the shot at that time, noise included.
    CameraState UpdateCameraState(float time);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int m_priority = DEFAULT_PRIORITY;
    Ref<Transform> m_follow;
    Ref<Transform> m_lookAt;
    Vector3 m_followOffset{0.0f};
    LensSettings m_lens;
    std::optional<NoiseSettings> m_noise;
    std::uint64_t m_enabledOrder = 0;

    static inline std::vector<VirtualCamera*> s_enabled;
    static inline std::uint64_t s_enableCount = 0;
};

}  // namespace engine
